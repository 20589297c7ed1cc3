// The entry points of the quorvin plug-in, as a program that loads it sees them.
#pragma once

#include <cstdint>

// Texts are short strings: a length byte followed by at most 255 Windows-1252 characters, no
// terminating zero. They are copied at once; no memory changes owner. The window handle is the
// WId of the caller's top-level window, which owns the modal dialog while it is shown (0: none).
//
// currentVersion empty: the "FileVersion" of the running program's version information.
// applicationId: the section of the version file that describes the caller.
// versionFileAddress empty: the built-in address on the update server.
extern "C" {
using ShowQuorvinDialogV111 = void (*)(std::uintptr_t applicationWindow, const unsigned char* currentVersion,
                                       const unsigned char* applicationId,
                                       const unsigned char* versionFileAddress);
// The older form: the second argument is ignored.
using ShowQuorvinDialogV11 = void (*)(std::uintptr_t applicationWindow, std::uint32_t ignored,
                                      const unsigned char* currentVersion, const unsigned char* applicationId,
                                      const unsigned char* versionFileAddress);

[[gnu::visibility("default")]] void showquorvindialog_v1_11(std::uintptr_t applicationWindow,
                                                            const unsigned char* currentVersion,
                                                            const unsigned char* applicationId,
                                                            const unsigned char* versionFileAddress);
[[gnu::visibility("default")]] void showquorvindialog_v1_1(std::uintptr_t applicationWindow,
                                                           std::uint32_t ignored,
                                                           const unsigned char* currentVersion,
                                                           const unsigned char* applicationId,
                                                           const unsigned char* versionFileAddress);
}
