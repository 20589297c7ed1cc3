// The variable list: named texts that generation writes for "$Name$", own ones and those that the
// chosen template set declares.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ByteReader;
class ByteWriter;

struct TVarListData {
    bool Declared = false; // the current template set declares this name
    std::string Value;     // may hold CR LF line breaks
};

struct VarEntry {
    std::string Name; // without the "$" signs
    TVarListData Data;
};

// Told before and after every change, so that a view can follow the list.
class VarListObserver {
public:
    virtual ~VarListObserver() = default;
    virtual void BeforeInsert(int /*position*/) {}
    virtual void AfterInsert(int /*position*/) {}
    virtual void BeforeRemove(int /*position*/) {}
    virtual void AfterRemove(int /*position*/) {}
    // A move follows Qt's convention: to is the destination position before the move.
    virtual void BeforeMove(int /*from*/, int /*to*/) {}
    virtual void AfterMove(int /*from*/, int /*to*/) {}
    // Name, value or declared mark of one entry changed.
    virtual void EntryChanged(int /*position*/) {}
    virtual void BeforeClear() {}
    virtual void AfterClear() {}
    // The list is being destroyed: the observer must not touch it (nor unregister) afterwards.
    virtual void ListDestroyed() {}
};

class TParseList {
public:
    // Called for every entry added to or removed from the list, whoever adds or removes it; the
    // document marks itself modified there. Changing a name, value or mark does not call it.
    using ChangeHook = std::function<void()>;

    explicit TParseList(ChangeHook onAddOrRemove = {});
    // Tells the observers that the list is gone.
    ~TParseList();
    TParseList(const TParseList&) = delete;
    TParseList& operator=(const TParseList&) = delete;

    void Add(std::string name, std::string value, bool declared);
    void Insert(int position, std::string name, std::string value, bool declared);
    void Remove(int position);
    void Clear();
    int Count() const { return static_cast<int>(m_entries.size()); }
    void GetItem(int index, std::string& name, std::string& value) const;
    const VarEntry& Entry(int index) const { return m_entries.at(static_cast<std::size_t>(index)); }

    // The first entry whose name matches ignoring the case of A-Z; false and -1 when absent.
    // Constant time on average: a declaration of a million names must not cost a million scans.
    bool IndexOfName(std::string_view name, int& index) const;
    // base, or base followed by 2, 3, ... : the first name no entry has.
    std::string UniqueName(const std::string& base) const;
    // Marks the names of a declaration text ("$A$, B ,,$C$,") declared and adds the missing ones.
    void ApplyVarList(const std::string& declarationText);
    // The text up to the first CR LF pair, or the whole text.
    static std::string FirstLine(const std::string& text);
    // What the list shows in the column "Wert": the first line of the value, or "(Leer)".
    std::string DisplayText(int index) const;

    void SetName(int index, std::string name);
    void SetValue(int index, std::string value);
    void SetDeclared(int index, bool declared);
    // Moves the entry at from before the entry now at to (to the end when to >= Count).
    // Returns false when that changes nothing or an index is outside the list.
    bool Move(int from, int to);

    void AddObserver(VarListObserver* observer);
    void RemoveObserver(VarListObserver* observer);

    // --- project files (varlist_text.cpp, varlist_binary.cpp) ---
    // Adds an entry for every non-empty line "name¶value" of a text project's variables file.
    void LoadText(const std::string& fileBytes);
    // The bytes of the variables file.
    std::string SaveText() const;
    // The variables section of a binary project.
    void ReadBinary(ByteReader& file);
    // The variables section; format 2 (V1.0) flattens multi-line values.
    void WriteBinary(ByteWriter& file, int format) const;
    // --- end of project files ---

private:
    void notifyAddOrRemove();
    // Appending keeps the index; any other change of names or positions drops it, and the next
    // lookup builds it again in one pass.
    void indexAppended(int position);
    void dropIndex() { m_indexValid = false; }
    void buildIndexIfDropped() const;

    std::vector<VarEntry> m_entries;
    // The name with A-Z in lower case -> the first position holding it. Valid only while
    // m_indexValid; an empty list has a valid empty index.
    mutable std::unordered_map<std::string, int> m_firstPositionByName;
    mutable bool m_indexValid = true;
    ChangeHook m_onAddOrRemove;
    std::vector<VarListObserver*> m_observers;
};
