// One generation of the menu files: the run's checks and snippets, the files handed to the sink,
// and the lines of each file laid out from the tree.
#include "menugeneration.h"

#include "filewidesteps.h"
#include "generationerror.h"
#include "host.h"
#include "hwhtml.h"
#include "linebuffer.h"
#include "menufilesink.h"
#include "nativepath.h"
#include "nulcheck.h"
#include "parallelphases.h"
#include "setplaceholders.h"
#include "snippetcache.h"

#include <algorithm>
#include <array>
#include <utility>

namespace fs = std::filesystem;

namespace {

std::atomic<bool> largeFilePartsEnabled{true};

const std::array<std::string, 3> kKindNames{"MenuPoint", "MPOpen", "MPParent"};

std::string snippetName(const TLevelItem& entry, GenerationMemo::Kind kind) {
    return entry.Prefix + "_" + kKindNames[kind] + ".txt";
}

} // namespace

void SetLargeFilePartsForTesting(bool enabled) {
    largeFilePartsEnabled = enabled;
}

MenuGeneration::MenuGeneration(ThwHTML& document, LinkIdUse linkIds, std::string mainFileWhenUnnamed)
    : m_document(document)
    , m_tree(document.Tree())
    , m_host(document.GetHost())
    , m_linkIds(linkIds)
    , m_mainFileWhenUnnamed(std::move(mainFileWhenUnnamed)) {}

MenuGeneration::~MenuGeneration() = default;

bool MenuGeneration::Run(MenuFileSink& sink) {
    std::string filename = m_document.GetSetting(ThwHTML::kSettingFilename);
    if (filename.empty()) {
        filename = m_mainFileWhenUnnamed;
    }
    if (filename.empty()) {
        m_host.Show(Message(MessageId::GenerationNoFileName));
        return false;
    }
    if (m_linkIds == LinkIdUse::Assign) {
        m_document.AssignLinkIDs();
    }
    if (!m_document.LoadTemplateSet()) {
        return false;
    }
    if (const std::optional<Message> message = NulInMenuMessage(m_tree, m_document.MaxLevel())) {
        m_host.Show(*message);
        return false;
    }
    m_allInOne = m_document.AllInOne();
    m_maxLevel = m_document.MaxLevel();
    m_encoding = m_document.GetOutputEncoding();
    const std::string fileExt = m_document.GetSetting(ThwHTML::kSettingFileExt);
    m_names = MenuFileNames::For(filename, fileExt);
    m_names.linkIdsOfTheRun = m_linkIds == LinkIdUse::OfTheRun;
    if (m_allInOne) {
        m_names.subMenuExt.clear(); // a single file: no sub-menu files, whatever "fileext" says
    } else if (const std::optional<Message> message = UnplainFileExtensionMessage(fileExt)) {
        m_host.Show(*message);
        return false;
    }

    m_fileWideSteps = FileWideSteps(m_document, m_names.mainFile, {});

    m_snippetNames = {"Header.txt", "Footer.txt"};
    for (const TLevelItem& entry : m_document.Levels()) {
        for (const char* kind :
             {"_MenuPoint.txt", "_MPOpen.txt", "_MPParent.txt", "_SubMenuEnd.txt", "_Separator.txt"}) {
            m_snippetNames.push_back(entry.Prefix + kind);
        }
    }
    m_snippets = std::make_unique<SnippetCache>(m_document.TemplateDir(), m_snippetNames);
    for (const std::string& name : m_snippetNames) {
        try {
            for (const std::string& line : m_snippets->Lines(name)) {
                m_usesSetPlaceholders = m_usesSetPlaceholders || UsesSetPlaceholders(line);
            }
        } catch (const GenerationError&) {
            // Reported where a file first uses the snippet.
        }
    }
    try {
        putFiles(sink);
    } catch (const GenerationError& failure) {
        m_host.Show(FailureMessage(failure));
        return false;
    }
    return true;
}

void MenuGeneration::putFiles(MenuFileSink& sink) {
    // The main file, then the sub-menu files in pre-order, as far as the sink wants them.
    const fs::path mainPath = m_names.mainPath;
    std::vector<MenuFileJob> jobs;
    jobs.push_back({mainPath, [this, mainPath] { return buildFile(nullptr, mainPath); }});
    if (!m_allInOne) {
        const fs::path folder = mainPath.parent_path();
        m_tree.ForEachPreOrder([&](const MenuItem& item) {
            if (item.IsRoot() || !item.HasChildren() || item.Depth() - 1 >= m_maxLevel) {
                return;
            }
            const fs::path path = folder / NativePathFromCp1252(m_names.SubMenuFile(item));
            const MenuItem* open = &item;
            jobs.push_back({path, [this, open, path] { return buildFile(open, path); }, open});
        });
    }
    std::erase_if(jobs, [&sink](const MenuFileJob& job) { return !sink.Wants(job); });
    // Items are worth substituting ahead only for the files of several of them.
    rememberSubstitutions(m_allInOne || jobs.size() <= 1);
    if (const unsigned threads = m_allInOne && !jobs.empty() ? partThreads() : 0; threads > 0) {
        // The one large file of an all-in-one set is built in parts, one top item each, so that
        // laying out its lines uses every core this process may run on: the parts hold nothing
        // but their own lines, and the one file is the whole generation.
        const std::string current = Cp1252FileName(mainPath);
        const auto count = static_cast<std::size_t>(m_tree.Root().ChildCount());
        sink.PutInParts({jobs.front(), count + 2, threads, [this, count, current](std::size_t index) {
                             return buildPart(index, count, current);
                         }});
        return;
    }
    // A file system sink builds the bytes on several threads and puts the files in place in this
    // order; a failure leaves exactly the files before it written.
    sink.Put(jobs);
}

