// ThwHTML: writing the menu as HTML files from the chosen template set, and opening the result.
#include "hwhtml.h"

#include "cstring.h"
#include "generationerror.h"
#include "generationmemo.h"
#include "itemplaceholders.h"
#include "linebuffer.h"
#include "menufilesink.h"
#include "menufilewriter.h"
#include "nativepath.h"
#include "outputencoding.h"
#include "parallelphases.h"
#include "setplaceholders.h"
#include "snippetcache.h"
#include "substitution.h"
#include "textfile.h"
#include "treewalk.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

namespace fs = std::filesystem;

namespace {

const std::string kMenuPointKind = "MenuPoint";
const std::string kOpenKind = "MPOpen";
const std::string kParentKind = "MPParent";

// The extension of the sub-menu files: "fileext" when set, else the main file's, always with a
// leading ".". When neither gives one the files get no extension at all (a bare "." would make
// names that some systems cut off).
std::string subMenuExtension(const std::string& fileExt, const std::string& mainExtension) {
    std::string extension = fileExt.empty() ? mainExtension : fileExt;
    if (!extension.empty() && extension.front() != '.') {
        extension.insert(extension.begin(), '.');
    }
    return extension == "." ? std::string() : extension;
}

// Whether "fileext" can only end a file name: with a path separator or ".." in it, the sub-menu
// files of a project received from someone else would land outside the output folder.
bool isPlainFileExtension(std::string_view fileExt) {
    return fileExt.find_first_of("/\\") == std::string_view::npos &&
           fileExt.find("..") == std::string_view::npos;
}

std::string unplainFileExtensionMessage(const std::string& fileExt) {
    return "Die Einstellung \"fileext\" (\"" + fileExt +
           "\") darf weder \"/\" noch \"\\\" noch \"..\" enthalten, sonst l\xE4gen Untermen\xFC"
           "dateien au\xDF"
           "erhalb des Ausgabeordners. Es wurde nichts erstellt.";
}

// The refusal of a menu whose caption, link or target holds a NUL byte, which would end the text
// for a browser, for the first such item in menu order down to maxLevel; the item is named by its
// position ("2.1": the second top-menu item's first child), as its caption may be what is wrong.
std::optional<std::string> nulInMenuMessage(const MenuTree& tree, std::int32_t maxLevel) {
    std::optional<std::string> message;
    std::vector<int> positions;
    WalkItemsBelow(tree.Root(), 0, [&](const MenuItem& item, int depth) {
        if (message || depth - 1 > maxLevel) {
            return false;
        }
        positions.resize(static_cast<std::size_t>(depth));
        positions.back() = item.Position() + 1;
        const TMTItem* record = item.Data();
        const auto holdsNul = [](std::string_view text) { return text.find('\0') != std::string_view::npos; };
        const char* field = holdsNul(item.Caption())                        ? "Die Beschriftung"
                            : record != nullptr && holdsNul(record->Link)   ? "Der Link"
                            : record != nullptr && holdsNul(record->Target) ? "Das Ziel"
                                                                            : nullptr;
        if (field == nullptr) {
            return true;
        }
        std::string position;
        for (const int step : positions) {
            position += (position.empty() ? "" : ".") + std::to_string(step);
        }
        message = std::string(field) + " des Men\xFC" + "punkts an Position " + position +
                  " enth\xE4lt ein Nullzeichen. Das Men\xFC wurde nicht erstellt.";
        return false;
    });
    return message;
}

// Holds what one generation keeps for its own use (the snippets read, the items substituted)
// and drops it when the generation ends, also when it stops early.
class GenerationScope {
public:
    using SnippetSlot = std::unique_ptr<SnippetCache, SnippetCacheDeleter>;
    using MemoSlot = std::shared_ptr<const GenerationMemo>;
    GenerationScope(SnippetSlot& snippets, MemoSlot& memo, const fs::path& folder,
                    const std::vector<std::string>& names)
        : m_snippets(snippets)
        , m_memo(memo) {
        m_snippets.reset(new SnippetCache(folder, names));
    }
    ~GenerationScope() {
        m_memo.reset();
        m_snippets.reset();
    }
    GenerationScope(const GenerationScope&) = delete;
    GenerationScope& operator=(const GenerationScope&) = delete;

private:
    SnippetSlot& m_snippets;
    MemoSlot& m_memo;
};

// Where "$CurrentFilename$" stands among the file-wide steps.
constexpr std::size_t kCurrentFileStep = ThwHTML::kColorCount + ThwHTML::kStringCount + 1;

// The file-wide substitution steps, in order: colours, texts, "$FileName$", "$CurrentFilename$",
// the collapse of line breaks, the variables. Every value is in the set's output encoding.
std::vector<Substitution> globalSteps(const ThwHTML& document, const std::string& mainFileName,
                                      const std::string& current) {
    const OutputEncoding encoding = document.GetOutputEncoding();
    std::vector<Substitution> steps;
    steps.reserve(kCurrentFileStep + 2 + static_cast<std::size_t>(document.Variables().Count()));
    for (int index = 1; index <= ThwHTML::kColorCount; ++index) {
        steps.push_back({document.GetColorPlaceholder(index), ColorToHtml(document.GetColor(index), true)});
    }
    for (int index = 1; index <= ThwHTML::kStringCount; ++index) {
        steps.push_back({document.GetStringPlaceholder(index), document.GetStringValue(index)});
    }
    steps.push_back({"$FileName$", mainFileName});
    steps.push_back({"$CurrentFilename$", current});
    // Runs of line breaks that substituted values brought into a line shrink to one; the
    // variables come after this, so empty lines inside their values stay.
    steps.push_back({"\r\n\r\n", "\r\n"});
    for (int index = 0; index < document.Variables().Count(); ++index) {
        // An entry with an empty name (the variables page accepts one) stands for "$$".
        const VarEntry& variable = document.Variables().Entry(index);
        steps.push_back({"$" + variable.Name + "$", variable.Data.Value});
    }
    if (encoding != OutputEncoding::Windows1252) {
        for (Substitution& step : steps) {
            step.Replacement = ToOutputEncoding(step.Replacement, encoding);
        }
    }
    return steps;
}

GenerationMemo::Kind kindOf(const std::string& kind) {
    if (kind == kOpenKind) {
        return GenerationMemo::Open;
    }
    return kind == kParentKind ? GenerationMemo::Parent : GenerationMemo::MenuPoint;
}

const TMTItem& recordOf(const MenuItem& item) {
    static const TMTItem kNone;
    return item.Data() != nullptr ? *item.Data() : kNone;
}

} // namespace

