// Refusing texts that no project file can hold. Both formats store one setting per line, so a
// value with a line break (or a NUL byte, which ends the binary settings text) would come back
// cut, and the settings after it lost. A NUL byte in an item's caption, link or target would be
// stored by the binary format but ends the text for the text format, and no menu may hold it.
#pragma once

class ThwHTML;

// Throws FormatError naming the first such setting, before anything is written.
void RequireStorableSettings(const ThwHTML& document);

// Throws FormatError naming the first item in menu order, at any depth, whose caption, link or
// target holds a NUL byte, before anything is written.
void RequireStorableItems(const ThwHTML& document);
