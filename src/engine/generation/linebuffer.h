// The lines of one output file while it is built. Most lines are texts that stay unchanged while
// the generation runs (snippet lines, items with their placeholders replaced); the buffer refers
// to those instead of copying them, and keeps only the lines it makes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

class MenuItem;

// An item whose snippet is substituted only once the file's lines are all in place, so that the
// items of a large file can be substituted on several threads.
struct PendingItem {
    const MenuItem* item;
    const std::vector<std::string>* snippet; // the snippet's lines, with the item placeholders
    bool useHref;
    std::size_t hrefBegin; // the href's place among the buffer's hrefs (see Href)
    std::size_t hrefSize;
    std::size_t firstLine; // where its lines stand in the buffer
    bool current;          // the item whose sub-menu file the buffer holds
};

class LineBuffer {
public:
    // Refers to the lines; they must stay unchanged as long as the buffer is used.
    void AppendShared(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            m_lines.push_back(&line);
        }
    }

    // Room for the item's lines, filled in by SetItemLines once they are substituted.
    void AppendPending(const MenuItem& item, const std::vector<std::string>& snippet, bool useHref,
                       const std::string& href, bool current = false) {
        m_pending.push_back({&item, &snippet, useHref, m_hrefs.size(), href.size(), m_lines.size(), current});
        m_hrefs += href;
        m_lines.resize(m_lines.size() + snippet.size(), &kNoText);
    }
    const std::vector<PendingItem>& Pending() const { return m_pending; }
    std::string Href(const PendingItem& pending) const {
        return m_hrefs.substr(pending.hrefBegin, pending.hrefSize);
    }
    // Makes the room in which SetItemLines keeps the pending items' lines; after it, items may be
    // set on several threads at once, each item on one.
    void PrepareItemLines() { m_itemLines.resize(m_pending.size()); }
    // The substituted lines of the pending item at index, as many as its snippet has.
    void SetItemLines(std::size_t index, std::vector<std::string> lines) {
        std::vector<std::string>& kept = m_itemLines[index] = std::move(lines);
        const PendingItem& item = m_pending[index];
        const std::size_t count = std::min(kept.size(), item.snippet->size());
        for (std::size_t line = 0; line < count; ++line) {
            m_lines[item.firstLine + line] = &kept[line];
        }
    }

    std::size_t Size() const { return m_lines.size(); }
    const std::string& Text(std::size_t index) const { return *m_lines[index]; }
    // The line at index now reads text, which must stay unchanged as long as the buffer is used.
    // Lines at different indices may be set on different threads.
    void SetText(std::size_t index, const std::string& text) { m_lines[index] = &text; }
    // Takes over lines that SetText made the buffer read; may be called on several threads at once.
    void Keep(std::deque<std::string> lines) {
        const std::lock_guard lock(m_keptLock);
        m_kept.push_back(std::move(lines)); // a deque's elements stay where they are when it moves
    }

    // Every line followed by CR LF, the bytes unchanged.
    std::string Join() const {
        std::string bytes(JoinedSize(), '\0');
        JoinInto(bytes.data());
        return bytes;
    }
    std::size_t JoinedSize() const {
        std::size_t size = 0;
        for (const std::string* text : m_lines) {
            size += text->size() + 2;
        }
        return size;
    }
    // Writes the JoinedSize() bytes of Join at out.
    void JoinInto(char* out) const {
        for (const std::string* text : m_lines) {
            out = std::copy(text->begin(), text->end(), out);
            *out++ = '\r';
            *out++ = '\n';
        }
    }

private:
    static inline const std::string kNoText;
    // Each line as the address of its text: a line of a snippet or of the generation's memory, one
    // of a pending item's substituted lines, or one kept from a later step. A large file holds
    // millions of lines, so a line takes no more than a pointer.
    std::vector<const std::string*> m_lines;
    std::vector<PendingItem> m_pending;
    std::string m_hrefs; // the pending items' hrefs one after another, kept apart so that the
                         // list of pending items stays small as it grows
    std::vector<std::vector<std::string>> m_itemLines;
    std::mutex m_keptLock;
    std::vector<std::deque<std::string>> m_kept;
};
