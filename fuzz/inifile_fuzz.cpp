// Fuzzes the INI reader and writer: any bytes parse, reads never fail, and what the writer sets
// reads back, also a value taken from the input (a project's settings are written so). Nothing
// here may throw but the writer's refusal of a line break: the readers' callers catch only the
// failure to read the file, and the writer's callers check for line breaks first.
#include "engineerrors.h"
#include "inifile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The value under section and key must read back as written, in the file as it is and after
// its bytes are parsed again.
void requireReadsBack(const IniFile& ini, std::string_view section, std::string_view key,
                      std::string_view value) {
    const auto written = ini.ReadString(section, key);
    if (!written || *written != value) {
        std::abort();
    }
    const IniFile reread = IniFile::Parse(ini.Serialize());
    const auto rereadValue = reread.ReadString(section, key);
    if (!rereadValue || *rereadValue != value) {
        std::abort();
    }
}

bool holdsLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    IniFile ini = IniFile::Parse(bytes);
    (void)ini.ReadString("Main", "VarList", "");
    (void)ini.ReadInteger("Main", "MaxLevel", 255);
    (void)ini.ReadBool("Main", "all_in_one", false);
    (void)ini.ReadString("Level", "Level0");
    (void)ParseProfileInteger(bytes.substr(0, 32));

    ini.WriteString("Main", "Template", "Fuzz \"set\"");
    requireReadsBack(ini, "Main", "Template", "Fuzz \"set\"");

    // The input's last bytes as a value, set over a key of the file: refused exactly when they
    // hold a line break, and otherwise read back unchanged, whatever blanks and quotes they hold.
    const std::string_view value = bytes.substr(bytes.size() - std::min<std::size_t>(bytes.size(), 48));
    const bool written = FinishesOrFailsAsEngine([&] { ini.WriteString("Main", "Title", value); });
    if (written == holdsLineBreak(value)) {
        std::abort();
    }
    if (written) {
        requireReadsBack(ini, "Main", "Title", value);
    }
    return 0;
}
