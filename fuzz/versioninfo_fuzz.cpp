// Fuzzes the reader of the version information that a program file carries (ELF section
// ".fileversioninfo"): damaged files give "" and are never read outside their bounds.
#include "cfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = [] {
        std::string pattern = "/tmp/pavonet-versioninfo-fuzz-XXXXXX";
        const int descriptor = ::mkstemp(pattern.data());
        if (descriptor < 0) {
            std::abort();
        }
        ::close(descriptor);
        return pattern;
    }();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        std::abort();
    }
    if (size > 0 && std::fwrite(data, 1, size, file) != size) {
        std::abort();
    }
    std::fclose(file);
    (void)GetVersionInfoValue(path, "FileVersion");
    (void)GetVersionInfoValue(path, "ProductName");
    return 0;
}
