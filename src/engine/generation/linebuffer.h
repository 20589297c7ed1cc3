// The lines of one output file while it is built. Most lines are texts that stay unchanged while
// the generation runs (snippet lines, items with their placeholders replaced); the buffer refers
// to those instead of copying them, and keeps only the lines it makes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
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
            m_lines.emplace_back(line);
        }
        m_itemLine.resize(m_lines.size(), false);
    }

    // Room for the item's lines, filled in by SetItemLines once they are substituted.
    void AppendPending(const MenuItem& item, const std::vector<std::string>& snippet, bool useHref,
                       const std::string& href, bool current = false) {
        m_pending.push_back({&item, &snippet, useHref, m_hrefs.size(), href.size(), m_lines.size(), current});
        m_hrefs += href;
        m_lines.resize(m_lines.size() + snippet.size());
        m_itemLine.resize(m_lines.size(), true);
    }
    const std::vector<PendingItem>& Pending() const { return m_pending; }
    // The pending item's href, into a text reused from item to item.
    void HrefInto(const PendingItem& pending, std::string& href) const {
        href.assign(m_hrefs, pending.hrefBegin, pending.hrefSize);
    }

    // The substituted lines of the pending items begin..end-1, as many for each as its snippet has,
    // one after another in text; ends holds the end of each line (an offset into text). Ranges
    // that do not overlap may be set on several threads at once.
    void SetItemLines(std::size_t begin, std::size_t end, std::string text,
                      const std::vector<std::size_t>& ends) {
        const std::string& kept = keep(std::move(text));
        std::size_t line = 0;
        std::size_t from = 0;
        for (std::size_t index = begin; index < end; ++index) {
            const PendingItem& item = m_pending[index];
            for (std::size_t offset = 0; offset < item.snippet->size() && line < ends.size(); ++offset) {
                m_lines[item.firstLine + offset] = std::string_view(kept.data() + from, ends[line] - from);
                from = ends[line++];
            }
        }
    }

    // Once every line is in place: lets go of what only the substitution needed (the pending
    // items and their hrefs, which marked lines as items' lines), so that the file is joined with
    // no more than its lines and their texts in memory.
    void ReleasePending() {
        m_pending = {};
        m_hrefs = {};
        m_itemLine = {};
    }

    std::size_t Size() const { return m_lines.size(); }
    // Whether the line at index is one of a pending item's.
    bool IsItemLine(std::size_t index) const { return m_itemLine[index]; }
    std::string_view Text(std::size_t index) const { return m_lines[index]; }
    // The lines at indices[i] now read the i-th line of text, whose ends (offsets into text) are in
    // ends. Lines at different indices may be set on different threads.
    void SetTexts(const std::vector<std::size_t>& indices, std::string text,
                  const std::vector<std::size_t>& ends) {
        const std::string& kept = keep(std::move(text));
        std::size_t from = 0;
        for (std::size_t line = 0; line < indices.size(); ++line) {
            m_lines[indices[line]] = std::string_view(kept.data() + from, ends[line] - from);
            from = ends[line];
        }
    }
    // The line at index now reads text, which must stay unchanged as long as the buffer is used.
    void SetText(std::size_t index, const std::string& text) { m_lines[index] = text; }

    // Every line followed by CR LF, the bytes unchanged.
    std::string Join() const {
        std::string bytes(JoinedSize(), '\0');
        JoinInto(bytes.data());
        return bytes;
    }
    std::size_t JoinedSize() const {
        std::size_t size = 0;
        for (const std::string_view text : m_lines) {
            size += text.size() + 2;
        }
        return size;
    }
    // Writes the JoinedSize() bytes of Join at out.
    void JoinInto(char* out) const {
        for (const std::string_view text : m_lines) {
            out = std::copy(text.begin(), text.end(), out);
            *out++ = '\r';
            *out++ = '\n';
        }
    }

private:
    // Takes over text, whose bytes then stay where they are (a deque's elements do not move, and
    // the text is kept before any line refers to it: moving a short string moves its bytes).
    const std::string& keep(std::string text) {
        const std::lock_guard lock(m_keptLock);
        return m_kept.emplace_back(std::move(text));
    }

    // Each line as a view of its text: a line of a snippet or of the generation's memory, or one
    // of the texts the buffer keeps, into which the substituted items and the lines a later step
    // changed are written one after another: a large file holds millions of lines, none of which
    // gets an allocation of its own.
    std::vector<std::string_view> m_lines;
    std::vector<bool> m_itemLine; // per line: a pending item's
    std::vector<PendingItem> m_pending;
    std::string m_hrefs; // the pending items' hrefs one after another, kept apart so that the
                         // list of pending items stays small as it grows
    std::mutex m_keptLock;
    std::deque<std::string> m_kept;
};
