// Fuzzes the reader of the version information that a program file carries (ELF section
// ".fileversioninfo"): damaged files give "" and are never read outside their bounds.
#include "cfile.h"
#include "temporaryfile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteFuzzTemporaryFile(data, size);
    // Its callers catch nothing that it could throw: a damaged file is "" and nothing else.
    (void)GetVersionInfoValue(FuzzTemporaryFile(), "FileVersion");
    (void)GetVersionInfoValue(FuzzTemporaryFile(), "ProductName");
    return 0;
}
