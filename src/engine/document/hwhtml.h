// The menu document: tree, layout settings, document settings and variables, with template loading,
// generation and both project formats. One declaration; the member functions are defined in one
// source file per concern (hwhtml_document, hwhtml_templates, hwhtml_generate, hwhtml_text,
// hwhtml_binary), the real work in small helpers beside them (a generation in MenuGeneration).
#pragma once

#include "ccolor.h"
#include "host.h"
#include "menutree.h"
#include "outputencoding.h"
#include "varlist.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AtomicFileSet;
class ByteReader;
class ByteWriter;
class IniFile;
class MenuFileSink;

struct TColorSet {
    TColor Color = clNone;
    std::string Placeholder;
};

struct TStringSet {
    std::string Value;
    std::string Placeholder;
};

// Which snippets serve a menu depth: Level is the n of the key "Level<n>", Prefix its value.
struct TLevelItem {
    std::int32_t Level = 0;
    std::string Prefix;
};
using TLevelArray = std::vector<TLevelItem>;

// The project format numbers, also the positions of the file types in the save dialog.
enum ProjectFormat : int { FormatBinaryV11 = 1, FormatBinaryV10 = 2, FormatText = 3 };

// One row of the settings table: the key under which project files store it, in storage order.
struct SettingKey {
    enum class Kind { Colour, Text, Setting };
    Kind kind;
    int index; // 1-based within its set
    const char* key;
};
// The 18 rows: colours 1-7, texts 1-8, settings 1-3, in the order the project formats use.
extern const std::array<SettingKey, 18> kSettingsTable;

class ThwHTML {
public:
    static constexpr int kColorCount = 7;
    static constexpr int kStringCount = 8;
    static constexpr int kSettingCount = 3;
    static constexpr int kSettingTemplate = 1;
    static constexpr int kSettingFilename = 2;
    static constexpr int kSettingFileExt = 3;

    using ModifiedNotification = std::function<void(bool modified)>;

    // Adds the root to the still empty tree and makes a new document; the notification is called
    // once, with false, during construction.
    ThwHTML(MenuTree& tree, Host& host, ModifiedNotification onModified);
    ~ThwHTML();
    ThwHTML(const ThwHTML&) = delete;
    ThwHTML& operator=(const ThwHTML&) = delete;

    // --- document (hwhtml_document.cpp) ---
    void NewDocument();
    void ResetSettings();
    void InitPlaceholders();
    // Stores the flag and notifies, every time, also when it does not change.
    void SetModified(bool modified);
    bool Modified() const { return m_modified; }
    // Gives a newly created menu item its empty record.
    void AttachItemData(MenuItem& item);
    // True when some item lies deeper than depth 2 (a sub-menu has a sub-menu).
    bool HasItemsBelowLevel2() const;

    // Indices count from 1; outside the range getters give clNone or "" and setters do nothing.
    // Setters with a valid index mark the document modified.
    TColor GetColor(int index) const;
    void SetColor(int index, TColor color);
    std::string GetColorPlaceholder(int index) const;
    std::string GetStringValue(int index) const;
    void SetStringValue(int index, const std::string& text);
    std::string GetStringPlaceholder(int index) const;
    std::string GetSetting(int index) const;
    void SetSetting(int index, const std::string& text);

    MenuTree& Tree() { return m_tree; }
    const MenuTree& Tree() const { return m_tree; }
    TParseList& Variables() { return m_variables; }
    const TParseList& Variables() const { return m_variables; }
    Host& GetHost() const { return m_host; }

    // --- template sets (hwhtml_templates.cpp) ---
    bool LoadTemplateSet();
    const TLevelItem& LevelFor(std::int32_t depth) const;
    void ApplyTemplateVarList(const std::string& templateName);
    const std::filesystem::path& TemplateDir() const { return m_templateDir; }
    bool AllInOne() const { return m_allInOne; }
    std::int32_t MaxLevel() const { return m_maxLevel; }
    std::int32_t DefaultLevel() const { return m_defaultLevel; }
    const TLevelArray& Levels() const { return m_levels; }
    // The encoding of the files the loaded set makes: "Encoding" of its section "Main".
    OutputEncoding GetOutputEncoding() const { return m_outputEncoding; }

    // --- generation (hwhtml_generate.cpp; the work in MenuGeneration, one per run) ---
    // Writes the menu files into the file system. False when the generation stopped (the reason
    // has been shown).
    bool Generate();
    // Generate with the files handed to sink instead of the file system: the same checks and
    // messages, only the files sink wants are built.
    bool Generate(MenuFileSink& sink);
    void ShowMenu();
    void AssignLinkIDs();
    static void SplitFirstLetter(std::string_view text, std::string& first, std::string& rest);
    // The extension the sub-menu files get under the present settings, with its ".", or empty.
    std::string SubMenuExt() const;