unsigned MenuGeneration::partThreads() const {
    constexpr std::size_t kItemsPerThread = 16384;
    constexpr unsigned kMostThreads = 64;
    const unsigned threads =
        ThreadsFor(static_cast<std::size_t>(m_tree.Count()), kItemsPerThread, kMostThreads);
    // Worth parts on one thread too: a part at a time is in memory instead of the whole file.
    const bool worthParts = static_cast<std::size_t>(m_tree.Count()) >= 2 * kItemsPerThread &&
                            static_cast<unsigned>(m_tree.Root().ChildCount()) >= std::max(threads, 2U);
    return worthParts && largeFilePartsEnabled ? threads : 0;
}

std::string MenuGeneration::buildFile(const MenuItem* open, const fs::path& path) {
    LineBuffer buffer;
    appendSnippet("Header.txt", buffer);
    emitItems(open, m_tree.Root(), buffer, m_document.LevelFor(0));
    appendSnippet("Footer.txt", buffer);
    finishLines(buffer, Cp1252FileName(path));
    return buffer.Join();
}

std::string MenuGeneration::buildPart(std::size_t index, std::size_t count, const std::string& current) {
    // Every step of a line's substitution works within the line, so the parts' lines come out as
    // those of the whole file would.
    m_partsBuilt.fetch_add(1);
    LineBuffer part;
    if (index == 0) {
        appendSnippet("Header.txt", part);
    } else if (index == count + 1) {
        appendSnippet("Footer.txt", part);
    } else {
        const TLevelItem& entry = m_document.LevelFor(0);
        emitChild(nullptr, m_tree.Root(), 0, static_cast<int>(index - 1), part, entry);
        if (index < count) {
            appendSnippet(entry.Prefix + "_Separator.txt", part);
        }
    }
    finishLines(part, current, true);
    return part.Join();
}

void MenuGeneration::emitItems(const MenuItem* open, const MenuItem& parent, LineBuffer& buffer,
                               const TLevelItem& entry) {
    const std::string separator = entry.Prefix + "_Separator.txt";
    // The children's menu depth: the top menu, at tree depth 1, is menu depth 0.
    const int depth = parent.Depth();
    const int count = parent.ChildCount();
    for (int position = 0; position < count; ++position) {
        emitChild(open, parent, depth, position, buffer, entry);
        if (position + 1 < count) {
            appendSnippet(separator, buffer);
        }
    }
}

void MenuGeneration::emitChild(const MenuItem* open, const MenuItem& parent, int depth, int position,
                               LineBuffer& buffer, const TLevelItem& entry) {
    const MenuItem& child = *parent.Child(position);
    if (!child.HasChildren() || depth >= m_maxLevel) {
        emitItem(child, entry, GenerationMemo::MenuPoint, false, {}, buffer);
    } else if (m_allInOne) {
        emitItem(child, entry, GenerationMemo::Open, false, {}, buffer);
        emitItems(open, child, buffer, m_document.LevelFor(depth + 1));
        appendSnippet(entry.Prefix + "_SubMenuEnd.txt", buffer);
    } else if (open != nullptr && (open == &child || child.IsAncestorOf(open))) {
        emitItem(child, entry, GenerationMemo::Open, true, openHref(parent), buffer, open == &child);
        emitItems(open, child, buffer, m_document.LevelFor(depth + 1));
        appendSnippet(entry.Prefix + "_SubMenuEnd.txt", buffer);
    } else {
        emitItem(child, entry, GenerationMemo::Parent, true, m_names.SubMenuFile(child), buffer);
    }
}

std::string MenuGeneration::openHref(const MenuItem& parent) const {
    return parent.IsRoot() ? m_names.mainFile : m_names.SubMenuFile(parent);
}

void MenuGeneration::emitItem(const MenuItem& item, const TLevelItem& entry, GenerationMemo::Kind kind,
                              bool useHref, const std::string& href, LineBuffer& buffer, bool current) {
    // The entry of the file being written differs there from what every other file shows of it.
    if (const std::vector<std::string>* remembered =
            current ? nullptr : m_memo->FindItem(item, kind, useHref, href)) {
        buffer.AppendShared(*remembered);
        return;
    }
    const std::vector<std::string>& snippet = itemSnippet(entry, kind);
    if (!snippet.empty()) {
        buffer.AppendPending(item, snippet, useHref, href, current);
    }
}

const std::vector<std::string>& MenuGeneration::itemSnippet(const TLevelItem& entry,
                                                            GenerationMemo::Kind kind) const {
    const std::vector<std::string>* known = m_memo->FindSnippet(&entry, kind);
    return known != nullptr ? *known : m_snippets->Lines(snippetName(entry, kind));
}

void MenuGeneration::appendSnippet(const std::string& name, LineBuffer& buffer) {
    buffer.AppendShared(m_snippets->Lines(name));
}
