// A stand-in for the version-check library in the tests: the same file name, and with
// QUORVIN_STANDIN_WITH_ENTRY the entry point the editor binds; without it only the older entry,
// which the editor must not take for the new one.
#include "../../../src/versioncheck/exports.h"

namespace {
int calls = 0;
}

extern "C" {

#ifdef QUORVIN_STANDIN_WITH_ENTRY
void showquorvindialog_v1_11(std::uintptr_t, const unsigned char*, const unsigned char*,
                             const unsigned char*) {
    ++calls;
}
#endif

void showquorvindialog_v1_1(std::uintptr_t, std::uint32_t, const unsigned char*, const unsigned char*,
                            const unsigned char*) {
    ++calls;
}

[[gnu::visibility("default")]] int quorvin_standin_calls() {
    return calls;
}
}
