// Reading a well-formed, faultless JSON document straight into the menu tree in one pass.
#pragma once

#include "hwhtml.h"

#include <cstddef>
#include <string_view>

// Fills a new, empty document from the JSON text exactly as readJsonDocument's library parser
// would, when the text is JSON that the document takes without a fault and that this reader can
// follow (no key given twice, numbers only as integers of up to 15 digits, no byte order mark).
// False otherwise: the document's settings and variables are as they were, its menu may hold
// items read so far, and nothing is reported.
bool readWellFormedJsonDocument(std::string_view text, ThwHTML& document);

// How many texts this process has read with their top items in parts on several threads; a test
// reads it to prove that a large document takes that path.
std::size_t jsonTextsReadInParts();
