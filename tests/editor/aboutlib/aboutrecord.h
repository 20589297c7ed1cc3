// What the tests' about library records of its calls; the tests reach it through the exported
// function aboutlib_record of the library they loaded.
#pragma once

#include <cstdint>
#include <string>

struct AboutRecord {
    int calls = 0;
    std::uintptr_t applicationWindow = 0;
    std::string title;
    unsigned titleLengthByte = 0;
    std::string texts[3];
    std::uintptr_t icon = 0;
};

extern "C" {
using AboutRecordFunction = AboutRecord* (*)();
}
