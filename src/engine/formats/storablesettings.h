// Refusing settings that no project file can hold: both formats store one setting per line, so
// a value with a line break (or a NUL byte, which ends the binary settings text) would come back
// cut, and the settings after it lost.
#pragma once

class ThwHTML;

// Throws FormatError naming the first such setting, before anything is written.
void RequireStorableSettings(const ThwHTML& document);
