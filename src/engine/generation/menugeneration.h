// One generation of the menu files: everything one run needs (the loaded set's snippets, the
// files' names, what the run works out once for all its files) and the steps that build each
// file's lines. The document's operation Generate makes one per run.
#pragma once

#include "generationmemo.h"
#include "menufilenames.h"
#include "outputencoding.h"
#include "substitution.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class Host;
class LineBuffer;
class MenuFileSink;
class MenuItem;
class MenuTree;
class SnippetCache;
class ThwHTML;
struct TLevelItem;

// How a run comes by the items' link IDs.
enum class LinkIdUse {
    // Gives the items their link IDs (ThwHTML::AssignLinkIDs) and uses them: a generation that
    // writes the files the project names.
    Assign,
    // Works out the same IDs for the run alone and leaves the items' records as they are: a
    // generation into memory that must not change the document.
    OfTheRun,
};

class MenuGeneration {
public:
    // A run into memory may name its main file itself (mainFileWhenUnnamed, Windows-1252) for a
    // document that names none; without that name such a run stops with a message.
    explicit MenuGeneration(ThwHTML& document, LinkIdUse linkIds = LinkIdUse::Assign,
                            std::string mainFileWhenUnnamed = {});
    ~MenuGeneration();
    MenuGeneration(const MenuGeneration&) = delete;
    MenuGeneration& operator=(const MenuGeneration&) = delete;

    // Checks the settings, gives the items their LinkIDs (or works out its own), loads the chosen template
    // set and hands the files to sink: only those it wants are built. False when the generation stopped; the
    // reason has been shown through the document's host. Runs once per object.
    bool Run(MenuFileSink& sink);

    // How many parts the one large file of an all-in-one set was built of (built, not only
    // planned); 0 when it was built in one piece.
    std::size_t PartsBuilt() const { return m_partsBuilt.load(); }

private:
    // Hands the files to sink; throws GenerationError naming what failed.
    void putFiles(MenuFileSink& sink);
    // The threads on which the one large file is built in parts, or 0 when it is built in one.
    unsigned partThreads() const;

    // --- building a file's lines (menugeneration.cpp) ---
    std::string buildFile(const MenuItem* open, const std::filesystem::path& path);
    // Part index of the one large file: 0 the header, count + 1 the footer, and in between each
    // top item with all below it and the separator after it.
    std::string buildPart(std::size_t index, std::size_t count, const std::string& current);
    // The children of parent with the separators between them. open is the item whose sub-menu
    // the file shows open, or null.
    void emitItems(const MenuItem* open, const MenuItem& parent, LineBuffer& buffer, const TLevelItem& entry);
    // The child at position of parent (whose children stand at menu depth depth) with what belongs
    // below it, as emitItems writes it.
    void emitChild(const MenuItem* open, const MenuItem& parent, int depth, int position, LineBuffer& buffer,
                   const TLevelItem& entry);
    // current marks the item whose sub-menu file is being written.
    void emitItem(const MenuItem& item, const TLevelItem& entry, GenerationMemo::Kind kind, bool useHref,
                  const std::string& href, LineBuffer& buffer, bool current = false);
    void appendSnippet(const std::string& name, LineBuffer& buffer);
    const std::vector<std::string>& itemSnippet(const TLevelItem& entry, GenerationMemo::Kind kind) const;
    // The href of an open item: the file in which it is closed again, its parent's.
    std::string openHref(const MenuItem& parent) const;

    // --- substitution (menugeneration_lines.cpp) ---
    // Substitutes the buffer's pending items, and the file-wide placeholders of every line
    // (current is the name of the file being built), on several threads for a large file unless
    // oneThread.
    void finishLines(LineBuffer& buffer, const std::string& current, bool oneThread = false) const;
    // The snippet's lines with the item placeholders replaced, through the snippet as the run's
    // memory has prepared it, appended to text one after another (the end of each appended to
    // ends, as PreparedSnippet::SubstituteInto does).
    void substituteItem(const MenuItem& item, const std::vector<std::string>& snippet, bool useHref,
                        const std::string& href, bool current, std::string& text,
                        std::vector<std::size_t>& ends) const;
    // The same for an item that no file shows as the current one, each line a string of its own.
    std::vector<std::string> substituteItemLines(const MenuItem& item,
                                                 const std::vector<std::string>& snippet, bool useHref,
                                                 const std::string& href) const;

    // --- worked out once per run (menugeneration_memo.cpp) ---
    // The item snippets prepared, and when several files are made (not fewFiles), the items that
    // several of them show; then the file-wide substitution of the lines that come out the same
    // in every file.
    void rememberSubstitutions(bool fewFiles);

    ThwHTML& m_document;
    const MenuTree& m_tree;
    Host& m_host;
    LinkIdUse m_linkIds;
    std::string m_mainFileWhenUnnamed;
    bool m_allInOne = false;
    std::int32_t m_maxLevel = 0;
    OutputEncoding m_encoding = OutputEncoding::Windows1252;
    MenuFileNames m_names;
    // The file-wide steps (filewidesteps.h), with "$CurrentFilename$" still empty; those before
    // and after it prepared once for every file.
    std::vector<Substitution> m_fileWideSteps;
    std::unique_ptr<PreparedSubstitutions> m_beforeFileSteps;
    std::unique_ptr<PreparedSubstitutions> m_afterFileSteps;
    // Every snippet the run can use: the header, the footer and the five of each level.
    std::vector<std::string> m_snippetNames;
    std::unique_ptr<SnippetCache> m_snippets;
    // Whether the set's snippets use any placeholder of setplaceholders.h.
    bool m_usesSetPlaceholders = false;
    std::unique_ptr<GenerationMemo> m_memo;
    std::atomic<std::size_t> m_partsBuilt{0};
};

// Test hook: false makes the one large file of an all-in-one set always be built in one piece,
// for comparing it with the file built in parts.
void SetLargeFilePartsForTesting(bool enabled);
