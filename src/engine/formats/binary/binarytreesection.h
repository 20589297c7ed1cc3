// Writing the tree section of a binary project.
#pragma once

#include "binaryio.h"
#include "menutree.h"

// Appends the tree section: its count and every item's record in menu order (V1.0 stops at depth
// 2). Throws FormatError, naming the first item in menu order, for a text longer than a 16-bit
// length can hold or an item deeper than 256 levels; nothing is written then.
void WriteTreeSection(const MenuTree& tree, bool version10, ByteWriter& file);
