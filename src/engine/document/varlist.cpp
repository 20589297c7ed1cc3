// The variable list: entries in the user's order, lookups without regard to case, declarations.
#include "varlist.h"

#include "cstring.h"

#include <algorithm>

// Keeps the entries in a vector whose order is the user's, and beside it a map from lower-cased
// name to first position that answers lookups. Changes to entries are bracketed or followed by
// observer calls, while the hook runs only when entries are added or removed. Appending extends
// the map; inserting elsewhere, removing, renaming and moving mark it stale, and the next lookup
// rebuilds it. Applying a declaration text builds on these same operations, so observers and hook
// hear of it as of single edits.
TParseList::TParseList(ChangeHook onAddOrRemove)
    : m_onAddOrRemove(std::move(onAddOrRemove)) {}

TParseList::~TParseList() {
    // Moved into a local first, so the loop does not depend on m_observers while callbacks run.
    const std::vector<VarListObserver*> observers = std::move(m_observers);
    for (auto* observer : observers) {
        observer->ListDestroyed();
    }
}

void TParseList::Add(std::string name, std::string value, bool declared) {
    Insert(Count(), std::move(name), std::move(value), declared);
}

void TParseList::Insert(int position, std::string name, std::string value, bool declared) {
    // Out-of-range positions are pulled to the nearest end, and observers are told the clamped
    // one.
    position = std::clamp(position, 0, Count());
    for (auto* observer : m_observers) {
        observer->BeforeInsert(position);
    }
    m_entries.insert(m_entries.begin() + position,
                     VarEntry{std::move(name), TVarListData{declared, std::move(value)}});
    // Count() already includes the new entry here, so this holds only for an append. Anywhere else
    // the later entries have shifted by one and their indexed positions are stale.
    if (position == Count() - 1) {
        indexAppended(position);
    } else {
        dropIndex();
    }
    for (auto* observer : m_observers) {
        observer->AfterInsert(position);
    }
    notifyAddOrRemove();
}

void TParseList::Remove(int position) {
    if (position < 0 || position >= Count()) {
        return;
    }
    for (auto* observer : m_observers) {
        observer->BeforeRemove(position);
    }
    m_entries.erase(m_entries.begin() + position);
    // Needed even for the last entry, whose name may still be in the index.
    dropIndex();
    for (auto* observer : m_observers) {
        observer->AfterRemove(position);
    }
    notifyAddOrRemove();
}

void TParseList::Clear() {
    if (m_entries.empty()) {
        return;
    }
    for (auto* observer : m_observers) {
        observer->BeforeClear();
    }
    const std::size_t removed = m_entries.size();
    m_entries.clear();
    m_firstPositionByName.clear();
    // An empty map is the right index for an empty list, so even a previously dropped index is
    // valid again.
    m_indexValid = true;
    for (auto* observer : m_observers) {
        observer->AfterClear();
    }
    // The hook runs once per removed entry, as with single removals: clearing three entries calls
    // it three times.
    for (std::size_t i = 0; i < removed; ++i) {
        notifyAddOrRemove();
    }
}

void TParseList::GetItem(int index, std::string& name, std::string& value) const {
    const VarEntry& entry = Entry(index);
    name = entry.Name;
    value = entry.Data.Value;
}

bool TParseList::IndexOfName(std::string_view name, int& index) const {
    buildIndexIfDropped();
    // Folding A-Z alone is the same equality as SameTextAscii.
    const auto found = m_firstPositionByName.find(LowerAscii(name));
    if (found == m_firstPositionByName.end()) {
        index = -1;
        return false;
    }
    index = found->second;
    return true;
}

void TParseList::indexAppended(int position) {
    if (!m_indexValid) {
        return;
    }
    try {
        // A name already held keeps its earlier, first position.
        m_firstPositionByName.try_emplace(LowerAscii(m_entries[static_cast<std::size_t>(position)].Name),
                                          position);
    } catch (...) {
        // The index only speeds lookups up: without memory for it the entry is still added, and
        // the next lookup builds the index again.
        dropIndex();
    }
}

void TParseList::buildIndexIfDropped() const {
    // Entries are walked from the front and try_emplace keeps what is there, so the first holder
    // of a name wins: "Foo", "bar", "foo" gives foo 0 and bar 1.
    if (m_indexValid) {
        return;
    }
    m_firstPositionByName.clear();
    m_firstPositionByName.reserve(m_entries.size());
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        m_firstPositionByName.try_emplace(LowerAscii(m_entries[i].Name), static_cast<int>(i));
    }
    // Set last, so an exception during the build leaves the index marked as dropped.
    m_indexValid = true;
}