void ThwHTML::Generate() {
    FileSystemMenuSink files(m_host);
    Generate(files);
}

bool ThwHTML::Generate(MenuFileSink& sink) {
    const std::string filename = GetSetting(kSettingFilename);
    if (filename.empty()) {
        m_host.ShowMessage("Kein Dateiname zum Speichern angegeben");
        return false;
    }
    AssignLinkIDs();
    if (!LoadTemplateSet()) {
        return false;
    }
    // A NUL byte would end the text for a browser: such a menu is not made.
    if (const auto message = nulInMenuMessage(m_tree, m_maxLevel)) {
        m_host.ShowMessage(*message);
        return false;
    }
    const fs::path mainPath = NativePathFromCp1252(filename);
    m_mainFileName = Cp1252FileName(mainPath);
    const std::size_t dot = m_mainFileName.rfind('.');
    const bool hasExtension = dot != std::string::npos && dot != 0;
    m_subMenuFileBase = (hasExtension ? m_mainFileName.substr(0, dot) : m_mainFileName) + "_";
    if (!m_allInOne) {
        const std::string fileExt = GetSetting(kSettingFileExt);
        if (!isPlainFileExtension(fileExt)) {
            m_host.ShowMessage(unplainFileExtensionMessage(fileExt));
            return false;
        }
        m_subMenuExt = subMenuExtension(fileExt, hasExtension ? m_mainFileName.substr(dot) : std::string());
    }

    // Every snippet this generation can use: the header, the footer and the five of each level.
    std::vector<std::string> snippetNames{"Header.txt", "Footer.txt"};
    for (const TLevelItem& entry : m_levels) {
        for (const char* kind :
             {"_MenuPoint.txt", "_MPOpen.txt", "_MPParent.txt", "_SubMenuEnd.txt", "_Separator.txt"}) {
            snippetNames.push_back(entry.Prefix + kind);
        }
    }
    const GenerationScope scope(m_snippets, m_memo, m_templateDir, snippetNames);
    m_usesSetPlaceholders = false;
    for (const std::string& name : snippetNames) {
        try {
            for (const std::string& line : m_snippets->Lines(name)) {
                m_usesSetPlaceholders = m_usesSetPlaceholders || UsesSetPlaceholders(line);
            }
        } catch (const GenerationError&) {
            // Reported where a file first uses the snippet.
        }
    }
    try {
        // The main file, then the sub-menu files in pre-order, as far as the sink wants them.
        std::vector<MenuFileJob> jobs;
        if (m_allInOne && dynamic_cast<FileSystemMenuSink*>(&sink) != nullptr) {
            // The one large file goes to the disk in parts as they are built (WriteMenuFile).
            RememberSubstitutions(true, snippetNames);
            WriteMenuFile(nullptr, mainPath, true);
            return true;
        }
        if (m_allInOne) {
            jobs.push_back({mainPath, [this, mainPath] { return BuildMenuFile(nullptr, mainPath, true); }});
        } else {
            jobs.push_back({mainPath, [this, mainPath] { return BuildMenuFile(nullptr, mainPath, false); }});
            const fs::path folder = mainPath.parent_path();
            m_tree.ForEachPreOrder([&](MenuItem& item) {
                if (item.IsRoot() || !item.HasChildren() || item.Depth() - 1 >= m_maxLevel) {
                    return;
                }
                const fs::path path =
                    folder / NativePathFromCp1252(m_subMenuFileBase + recordOf(item).LinkID + m_subMenuExt);
                const MenuItem* open = &item;
                jobs.push_back({path, [this, open, path] { return BuildMenuFile(open, path, false); }, open});
            });
        }
        std::erase_if(jobs, [&sink](const MenuFileJob& job) { return !sink.Wants(job); });
        // Items are worth substituting ahead only for the files of several of them.
        RememberSubstitutions(m_allInOne || jobs.size() <= 1, snippetNames);
        // A file system sink builds the bytes on several threads and puts the files in place in
        // this order; a failure leaves exactly the files before it written.
        sink.Put(jobs);
    } catch (const GenerationError& failure) {
        m_host.ShowMessage(failure.what());
        return false;
    }
    return true;
}