    // --- project files (hwhtml_project.cpp, hwhtml_text.cpp, hwhtml_binary.cpp) ---
    // Makes a new document and fills it from the project at path, binary or text by its magic;
    // format becomes the form found (FormatBinaryV11, FormatBinaryV10, FormatText), and stays as
    // it was for an unsupported binary version or a failure before the form is known. Reports
    // every failure through the host as file name ": " message.
    void LoadProject(const std::filesystem::path& path, int& format);
    // Writes the document at path in form format; all files of the save are written aside and
    // replace the previous ones only when every one was written. False (reported) on failure,
    // with the document and the previous files unchanged.
    bool SaveProject(const std::filesystem::path& path, int format);

    // A text project's companion file by its extension (".pvs"): its bytes, or nothing when it
    // does not exist and required is false. Throws FileError when a required one does not exist
    // or one cannot be read.
    using CompanionReader =
        std::function<std::optional<std::string>(std::string_view extension, bool required)>;
    // Asked for each of the 18 settings with its key and the default text; gives the text to use.
    using SettingReader = std::function<std::string(std::string_view key, std::string_view fallback)>;
    // Given each of the 18 settings with its key and its text (colours as colour text).
    using SettingWriter = std::function<void(std::string_view key, const std::string& text)>;

    // What LoadProject does with the project file's bytes once it has read them, after
    // NewDocument: a binary project's bytes are kept by the tree, since its items' texts point
    // into them; then ReadProjectBytes. Throws on failure (the format layer's FileError,
    // FormatError and ConversionError), having kept what was read. False when a binary project
    // ends before its last section does (what was there is read).
    bool ReadProjectFile(FileBytes bytes, int& format, const CompanionReader& companions);
    // The same from bytes the tree does not keep: a binary project's longer texts are copied.
    bool ReadProjectBytes(std::string_view bytes, int& format, const CompanionReader& companions);
    // The whole binary project in format FormatBinaryV11 or FormatBinaryV10. Throws FormatError,
    // naming the item or variable, for a text longer than a 16-bit length can hold.
    std::string WriteBinaryProject(int format);
    // The same handed to sink piece by piece as it is made (a large tree in pieces of about 1 MB).
    void WriteBinaryProject(int format, const std::function<void(std::string_view)>& sink);

    // Text project (hwhtml_text.cpp): project file, settings file ".pvs", variables file ".pvv";
    // the older form with link file ".mmf" and settings file ".msf" is read only.
    void ReadTextProject(std::string_view projectBytes, const CompanionReader& companions);
    // Stages the project file at path and its two companions.
    void WriteTextProject(const std::filesystem::path& path, AtomicFileSet& files);
    // The header's version ("PVF 2" gives 2), -1 for the older form. Throws FormatError for a
    // file without lines.
    static int DetectTextVersion(const std::vector<std::string>& lines);
    // Adds the items of the project file's lines (version 2) or of the older form (version -1,
    // with the link file's lines); any other version adds nothing.
    void ReadTextTree(const std::vector<std::string>& lines, int version,
                      const std::vector<std::string>& linkLines);
    // The bytes of the project file: "PVF 2" and one line per item of depth 1 or 2.
    std::string WriteTextTree() const;
    // Reads the settings file's bytes (nothing: no such file, every setting takes its default),
    // ".pvs" for version 2, the older ".msf" keys for version -1; any other version reads nothing
    // and tells the host.
    void ReadTextSettings(const std::optional<std::string>& settingsBytes, int version);
    // The settings file's bytes: the previous file (nothing: none) with the 18 keys of section
    // "Main" set, every other line kept.
    std::string WriteTextSettings(const std::optional<std::string>& previousBytes);
    // The 18 settings in table order, straight into the document (not modified by this).
    void LoadSettings(const SettingReader& reader);
    void StoreSettings(const SettingWriter& writer) const;

    // Binary project (hwhtml_binary.cpp).
    // Whether bytes begin as a binary project does (the magic "PVB").
    static bool IsBinaryProject(std::string_view bytes);
    static void ReadBinaryHeader(ByteReader& file, std::string& magic, std::uint8_t& major,
                                 std::uint8_t& minor);
    static void WriteBinaryHeader(ByteWriter& file, std::uint8_t major, std::uint8_t minor);
    void ReadBinaryTree(ByteReader& file, int format);
    void WriteBinaryTree(ByteWriter& file, int format) const;
    void ReadBinarySettings(ByteReader& file);
    void WriteBinarySettings(ByteWriter& file);
    // --- end of project files ---

private:
    void writeBinaryProject(ByteWriter& file, int format);

    MenuTree& m_tree;
    Host& m_host;
    std::array<TColorSet, kColorCount> m_colorSet;
    std::array<TStringSet, kStringCount> m_stringSet;
    std::array<std::string, kSettingCount> m_settings;
    // Transient helpers of one load or save of the binary and the older text settings.
    std::unique_ptr<std::vector<std::string>> m_exchangeList;
    std::unique_ptr<IniFile> m_exchangeIni;
    ModifiedNotification m_onModified;
    bool m_modified = false;
    std::filesystem::path m_templateDir;
    TLevelArray m_levels;
    bool m_allInOne = false;
    std::int32_t m_maxLevel = 255;
    std::int32_t m_defaultLevel = -1;
    OutputEncoding m_outputEncoding = OutputEncoding::Windows1252;
    TParseList m_variables;
};
