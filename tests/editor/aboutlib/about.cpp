// A small about library of the tests' own: its entry point records what it was called with, so
// that the tests can check the binding, the call and the cut of long texts.
#include "aboutentry.h"
#include "aboutrecord.h"

#include <string>

namespace {

AboutRecord record;

[[maybe_unused]] std::string textOf(const unsigned char* shortString) {
    if (shortString == nullptr) {
        return {};
    }
    return std::string(reinterpret_cast<const char*>(shortString + 1), shortString[0]);
}

} // namespace

extern "C" {

#ifndef ABOUTLIB_WITHOUT_ENTRY
[[gnu::visibility("default")]] void
showaboutdialog_v1_1(std::uintptr_t applicationWindow, const unsigned char* title, const unsigned char* text1,
                     const unsigned char* text2, const unsigned char* text3, std::uintptr_t icon) {
    ++record.calls;
    record.applicationWindow = applicationWindow;
    record.title = textOf(title);
    record.titleLengthByte = title != nullptr ? title[0] : 0;
    record.texts[0] = textOf(text1);
    record.texts[1] = textOf(text2);
    record.texts[2] = textOf(text3);
    record.icon = icon;
}
#else
// Under a wrong name: the editor must not bind it.
[[gnu::visibility("default")]] void showaboutdialog(std::uintptr_t, const unsigned char*) {}
#endif

[[gnu::visibility("default")]] AboutRecord* aboutlib_record() {
    return &record;
}
}
