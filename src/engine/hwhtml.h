// The menu document: tree, layout settings, document settings and variables, with template loading,
// generation and both project formats. One declaration; the member functions are defined in one
// source file per concern (hwhtml_document, hwhtml_templates, hwhtml_generate, hwhtml_text,
// hwhtml_binary), the real work in small helpers beside them.
#pragma once

#include "ccolor.h"
#include "host.h"
#include "menutree.h"
#include "varlist.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class AtomicFileSet;
class ByteReader;
class ByteWriter;
class IniFile;
class SnippetCache;
// Defined where SnippetCache is, so that this header needs only its name.
struct SnippetCacheDeleter {
    void operator()(SnippetCache* cache) const;
};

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
extern const std::array<SettingKey, 18> SettingsTable;

class ThwHTML {
public:
    static constexpr int ColorCount = 7;
    static constexpr int StringCount = 8;
    static constexpr int SettingCount = 3;
    static constexpr int SettingTemplate = 1;
    static constexpr int SettingFilename = 2;
    static constexpr int SettingFileExt = 3;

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

    // --- generation (hwhtml_generate.cpp) ---
    void Generate();
    void ShowMenu();
    void AssignLinkIDs();
    static void SplitFirstLetter(const std::string& text, std::string& first, std::string& rest);
    const std::string& SubMenuExt() const { return m_subMenuExt; }

    // --- project files (hwhtml_project.cpp, hwhtml_text.cpp, hwhtml_binary.cpp) ---
    void LoadProject(const std::filesystem::path& path, int& format);
    bool SaveProject(const std::filesystem::path& path, int format);
    // --- end of project files ---

private:
    // --- template sets and generation: private helpers ---
    // Builds one output file (header, the items below the root, footer, file-wide placeholders)
    // and writes it atomically. open is the item whose path is open, or null. Throws
    // GenerationError when a snippet cannot be read or the file cannot be written.
    void WriteMenuFile(const MenuItem* open, const std::filesystem::path& path, bool allInOne);
    void EmitItems(const MenuItem* open, const MenuItem& parent, bool allInOne, std::vector<std::string>& buffer,
                   const TLevelItem& entry);
    // kind is "MenuPoint", "MPOpen" or "MPParent".
    void EmitItem(const MenuItem& item, const TLevelItem& entry, const std::string& kind, bool useHref,
                  const std::string& href, std::vector<std::string>& buffer);
    void AppendSnippet(const std::string& name, std::vector<std::string>& buffer);
    void ReplaceGlobals(std::vector<std::string>& buffer, const std::string& current);
    // The main file's name without folder, and without its extension followed by "_", for the
    // generation that runs.
    std::string m_mainFileName;
    std::string m_subMenuFileBase;
    // --- end of template sets and generation ---

    // --- project files: private helpers ---
    // --- end of project files ---

    MenuTree& m_tree;
    Host& m_host;
    std::array<TColorSet, ColorCount> m_colorSet;
    std::array<TStringSet, StringCount> m_stringSet;
    std::array<std::string, SettingCount> m_settings;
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
    std::string m_subMenuExt;
    TParseList m_variables;
    // The snippets read during one generation (each file once); exists only while one runs.
    std::unique_ptr<SnippetCache, SnippetCacheDeleter> m_snippets;
};