void ThwHTML::ShowMenu() {
    const std::string filename = GetSetting(kSettingFilename);
    if (filename.empty()) {
        m_host.ShowMessage("Kein Dateiname zum Speichern angegeben");
        return;
    }
    const fs::path mainPath = NativePathFromCp1252(filename);
    std::error_code error;
    if (fs::is_regular_file(mainPath, error)) {
        m_host.OpenDocument(mainPath);
    } else {
        m_host.ShowMessage("Es wurde noch kein Men\xFC"
                           " erstellt!");
    }
}

void ThwHTML::AssignLinkIDs() {
    // Pre-order: a parent has its number before its children take it as their prefix. The top
    // items are numbered first; then each one's subtree on its own, on several threads for a
    // large menu.
    MenuItem& root = m_tree.Root();
    const auto top = static_cast<std::size_t>(root.ChildCount());
    for (std::size_t position = 0; position < top; ++position) {
        if (TMTItem* record = root.Child(static_cast<int>(position))->Data()) {
            record->LinkID = "child" + std::to_string(position + 1);
        }
    }
    const RangeWork numberSubtrees = [&](std::size_t begin, std::size_t end) {
        // The walk keeps its own stack: a menu may be far deeper than the call stack allows.
        std::vector<std::pair<MenuItem*, int>> path;
        std::string id;
        for (std::size_t position = begin; position < end; ++position) {
            path.assign(1, {root.Child(static_cast<int>(position)), 0});
            while (!path.empty()) {
                auto& [parent, next] = path.back();
                if (next == parent->ChildCount()) {
                    path.pop_back();
                    continue;
                }
                MenuItem* child = parent->Child(next++);
                if (TMTItem* record = child->Data()) {
                    id = recordOf(*parent).LinkID.view();
                    id += ',';
                    id += std::to_string(next);
                    record->LinkID = id;
                }
                if (child->HasChildren()) {
                    path.emplace_back(child, 0);
                }
            }
        }
    };
    constexpr std::size_t kItemsPerThread = 16384;
    const unsigned threads = ThreadsFor(static_cast<std::size_t>(m_tree.Count()), kItemsPerThread);
    RunPhasesInParallel(top, threads, std::span(&numberSubtrees, 1));
}

