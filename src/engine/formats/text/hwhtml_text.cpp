// The text project format: project file ".pvf", settings file ".pvs" and variables file ".pvv",
// and the older three-file form (".mmf" links, ".msf" settings) that is read but never written.
#include "hwhtml.h"

#include "atomicfile.h"
#include "colortext.h"
#include "cstring.h"
#include "errors.h"
#include "inifile.h"
#include "message.h"
#include "nativepath.h"
#include "pilcrow.h"
#include "projecttext.h"
#include "textfile.h"
#include "textlimits.h"
#include "treewalk.h"
#include "wholenumber.h"

#include <array>

namespace {

constexpr int kCurrentVersion = 2;
constexpr int kOlderFormVersion = -1;
constexpr std::string_view kSettingsSection = "Main";

// The older settings file's keys. "panel4" holds the visited-link colour and "panel5" the active
// one, the reverse of the settings table's order.
struct OlderSettingKey {
    const char* key;
    SettingKey::Kind kind;
    int index;
};
constexpr std::array<OlderSettingKey, 14> kOlderSettingKeys{{
    {"panel1", SettingKey::Kind::Colour, 1},
    {"panel2", SettingKey::Kind::Colour, 2},
    {"panel3", SettingKey::Kind::Colour, 3},
    {"panel4", SettingKey::Kind::Colour, 5},
    {"panel5", SettingKey::Kind::Colour, 4},
    {"panel6", SettingKey::Kind::Colour, 6},
    {"panel7", SettingKey::Kind::Colour, 7},
    {"titlename", SettingKey::Kind::Text, 1},
    {"cbfont", SettingKey::Kind::Text, 2},
    {"fontsize", SettingKey::Kind::Text, 3},
    {"cbfont2", SettingKey::Kind::Text, 4},
    {"leftmar", SettingKey::Kind::Text, 6},
    {"picfile", SettingKey::Kind::Text, 7},
    {"filename", SettingKey::Kind::Setting, 2},
}};

// Keeps the document's transient settings file object for exactly one read or write.
class ExchangeIniScope {
public:
    // The text of the file ends at a NUL byte, as in every file of a project.
    ExchangeIniScope(std::unique_ptr<IniFile>& ini, const std::optional<std::string>& bytes)
        : m_ini(ini) {
        m_ini = std::make_unique<IniFile>(bytes ? IniFile::Parse(TextBeforeNul(*bytes)) : IniFile());
    }
    ~ExchangeIniScope() { m_ini.reset(); }
    ExchangeIniScope(const ExchangeIniScope&) = delete;
    ExchangeIniScope& operator=(const ExchangeIniScope&) = delete;

private:
    std::unique_ptr<IniFile>& m_ini;
};

std::size_t slot(int index) {
    return static_cast<std::size_t>(index - 1);
}

Message describeItemField(MessageId field, const MenuItem& item) {
    return Message(MessageId::ProjectItemField, {Message(field), QuotedFirstLine(item.Caption())});
}

std::string requiredCompanion(const ThwHTML::CompanionReader& companions, std::string_view extension) {
    std::optional<std::string> bytes = companions(extension, true);
    if (!bytes) {
        throw LocalizedError<FileError>(
            Message(MessageId::ProjectCompanionMissing, {std::string(extension)}));
    }
    return std::move(*bytes);
}

} // namespace

void ThwHTML::ReadTextProject(std::string_view projectBytes, const CompanionReader& companions) {
    const std::vector<std::string> lines = TextLines(projectBytes);
    const int version = DetectTextVersion(lines);
    std::vector<std::string> linkLines;
    if (version == kOlderFormVersion) {
        // A file that begins neither as a binary nor as a text project is taken for the older
        // form only when its link file is there; otherwise it is no project at all, and saying
        // so names the file the user chose rather than a companion never seen.
        const std::optional<std::string> linkFile = companions(".mmf", false);
        if (!linkFile) {
            throw LocalizedError<FormatError>(Message(MessageId::ProjectNotPavonet));
        }
        linkLines = TextLines(*linkFile);
    }
    ReadTextTree(lines, version, linkLines);
    // Only the two known versions have a settings file; for any other it is not opened.
    std::optional<std::string> settingsBytes;
    if (version == kCurrentVersion || version == kOlderFormVersion) {
        settingsBytes = companions(version == kOlderFormVersion ? ".msf" : ".pvs", false);
    }
    ReadTextSettings(settingsBytes, version);
    if (version >= 0) {
        m_variables.LoadText(requiredCompanion(companions, ".pvv"));
    }
}

void ThwHTML::WriteTextProject(const std::filesystem::path& path, AtomicFileSet& files) {
    // A project file named like one of its companions would be replaced by it.
    for (const std::string_view extension : {".pvs", ".pvv"}) {
        if (CompanionPath(path, extension).filename() == path.filename()) {
            throw LocalizedError<FormatError>(Message(MessageId::ProjectNamedLikeCompanion));
        }
    }
    if (TextProjectJournal(path).filename() == path.filename()) {
        throw LocalizedError<FormatError>(Message(MessageId::ProjectNamedLikeJournal));
    }
    files.Stage(path, WriteTextTree());
    const auto settingsPath = CompanionPath(path, ".pvs");
    std::optional<std::string> previousSettings;
    std::error_code ignored;
    if (std::filesystem::exists(settingsPath, ignored)) {
        try {
            previousSettings = ReadFileBytes(settingsPath);
        } catch (const FileError& failure) {
            throw LocalizedError<FileError>(
                Message(MessageId::FileAndReason, {Cp1252FileName(settingsPath), FailureMessage(failure)}));
        }
    }
    // The companions' names are derived from the project's: never written through a link.
    files.Stage(settingsPath, WriteTextSettings(previousSettings), Links::Refuse);
    files.Stage(CompanionPath(path, ".pvv"), m_variables.SaveText(), Links::Refuse);
}

