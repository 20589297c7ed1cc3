// Fuzzes the INI reader and writer: any bytes parse, reads never fail, and what the writer sets
// reads back.
#include "inifile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    IniFile ini = IniFile::Parse(bytes);
    (void)ini.ReadString("Main", "VarList", "");
    (void)ini.ReadInteger("Main", "MaxLevel", 255);
    (void)ini.ReadBool("Main", "all_in_one", false);
    (void)ini.ReadString("Level", "Level0");
    (void)ParseProfileInteger(bytes.substr(0, 32));

    ini.WriteString("Main", "Template", "Fuzz \"set\"");
    const auto written = ini.ReadString("Main", "Template");
    if (!written || *written != "Fuzz \"set\"") {
        std::abort();
    }
    const IniFile reread = IniFile::Parse(ini.Serialize());
    const auto rereadValue = reread.ReadString("Main", "Template");
    if (!rereadValue || *rereadValue != "Fuzz \"set\"") {
        std::abort();
    }
    return 0;
}