void ThwHTML::SplitFirstLetter(std::string_view text, std::string& first, std::string& rest) {
    first = std::string(text.substr(0, 1));
    rest = std::string(text.substr(text.empty() ? 0 : 1));
}

void ThwHTML::WriteMenuFile(const MenuItem* open, const fs::path& path, bool allInOne) {
    // The one large file of an all-in-one set is built in parts, one top item each, so that
    // laying out its lines uses every core this process may run on: the parts hold nothing but
    // their own lines, and the one file is the whole generation. Each file of a multi-file set is
    // built on a thread of its own.
    constexpr std::size_t kItemsPerThread = 16384;
    constexpr unsigned kMostThreads = 64;
    const unsigned threads =
        ThreadsFor(static_cast<std::size_t>(m_tree.Count()), kItemsPerThread, kMostThreads);
    if (threads > 1 && static_cast<unsigned>(m_tree.Root().ChildCount()) >= threads) {
        WriteMenuFileInParts(open, path, allInOne, threads);
    } else {
        WriteMenuFileAtomically(path, BuildMenuFile(open, path, allInOne));
    }
    m_host.FileWritten(path);
}

std::string ThwHTML::BuildMenuFile(const MenuItem* open, const fs::path& path, bool allInOne) {
    LineBuffer buffer;
    AppendSnippet("Header.txt", buffer);
    EmitItems(open, m_tree.Root(), allInOne, buffer, LevelFor(0));
    AppendSnippet("Footer.txt", buffer);
    FinishLines(buffer, Cp1252FileName(path));
    return buffer.Join();
}

void ThwHTML::WriteMenuFileInParts(const MenuItem* open, const fs::path& path, bool allInOne,
                                   unsigned threads) {
    // Every step of a line's substitution works within the line, so the parts' lines come out as
    // those of the whole file would. Part 0 is the header, the last the footer, and each top item
    // with what lies below it and the separator after it is one in between.
    const std::string current = Cp1252FileName(path);
    const MenuItem& root = m_tree.Root();
    const auto count = static_cast<std::size_t>(root.ChildCount());
    const TLevelItem& entry = LevelFor(0);
    const std::string separator = entry.Prefix + "_Separator.txt";
    WriteMenuFileInPieces(path, count + 2, threads, [&](std::size_t index) {
        LineBuffer part;
        if (index == 0) {
            AppendSnippet("Header.txt", part);
        } else if (index == count + 1) {
            AppendSnippet("Footer.txt", part);
        } else {
            EmitChild(open, root, 0, static_cast<int>(index - 1), allInOne, part, entry);
            if (index < count) {
                AppendSnippet(separator, part);
            }
        }
        FinishLines(part, current, true);
        return part.Join();
    });
}

void ThwHTML::EmitItems(const MenuItem* open, const MenuItem& parent, bool allInOne, LineBuffer& buffer,
                        const TLevelItem& entry) {
    const std::string separator = entry.Prefix + "_Separator.txt";
    // The children's menu depth: the top menu, at tree depth 1, is menu depth 0.
    const int depth = parent.Depth();
    const int count = parent.ChildCount();
    for (int position = 0; position < count; ++position) {
        EmitChild(open, parent, depth, position, allInOne, buffer, entry);
        if (position + 1 < count) {
            AppendSnippet(separator, buffer);
        }
    }
}

void ThwHTML::EmitChild(const MenuItem* open, const MenuItem& parent, int depth, int position, bool allInOne,
                        LineBuffer& buffer, const TLevelItem& entry) {
    const MenuItem& child = *parent.Child(position);
    if (!child.HasChildren() || depth >= m_maxLevel) {
        EmitItem(child, entry, kMenuPointKind, false, {}, buffer);
    } else if (allInOne) {
        EmitItem(child, entry, kOpenKind, false, {}, buffer);
        EmitItems(open, child, true, buffer, LevelFor(depth + 1));
        AppendSnippet(entry.Prefix + "_SubMenuEnd.txt", buffer);
    } else if (open != nullptr && (open == &child || child.IsAncestorOf(open))) {
        // The open entry leads to the file in which it is closed again: its parent's.
        const std::string href =
            parent.IsRoot() ? m_mainFileName : m_subMenuFileBase + recordOf(parent).LinkID + m_subMenuExt;
        EmitItem(child, entry, kOpenKind, true, href, buffer, open == &child);
        EmitItems(open, child, false, buffer, LevelFor(depth + 1));
        AppendSnippet(entry.Prefix + "_SubMenuEnd.txt", buffer);
    } else {
        EmitItem(child, entry, kParentKind, true, m_subMenuFileBase + recordOf(child).LinkID + m_subMenuExt,
                 buffer);
    }
}

