// ThwHTML: writing the menu as HTML files from the chosen template set, and opening the result.
#include "hwhtml.h"

#include "atomicfile.h"
#include "errors.h"
#include "generationerror.h"
#include "nativepath.h"
#include "snippetcache.h"
#include "substitution.h"
#include "textfile.h"

#include <string>

namespace fs = std::filesystem;

namespace {

// The kind is the middle of a snippet's file name, prefix + "_" + kind + ".txt": MenuPoint for an
// entry shown without its children, MPOpen for one whose children follow in the same file,
// MPParent for one that links to its own sub-menu file.
const std::string MenuPointKind = "MenuPoint";
const std::string OpenKind = "MPOpen";
const std::string ParentKind = "MPParent";

// The extension of the sub-menu files: "fileext" when set, else the main file's, always with a
// leading ".". When neither gives one the files get no extension at all (a bare "." would make
// names that some systems cut off).
std::string subMenuExtension(const std::string& fileExt, const std::string& mainExtension) {
    std::string extension = fileExt.empty() ? mainExtension : fileExt;
    if (!extension.empty() && extension.front() != '.') {
        extension.insert(extension.begin(), '.');
    }
    // A setting of just "." already starts with a dot, so it arrives here unchanged and gives no
    // extension; it does not fall back to the main file's. "htm" becomes ".htm".
    return extension == "." ? std::string() : extension;
}

// Keeps the generation's snippet cache for exactly one run, also when the run stops early.
class SnippetCacheScope {
public:
    using Slot = std::unique_ptr<SnippetCache, SnippetCacheDeleter>;
    // The slot is held by reference and must outlive this object.
    SnippetCacheScope(Slot& slot, const fs::path& folder)
        : m_slot(slot) {
        // std::make_unique cannot supply the slot's own deleter type, hence the plain new.
        m_slot.reset(new SnippetCache(folder));
    }
    ~SnippetCacheScope() { m_slot.reset(); }
    // A copy would empty the slot when it is destroyed, while the run still reads from it.
    SnippetCacheScope(const SnippetCacheScope&) = delete;
    SnippetCacheScope& operator=(const SnippetCacheScope&) = delete;

private:
    Slot& m_slot;
};

const TMTItem& recordOf(const MenuItem& item) {
    // Static, so the returned reference stays valid after the call; an item without data reads as
    // a record of empty texts.
    static const TMTItem none;
    return item.Data() != nullptr ? *item.Data() : none;
}

} // namespace

// The order matters: link IDs come first because file names and entries are built from them, and
// the base name and extension must be set before the first file is written, since its entries
// already link to the sub-menu files.
void ThwHTML::Generate() {
    const std::string filename = GetSetting(SettingFilename);
    if (filename.empty()) {
        m_host.ShowMessage("Kein Dateiname zum Speichern angegeben");
        return;
    }
    AssignLinkIDs();
    if (!LoadTemplateSet()) {
        return;
    }
    const fs::path mainPath = NativePathFromCp1252(filename);
    m_mainFileName = Cp1252FileName(mainPath);
    const std::size_t dot = m_mainFileName.rfind('.');
    // A dot in first place is part of the name, so ".menu" has no extension and gives the base
    // ".menu_". "index.html" gives "index_", and the item with ID "child2,1" then gets
    // "index_child2,1.html".
    const bool hasExtension = dot != std::string::npos && dot != 0;
    m_subMenuFileBase = (hasExtension ? m_mainFileName.substr(0, dot) : m_mainFileName) + "_";
    if (!m_allInOne) {
        m_subMenuExt = subMenuExtension(GetSetting(SettingFileExt),
                                        hasExtension ? m_mainFileName.substr(dot) : std::string());
    }

    const SnippetCacheScope snippets(m_snippets, m_templateDir);
    // The first file that cannot be written ends the run with a message; files written before it
    // stay on disk. Other exceptions pass through to the caller.
    try {
        // With no open item, the main file shows the top menu with its sub-menus closed, unless
        // everything goes into one file.
        WriteMenuFile(nullptr, mainPath, m_allInOne);
        if (!m_allInOne) {
            const fs::path folder = mainPath.parent_path();
            m_tree.ForEachPreOrder([&](MenuItem& item) {
                // Must match the limit in EmitItems, or entries would link to files that are not
                // written. With m_maxLevel 1, a top item (tree depth 1, 0 >= 1 is false) gets a
                // file, but an item at depth 2 gets none and is emitted as a plain entry.
                if (item.IsRoot() || !item.HasChildren() || item.Depth() - 1 >= m_maxLevel) {
                    return;
                }
                const std::string name = m_subMenuFileBase + recordOf(item).LinkID + m_subMenuExt;
                WriteMenuFile(&item, folder / NativePathFromCp1252(name), false);
            });
        }
    } catch (const GenerationError& failure) {
        m_host.ShowMessage(failure.what());
    }
}