int ThwHTML::DetectTextVersion(const std::vector<std::string>& lines) {
    if (lines.empty()) {
        throw LocalizedError<FormatError>(Message(MessageId::ProjectEmpty));
    }
    const std::string header = TrimBlanks(lines.front());
    if (header.size() < 3 || !SameTextAscii(std::string_view(header).substr(0, 3), "PVF")) {
        return kOlderFormVersion;
    }
    return ParseWholeNumber(std::string_view(header).substr(3)).value_or(kOlderFormVersion);
}

void ThwHTML::ReadTextTree(const std::vector<std::string>& lines, int version,
                           const std::vector<std::string>& linkLines) {
    MenuItem& root = m_tree.Root();
    MenuItem* lastTop = nullptr;
    // A sub-menu line before any top item has nothing to go below and stays at the top.
    auto addItem = [&](bool subMenu, std::string_view caption, std::string_view link,
                       std::string_view target) {
        if (subMenu && lastTop != nullptr) {
            m_tree.AddLoadedChild(*lastTop, caption, link, target);
        } else {
            MenuItem& item = m_tree.AddLoadedChild(root, caption, link, target);
            if (!subMenu) {
                lastTop = &item;
            }
        }
    };

    if (version == kCurrentVersion) {
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            if (line.empty()) {
                continue;
            }
            // Only the first character of the raw fourth field counts: "1" and "10" are sub-menu items.
            const bool subMenu = GetField(line, kPilcrowSign, 4).starts_with('1');
            addItem(subMenu, PilcrowField(line, 1), PilcrowField(line, 2), PilcrowField(line, 3));
        }
    } else if (version == kOlderFormVersion) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i >= linkLines.size()) {
                throw LocalizedError<FormatError>(
                    Message(MessageId::ProjectLinkFileLineMissing, {std::to_string(i + 1)}));
            }
            const std::string& links = linkLines[i];
            addItem(lines[i].starts_with('\t'), GetField(links, ';', 1), GetField(links, ';', 2),
                    GetField(links, ';', 3));
        }
    }
}

std::string ThwHTML::WriteTextTree() const {
    std::vector<std::string> lines{"PVF 2"};
    const std::string separator(1, kPilcrowSign);
    static const TMTItem kNoData;
    // Two levels only: nothing below a depth-2 item is written.
    WalkItemsBelow(m_tree.Root(), 0, [&](const MenuItem& item, int depth) {
        const TMTItem& data = item.Data() != nullptr ? *item.Data() : kNoData;
        // A line break would make two item lines of one item.
        RequireOneLine(item.Caption(),
                       [&] { return describeItemField(MessageId::ProjectFieldCaption, item); });
        RequireOneLine(data.Link, [&] { return describeItemField(MessageId::ProjectFieldLink, item); });
        RequireOneLine(data.Target, [&] { return describeItemField(MessageId::ProjectFieldTarget, item); });
        lines.push_back(EscapePilcrow(item.Caption()) + separator + EscapePilcrow(data.Link) + separator +
                        EscapePilcrow(data.Target) + separator + (depth == 2 ? "1" : "0"));
        return depth < 2;
    });
    return JoinLinesCrLf(lines);
}

void ThwHTML::ReadTextSettings(const std::optional<std::string>& settingsBytes, int version) {
    if (version != kCurrentVersion && version != kOlderFormVersion) {
        m_host.Show(Message(MessageId::ProjectPvfVersionUnsupported));
        return;
    }
    ExchangeIniScope scope(m_exchangeIni, settingsBytes);
    const IniFile& ini = *m_exchangeIni;
    if (version == kCurrentVersion) {
        LoadSettings([&ini](std::string_view key, std::string_view fallback) {
            return ini.ReadString(kSettingsSection, key, fallback);
        });
        return;
    }
    for (const OlderSettingKey& row : kOlderSettingKeys) {
        switch (row.kind) {
        case SettingKey::Kind::Colour:
            m_colorSet[slot(row.index)].Color =
                TextToColor(ini.ReadString(kSettingsSection, row.key, "clNone"));
            break;
        case SettingKey::Kind::Text:
            m_stringSet[slot(row.index)].Value = ini.ReadString(kSettingsSection, row.key, "");
            break;
        case SettingKey::Kind::Setting:
            m_settings[slot(row.index)] = ini.ReadString(kSettingsSection, row.key, "");
            break;
        }
    }
}

std::string ThwHTML::WriteTextSettings(const std::optional<std::string>& previousBytes) {
    ExchangeIniScope scope(m_exchangeIni, previousBytes);
    IniFile& ini = *m_exchangeIni;
    StoreSettings([&ini](std::string_view key, const std::string& text) {
        ini.WriteString(kSettingsSection, key, text);
    });
    // The keys are set in the text before a NUL byte, where the reader finds them; the bytes from
    // the NUL on stay as they were.
    const std::string_view previous = previousBytes ? std::string_view(*previousBytes) : std::string_view();
    return ini.Serialize() + std::string(previous.substr(TextBeforeNul(previous).size()));
}