void ThwHTML::EmitItem(const MenuItem& item, const TLevelItem& entry, const std::string& kind, bool useHref,
                       const std::string& href, LineBuffer& buffer, bool current) {
    // The entry of the file being written differs there from what every other file shows of it.
    const std::vector<std::string>* remembered =
        m_memo && !current ? m_memo->FindItem(item, kindOf(kind), useHref, href) : nullptr;
    if (remembered != nullptr) {
        buffer.AppendShared(*remembered);
        return;
    }
    const std::vector<std::string>* known = m_memo ? m_memo->FindSnippet(&entry, kindOf(kind)) : nullptr;
    const std::vector<std::string>& snippet =
        known != nullptr ? *known : m_snippets->Lines(entry.Prefix + "_" + kind + ".txt");
    if (!snippet.empty()) {
        buffer.AppendPending(item, snippet, useHref, href, current);
    }
}

std::vector<std::string> ThwHTML::SubstituteItem(const MenuItem& item, const TLevelItem& entry,
                                                 const std::string& kind, bool useHref,
                                                 const std::string& href) const {
    return SubstituteItemLines(item, m_snippets->Lines(entry.Prefix + "_" + kind + ".txt"), useHref, href);
}

std::vector<std::string> ThwHTML::SubstituteItemLines(const MenuItem& item,
                                                      const std::vector<std::string>& snippet, bool useHref,
                                                      const std::string& href, bool current) const {
    if (snippet.empty()) {
        return {};
    }
    const TMTItem& record = recordOf(item);
    const ItemValues values = ItemValuesOf({item, record, useHref, href});
    const bool utf8 = m_outputEncoding != OutputEncoding::Windows1252;
    // The set's own placeholders go first; the line conditions see every item value.
    std::array<std::string, kSetItemPlaceholderCount> own;
    // An item has a sub-menu file of its own when the set writes them and it opens below MaxLevel.
    const bool hasSubMenuFile =
        m_usesSetPlaceholders && !m_allInOne && item.HasChildren() && item.Depth() - 1 < m_maxLevel;
    const std::string subMenuFile =
        hasSubMenuFile ? m_subMenuFileBase + record.LinkID.str() + m_subMenuExt : std::string();
    const ItemFacts facts{
        values[0], record.Link.view(), record.Target.view(), item.Caption().view(), subMenuFile, current};
    const PreparedSnippet* prepared =
        m_memo && SnippetPreparationEnabled() ? m_memo->FindPrepared(snippet) : nullptr;
    if (prepared != nullptr) {
        if (!utf8 && !m_usesSetPlaceholders) {
            return prepared->Substitute(values);
        }
        // The values in the order of the searches the snippet was prepared for; in a UTF-8 set
        // only those outside ASCII are converted. First only those that the snippet's prepared
        // lines can need; all of them only when a line has to go step by step.
        const auto needsConversion = [utf8](std::string_view value) {
            return utf8 && std::any_of(value.begin(), value.end(),
                                       [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
        };
        std::array<std::string, kItemPlaceholderCount> converted;
        std::array<std::string_view, kSetItemPlaceholderCount + kItemPlaceholderCount> all;
        std::size_t count = 0;
        const auto gather = [&](bool onlyNeeded) {
            count = 0;
            if (m_usesSetPlaceholders) {
                std::array<bool, kSetItemPlaceholderCount> wanted;
                for (std::size_t index = 0; index < kSetItemPlaceholderCount; ++index) {
                    wanted[index] = !onlyNeeded || prepared->Needs(index);
                }
                own = SetItemValues(facts, m_outputEncoding, wanted);
                for (std::string& value : own) {
                    if (needsConversion(value)) {
                        value = ToOutputEncoding(value, m_outputEncoding);
                    }
                    all[count++] = value;
                }
            }
            for (std::size_t index = 0; index < kItemPlaceholderCount; ++index) {
                if (onlyNeeded && !prepared->Needs(count)) {
                    all[count++] = std::string_view();
                } else if (needsConversion(values[index])) {
                    converted[index] = ToOutputEncoding(values[index], m_outputEncoding);
                    all[count++] = converted[index];
                } else {
                    all[count++] = values[index];
                }
            }
        };
        gather(true);
        if (std::optional<std::vector<std::string>> lines =
                prepared->SubstituteNeeded(std::span(all.data(), count))) {
            return std::move(*lines);
        }
        gather(false);
        return prepared->Substitute(std::span(all.data(), count));
    }
    if (m_usesSetPlaceholders) {
        own = SetItemValues(facts, m_outputEncoding);
    }
    std::vector<Substitution> steps;
    steps.reserve(kSetItemPlaceholderCount + kItemPlaceholderCount);
    if (m_usesSetPlaceholders) {
        for (std::size_t index = 0; index < kSetItemPlaceholderCount; ++index) {
            steps.push_back({std::string(SetItemSearches()[index]), std::move(own[index])});
        }
    }
    for (std::size_t index = 0; index < kItemPlaceholderCount; ++index) {
        steps.push_back({std::string(kItemPlaceholders[index].search), std::string(values[index])});
    }
    if (utf8) {
        for (Substitution& step : steps) {
            step.Replacement = ToOutputEncoding(step.Replacement, m_outputEncoding);
        }
    }
    std::vector<std::string> lines = snippet;
    if (m_usesSetPlaceholders) {
        for (std::string& line : lines) {
            ApplyLineConditions(line, steps);
        }
    }
    ApplySubstitutions(lines, steps);
    return lines;
}

void ThwHTML::RememberSubstitutions(bool allInOne, const std::vector<std::string>& snippetNames) {
    auto memo = std::make_shared<GenerationMemo>();
    // The item snippets are prepared first: the items remembered below use them already.
    // The set's own placeholders, where it uses them, are replaced before the classic ones.
    std::vector<std::string_view> searches;
    if (m_usesSetPlaceholders) {
        searches.assign(SetItemSearches().begin(), SetItemSearches().end());
    }
    for (const ItemPlaceholder& placeholder : kItemPlaceholders) {
        searches.push_back(placeholder.search);
    }
    for (const TLevelItem& entry : m_levels) {
        for (const std::string& kind : {kMenuPointKind, kOpenKind, kParentKind}) {
            try {
                const std::vector<std::string>& snippet =
                    m_snippets->Lines(entry.Prefix + "_" + kind + ".txt");
                memo->Prepare(snippet, searches, m_usesSetPlaceholders);
                memo->RememberSnippet(&entry, kindOf(kind), snippet);
            } catch (const GenerationError&) {
                // Reported where a file first uses the snippet.
            }
        }
    }
    m_memo = memo;
    const auto remember = [&](const MenuItem& item, const TLevelItem& entry, const std::string& kind,
                              bool useHref, const std::string& href) {
        try {
            memo->RememberItem(item, kindOf(kind),
                               {useHref, href, SubstituteItem(item, entry, kind, useHref, href)});
        } catch (const GenerationError&) {
            // An unreadable snippet is reported where a file first uses it, not here.
        }
    };
    // An item has the same snippet and href in every file in which it appears: a closed entry
    // links to its own sub-menu file, an open one to its parent's. It is worth working out once
    // when it appears in several files: the top items appear in all of them, the other items in
    // the file of their parent's sub-menu and in those of their siblings' sub-menus.
    // Decided once per parent: asking for every child would look at all its siblings each time,
    // which is quadratic in the width of a menu.
    std::unordered_map<const MenuItem*, bool> severalByParent;
    const auto appearsInSeveralFiles = [&](const MenuItem& parent, int depth) {
        if (parent.IsRoot()) {
            return true;
        }
        if (depth >= m_maxLevel) {
            return false;
        }
        const auto [decision, isNew] = severalByParent.try_emplace(&parent, false);
        if (isNew) {
            for (int position = 0; position < parent.ChildCount() && !decision->second; ++position) {
                decision->second = parent.Child(position)->HasChildren();
            }
        }
        return decision->second;
    };
    // An all-in-one set writes a single file, in which every item appears once.
    const auto rememberItems = [&](MenuItem& item) {
        if (item.IsRoot()) {
            return;
        }
        const MenuItem& parent = *item.Parent();
        const int depth = parent.Depth(); // the item's menu depth
        if (depth > m_maxLevel || !appearsInSeveralFiles(parent, depth)) {
            return;
        }
        const TLevelItem& entry = LevelFor(depth);
        if (!item.HasChildren() || depth >= m_maxLevel) {
            remember(item, entry, kMenuPointKind, false, {});
        } else {
            remember(item, entry, kOpenKind, true,
                     parent.IsRoot() ? m_mainFileName
                                     : m_subMenuFileBase + recordOf(parent).LinkID + m_subMenuExt);
            remember(item, entry, kParentKind, true,
                     m_subMenuFileBase + recordOf(item).LinkID + m_subMenuExt);
        }
    };
    if (!allInOne) {
        m_tree.ForEachPreOrder(rememberItems);
    }

    // A line's file-wide substitution is the same in every file unless "$CurrentFilename$" stands
    // in it after the steps before that one: the steps after it do not depend on the file.
    const std::vector<Substitution> steps = globalSteps(*this, m_mainFileName, {});
    const auto fileStep = static_cast<std::ptrdiff_t>(kCurrentFileStep);
    const PreparedSubstitutions before({steps.begin(), steps.begin() + fileStep});
    const PreparedSubstitutions after({steps.begin() + fileStep + 1, steps.end()});
    const auto rememberGlobal = [&](const std::string& line) {
        if (!MayChange(line) || memo->FindGlobal(&line) != nullptr) {
            return;
        }
        if (m_usesSetPlaceholders && UsesSetPlaceholders(line)) {
            return; // its line conditions are resolved with the file's own values
        }
        std::string result = line;
        before.Apply(result);
        if (LowerAscii(result).find("$currentfilename$") != std::string::npos) {
            return;
        }
        after.Apply(result);
        memo->RememberGlobal(&line, std::move(result));
    };
    for (const std::string& name : snippetNames) {
        try {
            for (const std::string& line : m_snippets->Lines(name)) {
                rememberGlobal(line);
            }
        } catch (const GenerationError&) {
            // Reported where a file first uses the snippet.
        }
    }
    memo->ForEachItemLine(rememberGlobal);
    m_memo = std::move(memo);
}

void ThwHTML::AppendSnippet(const std::string& name, LineBuffer& buffer) {
    buffer.AppendShared(m_snippets->Lines(name));
}

void ThwHTML::FinishLines(LineBuffer& buffer, const std::string& current, bool oneThread) {
    // Worth threads only for the lines of a large file; a generation builds its smaller files on
    // several threads already.
    constexpr std::size_t kLinesPerThread = 16384;
    const unsigned threads = oneThread ? 1 : ThreadsFor(buffer.Size(), kLinesPerThread);

    const std::vector<PendingItem>& pending = buffer.Pending();
    buffer.PrepareItemLines();
    const RangeWork substituteItems = [&](std::size_t begin, std::size_t end) {
        for (std::size_t index = begin; index < end; ++index) {
            const PendingItem& item = pending[index];
            buffer.SetItemLines(index, SubstituteItemLines(*item.item, *item.snippet, item.useHref,
                                                           buffer.Href(item), item.current));
        }
    };
    RunPhasesInParallel(pending.size(), threads, std::span(&substituteItems, 1));

    const std::vector<Substitution> stepList = globalSteps(*this, m_mainFileName, current);
    const PreparedSubstitutions steps(stepList);
    const RangeWork replaceGlobals = [&](std::size_t begin, std::size_t end) {
        std::deque<std::string> made;
        for (std::size_t index = begin; index < end; ++index) {
            const std::string& text = buffer.Text(index);
            if (!MayChange(text)) {
                continue;
            }
            // A snippet line or a remembered item line (the memory knows them by their address;
            // the buffer's own lines are none of them) may have its result remembered.
            if (const std::string* remembered = m_memo ? m_memo->FindGlobal(&text) : nullptr) {
                buffer.SetText(index, *remembered);
                continue;
            }
            std::string& line = made.emplace_back(text);
            if (m_usesSetPlaceholders) {
                ApplyLineConditions(line, stepList);
            }
            steps.Apply(line);
            buffer.SetText(index, line);
        }
        if (!made.empty()) {
            buffer.Keep(std::move(made));
        }
    };
    RunPhasesInParallel(buffer.Size(), threads, std::span(&replaceGlobals, 1));
}
