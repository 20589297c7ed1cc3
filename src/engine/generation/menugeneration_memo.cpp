// What one generation works out before any file is built: the item snippets prepared, the items
// that several files show, and the file-wide substitution of the lines that every file shares.
#include "menugeneration.h"

#include "cstring.h"
#include "filewidesteps.h"
#include "generationerror.h"
#include "hwhtml.h"
#include "itemplaceholders.h"
#include "setplaceholders.h"
#include "snippetcache.h"

#include <unordered_map>

void MenuGeneration::rememberSubstitutions(bool fewFiles) {
    m_memo = std::make_unique<GenerationMemo>();
    GenerationMemo& memo = *m_memo;
    // The item snippets are prepared first: the items remembered below use them already.
    // The set's own placeholders, where it uses them, are replaced before the classic ones.
    std::vector<std::string_view> searches;
    if (m_usesSetPlaceholders) {
        searches.assign(SetItemSearches().begin(), SetItemSearches().end());
    }
    for (const ItemPlaceholder& placeholder : kItemPlaceholders) {
        searches.push_back(placeholder.search);
    }
    for (const TLevelItem& entry : m_document.Levels()) {
        for (const GenerationMemo::Kind kind :
             {GenerationMemo::MenuPoint, GenerationMemo::Open, GenerationMemo::Parent}) {
            try {
                const std::vector<std::string>& snippet = itemSnippet(entry, kind);
                memo.Prepare(snippet, searches, m_usesSetPlaceholders);
                memo.RememberSnippet(&entry, kind, snippet);
            } catch (const GenerationError&) {
                // Reported where a file first uses the snippet.
            }
        }
    }
    const auto remember = [&](const MenuItem& item, const TLevelItem& entry, GenerationMemo::Kind kind,
                              bool useHref, const std::string& href) {
        try {
            memo.RememberItem(
                item, kind,
                {useHref, href, substituteItemLines(item, itemSnippet(entry, kind), useHref, href)});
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
    const auto rememberItems = [&](const MenuItem& item) {
        if (item.IsRoot()) {
            return;
        }
        const MenuItem& parent = *item.Parent();
        const int depth = parent.Depth(); // the item's menu depth
        if (depth > m_maxLevel || !appearsInSeveralFiles(parent, depth)) {
            return;
        }
        const TLevelItem& entry = m_document.LevelFor(depth);
        if (!item.HasChildren() || depth >= m_maxLevel) {
            remember(item, entry, GenerationMemo::MenuPoint, false, {});
        } else {
            remember(item, entry, GenerationMemo::Open, true, openHref(parent));
            remember(item, entry, GenerationMemo::Parent, true, m_names.SubMenuFile(item));
        }
    };
    // An all-in-one set writes a single file, in which every item appears once.
    if (!fewFiles) {
        m_tree.ForEachPreOrder(rememberItems);
    }

    // A line's file-wide substitution is the same in every file unless "$CurrentFilename$" stands
    // in it after the steps before that one: the steps after it do not depend on the file.
    // The steps are prepared once here for every file: those before "$CurrentFilename$" and
    // those after it.
    const std::vector<Substitution>& steps = m_fileWideSteps;
    const auto fileStep = static_cast<std::ptrdiff_t>(CurrentFileStep());
    m_beforeFileSteps = std::make_unique<PreparedSubstitutions>(
        std::vector<Substitution>(steps.begin(), steps.begin() + fileStep));
    m_afterFileSteps = std::make_unique<PreparedSubstitutions>(
        std::vector<Substitution>(steps.begin() + fileStep + 1, steps.end()));
    const PreparedSubstitutions& before = *m_beforeFileSteps;
    const PreparedSubstitutions& after = *m_afterFileSteps;
    const auto rememberGlobal = [&](const std::string& line) {
        if (!MayChange(line) || memo.FindGlobal(line) != nullptr) {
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
        memo.RememberGlobal(line, std::move(result));
    };
    for (const std::string& name : m_snippetNames) {
        try {
            for (const std::string& line : m_snippets->Lines(name)) {
                rememberGlobal(line);
            }
        } catch (const GenerationError&) {
            // Reported where a file first uses the snippet.
        }
    }
    memo.ForEachItemLine(rememberGlobal);
}