std::string TParseList::UniqueName(const std::string& base) const {
    int index = 0;
    if (!IndexOfName(base, index)) {
        return base;
    }
    // With "X" and "x2" in the list, base "X" yields "X3", since lookups ignore case.
    for (unsigned long number = 2;; ++number) {
        std::string candidate = base + std::to_string(number);
        if (!IndexOfName(candidate, index)) {
            return candidate;
        }
    }
}

void TParseList::ApplyVarList(const std::string& declarationText) {
    TStringArray pieces;
    SplitString(TrimBlanks(declarationText), ',', pieces);
    // All marks are cleared first, so names absent from the new text end up undeclared but keep
    // their entry and value.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        SetDeclared(static_cast<int>(i), false);
    }
    buildIndexIfDropped();
    // Room for every name at once: growing the index step by step rehashes it many times over.
    m_firstPositionByName.reserve(m_entries.size() + pieces.size());
    for (const std::string& piece : pieces) {
        const std::string name = TrimUpTo('$', TrimBlanks(piece));
        if (name.empty()) {
            continue;
        }
        int index = 0;
        // A name repeated in the text finds the entry added for its first occurrence, so it is not
        // added twice. Add appends, which keeps the index usable from piece to piece.
        if (IndexOfName(name, index)) {
            SetDeclared(index, true);
        } else {
            Add(name, std::string(), true);
        }
    }
}

std::string TParseList::FirstLine(const std::string& text) {
    // Only the CR LF pair ends the line; a lone CR or LF stays in the result.
    const std::size_t lineBreak = text.find("\r\n");
    return lineBreak == std::string::npos ? text : text.substr(0, lineBreak);
}

std::string TParseList::DisplayText(int index) const {
    const std::string& value = Entry(index).Data.Value;
    return value.empty() ? std::string("(Leer)") : FirstLine(value);
}

void TParseList::SetName(int index, std::string name) {
    // at() throws for an index outside the list, before anything has changed or been announced.
    m_entries.at(static_cast<std::size_t>(index)).Name = std::move(name);
    dropIndex();
    for (auto* observer : m_observers) {
        observer->EntryChanged(index);
    }
}

void TParseList::SetValue(int index, std::string value) {
    m_entries.at(static_cast<std::size_t>(index)).Data.Value = std::move(value);
    for (auto* observer : m_observers) {
        observer->EntryChanged(index);
    }
}

void TParseList::SetDeclared(int index, bool declared) {
    auto& entry = m_entries.at(static_cast<std::size_t>(index));
    if (entry.Data.Declared == declared) {
        return;
    }
    entry.Data.Declared = declared;
    for (auto* observer : m_observers) {
        observer->EntryChanged(index);
    }
}

bool TParseList::Move(int from, int to) {
    if (from < 0 || from >= Count() || to < 0) {
        return false;
    }
    to = std::min(to, Count());
    // The gaps just before and just after the entry both leave it in place, so observers hear
    // nothing; Qt's beginMoveRows refuses such moves too.
    if (to == from || to == from + 1) {
        return false;
    }
    for (auto* observer : m_observers) {
        observer->BeforeMove(from, to);
    }
    VarEntry moving = std::move(m_entries[static_cast<std::size_t>(from)]);
    m_entries.erase(m_entries.begin() + from);
    // to counts the entries before the move; a later position has lost the moved entry before it.
    const int insertAt = to > from ? to - 1 : to;
    // With A B C D, from 1 and to 3, erasing B leaves A C D and insertAt 2 gives A C B D.
    m_entries.insert(m_entries.begin() + insertAt, std::move(moving));
    dropIndex();
    for (auto* observer : m_observers) {
        observer->AfterMove(from, to);
    }
    return true;
}

void TParseList::AddObserver(VarListObserver* observer) {
    // Null and already registered observers are ignored, so each is told once per change.
    if (observer != nullptr &&
        std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end()) {
        m_observers.push_back(observer);
    }
}

void TParseList::RemoveObserver(VarListObserver* observer) {
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

void TParseList::notifyAddOrRemove() {
    if (m_onAddOrRemove) {
        m_onAddOrRemove();
    }
}