void ThwHTML::ShowMenu() {
    const std::string filename = GetSetting(SettingFilename);
    if (filename.empty()) {
        m_host.ShowMessage("Kein Dateiname zum Speichern angegeben");
        return;
    }
    const fs::path mainPath = NativePathFromCp1252(filename);
    std::error_code error;
    // The overload with an error code does not throw: a path that cannot be examined counts as not
    // yet generated.
    if (fs::is_regular_file(mainPath, error)) {
        m_host.OpenDocument(mainPath);
    } else {
        m_host.ShowMessage("Es wurde noch kein Men\xFC"
                           " erstellt!");
    }
}

void ThwHTML::AssignLinkIDs() {
    // Pre-order: a parent has its number before its children take it as their prefix.
    m_tree.ForEachPreOrder([](MenuItem& item) {
        if (item.IsRoot() || item.Data() == nullptr) {
            return;
        }
        const std::string position = std::to_string(item.Position() + 1);
        const MenuItem& parent = *item.Parent();
        // The first child of the second top item gets "child2,1". The ID follows from the position
        // alone, so moving an item changes its ID and file name at the next run.
        item.Data()->LinkID = parent.IsRoot() ? "child" + position : recordOf(parent).LinkID + "," + position;
    });
}

// Splits after one byte, which is one letter in a single-byte code page such as CP1252. Empty text
// gives two empty parts. The text must not be the same string as first, which is overwritten
// before the rest is taken.
void ThwHTML::SplitFirstLetter(const std::string& text, std::string& first, std::string& rest) {
    first = text.substr(0, 1);
    rest = text.empty() ? std::string() : text.substr(1);
}

// Builds the whole page in memory and replaces the global placeholders last, so those that came in
// through captions or links are replaced too. The host hears of the file only once it is written;
// a file error leaves as a GenerationError, which Generate reports.
void ThwHTML::WriteMenuFile(const MenuItem* open, const fs::path& path, bool allInOne) {
    std::vector<std::string> buffer;
    AppendSnippet("Header.txt", buffer);
    EmitItems(open, m_tree.Root(), allInOne, buffer, LevelFor(0));
    AppendSnippet("Footer.txt", buffer);
    ReplaceGlobals(buffer, Cp1252FileName(path));
    try {
        WriteFileAtomically(path, JoinLinesCrLf(buffer));
    } catch (const FileError& failure) {
        throw GenerationError(FileFailureMessage(path, true, failure.what()));
    }
    m_host.FileWritten(path);
}

