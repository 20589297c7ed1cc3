// The menu document: construction, new document, settings accessors and the tree's removal hook.
#include "hwhtml.h"

#include "inifile.h"

#include <utility>

// Keeps the settings of a menu document in three arrays and ties the document to its tree. Callers
// use indexes counted from 1, which validIndex checks and slot turns into array positions; the
// indexes in this table count the same way within each kind. The constructor fills in the
// placeholders, hooks into item removal and then starts an empty document through NewDocument. The
// setters, the variables' callback and the removal hook report changes through SetModified, which
// passes them on to the callback.
const std::array<SettingKey, 18> kSettingsTable{{
    {SettingKey::Kind::Colour, 1, "TextColor"},
    {SettingKey::Kind::Colour, 2, "BackgroundColor"},
    {SettingKey::Kind::Colour, 3, "LinkColor"},
    {SettingKey::Kind::Colour, 4, "ALinkColor"},
    {SettingKey::Kind::Colour, 5, "VLinkColor"},
    {SettingKey::Kind::Colour, 6, "HoverColor"},
    {SettingKey::Kind::Colour, 7, "FirstLetterColor"},
    {SettingKey::Kind::Text, 1, "Title"},
    {SettingKey::Kind::Text, 2, "Font"},
    {SettingKey::Kind::Text, 3, "FontSize"},
    {SettingKey::Kind::Text, 4, "SubmenuFont"},
    {SettingKey::Kind::Text, 5, "SubmenuFontSize"},
    {SettingKey::Kind::Text, 6, "SubmenuLeftMargin"},
    {SettingKey::Kind::Text, 7, "BackgroundImage"},
    {SettingKey::Kind::Text, 8, "hr"},
    {SettingKey::Kind::Setting, 1, "Template"},
    {SettingKey::Kind::Setting, 2, "Filename"},
    {SettingKey::Kind::Setting, 3, "fileext"},
}};

namespace {

// The placeholders differ from the storage keys in three rows: "SubMenu..." with an upper-case M.
constexpr std::array<const char*, ThwHTML::kColorCount> kColorPlaceholders{
    "$TextColor$",  "$BackgroundColor$", "$LinkColor$",       "$ALinkColor$",
    "$VLinkColor$", "$HoverColor$",      "$FirstLetterColor$"};
// Ordered like the Text rows of kSettingsTable, because InitPlaceholders assigns by position:
// index 4 is "SubmenuFont" there and "$SubMenuFont$" here.
constexpr std::array<const char*, ThwHTML::kStringCount> kStringPlaceholders{
    "$Title$",           "$Font$", "$FontSize$", "$SubMenuFont$", "$SubMenuFontSize$", "$SubMenuLeftMargin$",
    "$BackgroundImage$", "$hr$"};

template <std::size_t N>
bool validIndex(int index) {
    return index >= 1 && index <= static_cast<int>(N);
}

// Needs an index that validIndex accepted: 8 gives 7, but 0 would wrap round to a huge position.
std::size_t slot(int index) {
    return static_cast<std::size_t>(index - 1);
}

} // namespace

ThwHTML::ThwHTML(MenuTree& tree, Host& host, ModifiedNotification onModified)
    : m_tree(tree)
    , m_host(host)
    , m_onModified(std::move(onModified))
    , m_variables([this] { SetModified(true); }) {
    InitPlaceholders();
    // Whoever removes an item (the document, a loader, the editor), its record goes with it and
    // the document has changed.
    m_tree.SetRemovalHook([this](MenuItem& item) {
        // An item without a record had nothing to release, so its removal does not mark the
        // document as modified here.
        if (item.ReleaseData()) {
            SetModified(true);
        }
    });
    m_tree.SetCaption(m_tree.Root(), std::string());
    NewDocument();
}

ThwHTML::~ThwHTML() {
    // The hook captures this, so it must not stay in the tree once the document is gone.
    m_tree.SetRemovalHook({});
}

// The flag is cleared last because removing the items runs the removal hook, which sets it. A
// listener may therefore hear true several times before the final false.
void ThwHTML::NewDocument() {
    ResetSettings();
    m_variables.Clear();
    m_tree.RemoveChildren(m_tree.Root());
    m_tree.SetCaption(m_tree.Root(), "Unbenannt");
    SetModified(false);
}

// Writes the arrays directly, without reporting a change, and leaves the placeholders as they are.
void ThwHTML::ResetSettings() {
    for (auto& colour : m_colorSet) {
        colour.Color = clNone;
    }
    for (auto& text : m_stringSet) {
        text.Value.clear();
    }
    // Text 8, the "hr" row, is the one setting here whose default is neither empty nor clNone.
    m_stringSet[slot(8)].Value = "<hr>";
    for (auto& setting : m_settings) {
        setting.clear();
    }
}

void ThwHTML::InitPlaceholders() {
    for (std::size_t i = 0; i < m_colorSet.size(); ++i) {
        m_colorSet[i].Placeholder = kColorPlaceholders[i];
    }
    for (std::size_t i = 0; i < m_stringSet.size(); ++i) {
        m_stringSet[i].Placeholder = kStringPlaceholders[i];
    }
}

// The callback runs on each call, even when the flag keeps its value.
void ThwHTML::SetModified(bool modified) {
    m_modified = modified;
    if (m_onModified) {
        m_onModified(modified);
    }
}

void ThwHTML::AttachItemData(MenuItem& item) {
    item.AttachData();
}

// Depth counts the root as 0, so this looks for a third menu level. The walk cannot be stopped
// early; found only spares the remaining Depth calls.
bool ThwHTML::HasItemsBelowLevel2() const {
    bool found = false;
    m_tree.ForEachPreOrder([&found](MenuItem& item) {
        if (!found && item.Depth() > 2) {
            found = true;
        }
    });
    return found;
}

// An index out of range gives the same clNone as a colour that is not set, so callers cannot tell
// the two apart.
TColor ThwHTML::GetColor(int index) const {
    return validIndex<kColorCount>(index) ? m_colorSet[slot(index)].Color : clNone;
}

// A bad index changes nothing and reports nothing; a good one marks the document as modified even
// if the colour is the same as before.
void ThwHTML::SetColor(int index, TColor color) {
    if (validIndex<kColorCount>(index)) {
        m_colorSet[slot(index)].Color = color;
        SetModified(true);
    }
}

std::string ThwHTML::GetColorPlaceholder(int index) const {
    return validIndex<kColorCount>(index) ? m_colorSet[slot(index)].Placeholder : std::string();
}

std::string ThwHTML::GetStringValue(int index) const {
    return validIndex<kStringCount>(index) ? m_stringSet[slot(index)].Value : std::string();
}

void ThwHTML::SetStringValue(int index, const std::string& text) {
    if (validIndex<kStringCount>(index)) {
        m_stringSet[slot(index)].Value = text;
        SetModified(true);
    }
}

std::string ThwHTML::GetStringPlaceholder(int index) const {
    return validIndex<kStringCount>(index) ? m_stringSet[slot(index)].Placeholder : std::string();
}

std::string ThwHTML::GetSetting(int index) const {
    return validIndex<kSettingCount>(index) ? m_settings[slot(index)] : std::string();
}

void ThwHTML::SetSetting(int index, const std::string& text) {
    if (validIndex<kSettingCount>(index)) {
        m_settings[slot(index)] = text;
        SetModified(true);
    }
}
