// ThwHTML: reading the chosen template set for generation, the snippet prefix for a menu depth,
// and the variables a set declares.
#include "hwhtml.h"

#include "cstring.h"
#include "errors.h"
#include "generationerror.h"
#include "inifile.h"
#include "templatefiles.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <unordered_map>

namespace fs = std::filesystem;

namespace {

constexpr std::int32_t kHighestLevel = 255;

// The set's "template.ini"; a missing file gives an empty one (every key takes its default).
// Throws FileError when the file exists but cannot be read.
IniFile loadTemplateIni(const fs::path& setFolder) {
    const std::optional<fs::path> file = FindIgnoringCase(setFolder, "template.ini", EntryKind::File);
    return file ? IniFile::Load(*file) : IniFile();
}

std::int32_t clampMaxLevel(std::int32_t value) {
    // The absolute value of a negative number; INT32_MIN has none in 32 bits but lies above 255.
    if (value < -kHighestLevel || value > kHighestLevel) {
        return kHighestLevel;
    }
    return value < 0 ? -value : value;
}

} // namespace

bool ThwHTML::LoadTemplateSet() {
    const std::string name = GetSetting(kSettingTemplate);
    if (name.empty()) {
        m_host.Show(Message(MessageId::TemplateSetNoneChosen));
        return false;
    }
    const std::optional<fs::path> folder = FindTemplateSetFolder(m_host.TemplatesFolder(), name);
    if (!folder) {
        m_host.Show(Message(MessageId::TemplateSetMissing));
        return false;
    }
    m_templateDir = *folder;

    IniFile ini;
    try {
        ini = loadTemplateIni(m_templateDir);
    } catch (const FileError& failure) {
        m_host.Show(FileFailureMessage(m_templateDir / "template.ini", false, FailureMessage(failure)));
        return false;
    }
    m_allInOne = ini.ReadBool("Main", "all_in_one", false);
    m_maxLevel = clampMaxLevel(ini.ReadInteger("Main", "MaxLevel", kHighestLevel));
    m_defaultLevel = ini.ReadInteger("Main", "DefaultLevel", -1);
    m_outputEncoding = OutputEncodingNamed(ini.ReadString("Main", "Encoding", ""));

    m_levels.clear();
    bool found = false;
    // Read in one pass: a key looked up on its own scans the whole file, 256 times for a set
    // that may come from anyone.
    const std::unordered_map<std::string, std::string> levelKeys = ini.ReadSection("Level");
    for (std::int32_t level = 0; level <= m_maxLevel; ++level) {
        // The INI reader has removed the blanks around the value and one pair of enclosing quotes;
        // whether the depth has an entry is decided on that value, before the prefix loses its own
        // blanks, so Level2="  " is an entry with an empty prefix ("_MenuPoint.txt", ...).
        const auto entry = levelKeys.find("level" + std::to_string(level));
        const std::string& value = entry == levelKeys.end() ? std::string() : entry->second;
        if (value.empty()) {
            continue;
        }
        m_levels.push_back(TLevelItem{level, TrimBlanks(value)});
        if (!found && m_defaultLevel != -1 && level >= m_defaultLevel) {
            m_defaultLevel = static_cast<std::int32_t>(m_levels.size() - 1);
            found = true;
        }
    }
    if (m_levels.empty()) {
        m_host.Show(Message(MessageId::TemplateSetNoLevels));
        return false;
    }
    if (!found) {
        m_defaultLevel = static_cast<std::int32_t>(m_levels.size() - 1);
    }
    return true;
}

const TLevelItem& ThwHTML::LevelFor(std::int32_t depth) const {
    static const TLevelItem kNone;
    if (m_levels.empty()) {
        return kNone; // no set loaded: no prefix, so every snippet is missing
    }
    for (const TLevelItem& entry : m_levels) {
        if (entry.Level >= depth) {
            if (entry.Level == depth) {
                return entry;
            }
            break;
        }
    }
    const auto index = static_cast<std::size_t>(m_defaultLevel);
    return index < m_levels.size() ? m_levels[index] : m_levels.back();
}

void ThwHTML::ApplyTemplateVarList(const std::string& templateName) {
    std::string declaration;
    if (const std::optional<fs::path> folder =
            FindTemplateSetFolder(m_host.TemplatesFolder(), templateName)) {
        try {
            declaration = loadTemplateIni(*folder).ReadString("Main", "VarList", "");
        } catch (const FileError&) {
            // An unreadable description declares nothing, as a missing one does.
        }
    }
    m_variables.ApplyVarList(declaration);
}
