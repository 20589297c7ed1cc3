// ThwHTML: writing the menu as HTML files from the chosen template set, and opening the result.
#include "hwhtml.h"

#include "cstring.h"
#include "generationerror.h"
#include "generationmemo.h"
#include "linebuffer.h"
#include "menufilewriter.h"
#include "nativepath.h"
#include "parallelphases.h"
#include "snippetcache.h"
#include "substitution.h"
#include "textfile.h"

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
// the collapse of line breaks, the variables.
std::vector<Substitution> globalSteps(const ThwHTML& document, const std::string& mainFileName,
                                      const std::string& current) {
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
    const std::string filename = GetSetting(kSettingFilename);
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
    const bool hasExtension = dot != std::string::npos && dot != 0;
    m_subMenuFileBase = (hasExtension ? m_mainFileName.substr(0, dot) : m_mainFileName) + "_";
    if (!m_allInOne) {
        const std::string fileExt = GetSetting(kSettingFileExt);
        if (!isPlainFileExtension(fileExt)) {
            m_host.ShowMessage(unplainFileExtensionMessage(fileExt));
            return;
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
    RememberSubstitutions(m_allInOne, snippetNames);
    try {
        if (m_allInOne) {
            WriteMenuFile(nullptr, mainPath, true);
            return;
        }
        // The main file, then the sub-menu files in pre-order. Their bytes are built on several
        // threads; the files are put in place in this order, and a failure leaves exactly the
        // files before it written.
        std::vector<MenuFileJob> jobs;
        jobs.push_back({mainPath, [this, mainPath] { return BuildMenuFile(nullptr, mainPath, false); }});
        const fs::path folder = mainPath.parent_path();
        m_tree.ForEachPreOrder([&](MenuItem& item) {
            if (item.IsRoot() || !item.HasChildren() || item.Depth() - 1 >= m_maxLevel) {
                return;
            }
            const fs::path path =
                folder / NativePathFromCp1252(m_subMenuFileBase + recordOf(item).LinkID + m_subMenuExt);
            const MenuItem* open = &item;
            jobs.push_back({path, [this, open, path] { return BuildMenuFile(open, path, false); }});
        });
        WriteMenuFiles(jobs, 0, [this](const fs::path& file) { m_host.FileWritten(file); });
    } catch (const GenerationError& failure) {
        m_host.ShowMessage(failure.what());
    }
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
    // Pre-order: a parent has its number before its children take it as their prefix.
    m_tree.ForEachPreOrder([](MenuItem& item) {
        if (item.IsRoot() || item.Data() == nullptr) {
            return;
        }
        const std::string position = std::to_string(item.Position() + 1);
        const MenuItem& parent = *item.Parent();
        item.Data()->LinkID = parent.IsRoot() ? "child" + position : recordOf(parent).LinkID + "," + position;
    });
}

void ThwHTML::SplitFirstLetter(std::string_view text, std::string& first, std::string& rest) {
    first = std::string(text.substr(0, 1));
    rest = std::string(text.substr(text.empty() ? 0 : 1));
}

void ThwHTML::WriteMenuFile(const MenuItem* open, const fs::path& path, bool allInOne) {
    WriteMenuFileAtomically(path, BuildMenuFile(open, path, allInOne));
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
        EmitItem(child, entry, kOpenKind, true, href, buffer);
        EmitItems(open, child, false, buffer, LevelFor(depth + 1));
        AppendSnippet(entry.Prefix + "_SubMenuEnd.txt", buffer);
    } else {
        EmitItem(child, entry, kParentKind, true, m_subMenuFileBase + recordOf(child).LinkID + m_subMenuExt,
                 buffer);
    }
}

void ThwHTML::EmitItem(const MenuItem& item, const TLevelItem& entry, const std::string& kind, bool useHref,
                       const std::string& href, LineBuffer& buffer) {
    const std::vector<std::string>* remembered =
        m_memo ? m_memo->FindItem(item, kindOf(kind), useHref, href) : nullptr;
    if (remembered != nullptr) {
        buffer.AppendShared(*remembered);
        return;
    }
    const std::vector<std::string>& snippet = m_snippets->Lines(entry.Prefix + "_" + kind + ".txt");
    if (!snippet.empty()) {
        buffer.AppendPending(item, snippet, useHref, href);
    }
}

std::vector<std::string> ThwHTML::SubstituteItem(const MenuItem& item, const TLevelItem& entry,
                                                 const std::string& kind, bool useHref,
                                                 const std::string& href) const {
    return SubstituteItemLines(item, m_snippets->Lines(entry.Prefix + "_" + kind + ".txt"), useHref, href);
}

std::vector<std::string> ThwHTML::SubstituteItemLines(const MenuItem& item,
                                                      const std::vector<std::string>& snippet, bool useHref,
                                                      const std::string& href) const {
    std::vector<std::string> lines = snippet;
    if (lines.empty()) {
        return lines;
    }
    const TMTItem& record = recordOf(item);
    std::string first;
    std::string rest;
    SplitFirstLetter(item.Caption(), first, rest);
    const std::vector<Substitution> steps{
        {"$LinkIDHref$", useHref ? href : record.Link.str()},
        {"$LinkTarget$", record.Target.str()},
        {"$Link$", record.Link.str()},
        {"$Linkname$", std::string(item.Caption())},
        {"$LinkID$", record.LinkID.str()},
        {"$FirstLetter$", first},
        {"$RestLetter$", rest},
    };
    ApplySubstitutions(lines, steps);
    return lines;
}

void ThwHTML::RememberSubstitutions(bool allInOne, const std::vector<std::string>& snippetNames) {
    auto memo = std::make_shared<GenerationMemo>();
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
    m_tree.ForEachPreOrder([&](MenuItem& item) {
        if (item.IsRoot() || allInOne) {
            return; // an all-in-one set writes a single file
        }
        const MenuItem& parent = *item.Parent();
        const int depth = parent.Depth(); // the item's menu depth
        if (depth > m_maxLevel || !appearsInSeveralFiles(parent, depth)) {
            return;
        }
        const TLevelItem& entry = LevelFor(depth);
        if (!item.HasChildren() || depth >= m_maxLevel) {
            remember(item, entry, kMenuPointKind, false, {});
        } else if (allInOne) {
            remember(item, entry, kOpenKind, false, {});
        } else {
            remember(item, entry, kOpenKind, true,
                     parent.IsRoot() ? m_mainFileName
                                     : m_subMenuFileBase + recordOf(parent).LinkID + m_subMenuExt);
            remember(item, entry, kParentKind, true,
                     m_subMenuFileBase + recordOf(item).LinkID + m_subMenuExt);
        }
    });

    // A line's file-wide substitution is the same in every file unless "$CurrentFilename$" stands
    // in it after the steps before that one: the steps after it do not depend on the file.
    const std::vector<Substitution> steps = globalSteps(*this, m_mainFileName, {});
    const auto fileStep = static_cast<std::ptrdiff_t>(kCurrentFileStep);
    const std::vector<Substitution> before(steps.begin(), steps.begin() + fileStep);
    const std::vector<Substitution> after(steps.begin() + fileStep + 1, steps.end());
    const auto rememberGlobal = [&](const std::string& line) {
        if (!MayChange(line) || memo->FindGlobal(&line) != nullptr) {
            return;
        }
        std::vector<std::string> result{line};
        ApplySubstitutions(result, before);
        if (LowerAscii(result.front()).find("$currentfilename$") != std::string::npos) {
            return;
        }
        ApplySubstitutions(result, after);
        memo->RememberGlobal(&line, std::move(result.front()));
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

void ThwHTML::FinishLines(LineBuffer& buffer, const std::string& current) {
    // Worth threads only for the lines of a large file; a generation builds its smaller files on
    // several threads already.
    constexpr std::size_t kLinesPerThread = 16384;
    const unsigned threads = ThreadsFor(buffer.Size(), kLinesPerThread);

    const std::vector<PendingItem>& pending = buffer.Pending();
    const RangeWork substituteItems = [&](std::size_t begin, std::size_t end) {
        for (std::size_t index = begin; index < end; ++index) {
            const PendingItem& item = pending[index];
            std::vector<std::string> lines =
                SubstituteItemLines(*item.item, *item.snippet, item.useHref, item.href);
            for (std::size_t line = 0; line < lines.size(); ++line) {
                buffer.SetOwned(item.firstLine + line, std::move(lines[line]));
            }
        }
    };
    RunPhasesInParallel(pending.size(), threads, std::span(&substituteItems, 1));

    const std::vector<Substitution> steps = globalSteps(*this, m_mainFileName, current);
    const RangeWork replaceGlobals = [&](std::size_t begin, std::size_t end) {
        std::vector<std::string> one(1);
        for (std::size_t index = begin; index < end; ++index) {
            if (!MayChange(buffer.Text(index))) {
                continue;
            }
            const std::string* shared = buffer.Shared(index);
            if (const std::string* remembered =
                    shared != nullptr && m_memo ? m_memo->FindGlobal(shared) : nullptr) {
                buffer.SetShared(index, *remembered);
                continue;
            }
            one.front() = buffer.Text(index);
            ApplySubstitutions(one, steps);
            buffer.SetOwned(index, std::move(one.front()));
        }
    };
    RunPhasesInParallel(buffer.Size(), threads, std::span(&replaceGlobals, 1));
}