// Emits one menu level and calls itself for each sub-menu shown in place. Where not all is in one
// file, only the items on the path from the root to the open item, itself included, are expanded;
// a null open expands none.
void ThwHTML::EmitItems(const MenuItem* open, const MenuItem& parent, bool allInOne,
                        std::vector<std::string>& buffer, const TLevelItem& entry) {
    const std::string subMenuEnd = entry.Prefix + "_SubMenuEnd.txt";
    const std::string separator = entry.Prefix + "_Separator.txt";
    // The children's menu depth: the top menu, at tree depth 1, is menu depth 0.
    const int depth = parent.Depth();
    const int count = parent.ChildCount();
    for (int position = 0; position < count; ++position) {
        const MenuItem& child = *parent.Child(position);
        // At the depth limit an item with children is treated as a leaf: it keeps its own link,
        // and its children do not appear.
        if (!child.HasChildren() || depth >= m_maxLevel) {
            EmitItem(child, entry, MenuPointKind, false, {}, buffer);
        } else if (allInOne) {
            EmitItem(child, entry, OpenKind, false, {}, buffer);
            EmitItems(open, child, true, buffer, LevelFor(depth + 1));
            // The end snippet belongs to the level of the entry that was opened, not to the deeper
            // level just emitted.
            AppendSnippet(subMenuEnd, buffer);
        } else if (open != nullptr && (open == &child || child.IsAncestorOf(open))) {
            // The open entry leads to the file in which it is closed again: its parent's.
            const std::string href =
                parent.IsRoot() ? m_mainFileName : m_subMenuFileBase + recordOf(parent).LinkID + m_subMenuExt;
            // In the file of "child2,1", the entry "child2" leads back to the main file and
            // "child2,1" to the file of "child2".
            EmitItem(child, entry, OpenKind, true, href, buffer);
            EmitItems(open, child, false, buffer, LevelFor(depth + 1));
            AppendSnippet(subMenuEnd, buffer);
        } else {
            EmitItem(child, entry, ParentKind, true,
                     m_subMenuFileBase + recordOf(child).LinkID + m_subMenuExt, buffer);
        }
        // Separators stand between neighbours only, none after the last entry.
        if (position + 1 < count) {
            AppendSnippet(separator, buffer);
        }
    }
}

void ThwHTML::EmitItem(const MenuItem& item, const TLevelItem& entry, const std::string& kind, bool useHref,
                       const std::string& href, std::vector<std::string>& buffer) {
    const std::vector<std::string>& snippet = m_snippets->Lines(entry.Prefix + "_" + kind + ".txt");
    // An empty snippet makes the entry vanish, but EmitItems still adds its separator and any
    // sub-menu.
    if (snippet.empty()) {
        return;
    }
    const TMTItem& record = recordOf(item);
    std::string first;
    std::string rest;
    SplitFirstLetter(item.Caption(), first, rest);
    const std::vector<Substitution> steps{
        {"$LinkIDHref$", useHref ? href : record.Link},
        {"$LinkTarget$", record.Target},
        {"$Link$", record.Link},
        {"$Linkname$", item.Caption()},
        {"$LinkID$", record.LinkID},
        {"$FirstLetter$", first},
        {"$RestLetter$", rest},
    };
    // Substitution starts at this entry's first line; otherwise a placeholder text left in earlier
    // entries would be filled with this item's values.
    const std::size_t start = buffer.size();
    buffer.insert(buffer.end(), snippet.begin(), snippet.end());
    ApplySubstitutions(buffer, steps, start);
}

// The lines go in as they are: item placeholders are not filled here, only the global ones later
// in ReplaceGlobals.
void ThwHTML::AppendSnippet(const std::string& name, std::vector<std::string>& buffer) {
    const std::vector<std::string>& snippet = m_snippets->Lines(name);
    buffer.insert(buffer.end(), snippet.begin(), snippet.end());
}

void ThwHTML::ReplaceGlobals(std::vector<std::string>& buffer, const std::string& current) {
    std::vector<Substitution> steps;
    // The 3 stands for the two file names and the line-break step; nameless variables merely leave
    // room unused.
    steps.reserve(ColorCount + StringCount + 3 + static_cast<std::size_t>(m_variables.Count()));
    // Colours and strings are numbered from 1, variables below from 0.
    for (int index = 1; index <= ColorCount; ++index) {
        steps.push_back({GetColorPlaceholder(index), ColorToHtml(GetColor(index), true)});
    }
    for (int index = 1; index <= StringCount; ++index) {
        steps.push_back({GetStringPlaceholder(index), GetStringValue(index)});
    }
    steps.push_back({"$FileName$", m_mainFileName});
    steps.push_back({"$CurrentFilename$", current});
    // Runs of line breaks that substituted values brought into a line shrink to one; the
    // variables come after this, so empty lines inside their values stay.
    steps.push_back({"\r\n\r\n", "\r\n"});
    for (int index = 0; index < m_variables.Count(); ++index) {
        const VarEntry& variable = m_variables.Entry(index);
        // A nameless entry is no placeholder; "$$" in a page (scripts use it) stays as written.
        if (!variable.Name.empty()) {
            steps.push_back({"$" + variable.Name + "$", variable.Data.Value});
        }
    }
    ApplySubstitutions(buffer, steps);
}
