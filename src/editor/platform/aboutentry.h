// The entry point of the about library ("about.so", "about.dll"), as the editor calls it.
#pragma once

#include <cstdint>

// Texts are short strings: a length byte followed by at most 255 Windows-1252 characters, without
// a terminating zero; the library copies what it keeps. applicationWindow is the WId of the
// caller's top-level window (0: none); icon is the address of the caller's QIcon, valid during the
// call (0: none). The library shows its about box and returns; no memory changes owner.
extern "C" {
using ShowAboutDialogV11 = void (*)(std::uintptr_t applicationWindow, const unsigned char* title,
                                    const unsigned char* text1, const unsigned char* text2,
                                    const unsigned char* text3, std::uintptr_t icon);
}
