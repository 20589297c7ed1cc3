// The lines of one output file while it is built. Most lines are texts that stay unchanged while
// the generation runs (snippet lines, items with their placeholders replaced); the buffer refers
// to those instead of copying them, and owns only the lines it changes.
#pragma once

#include <algorithm>
#include <cstddef>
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
            m_lines.push_back({&line, {}});
        }
    }
    void AppendOwned(std::vector<std::string>&& lines) {
        for (std::string& line : lines) {
            m_lines.push_back({nullptr, std::move(line)});
        }
    }

    // Room for the item's lines, filled in by SetOwned once they are substituted.
    void AppendPending(const MenuItem& item, const std::vector<std::string>& snippet, bool useHref,
                       const std::string& href, bool current = false) {
        m_pending.push_back({&item, &snippet, useHref, m_hrefs.size(), href.size(), m_lines.size(), current});
        m_hrefs += href;
        m_lines.resize(m_lines.size() + snippet.size(), Line{nullptr, {}});
    }
    const std::vector<PendingItem>& Pending() const { return m_pending; }
    std::string Href(const PendingItem& pending) const {
        return m_hrefs.substr(pending.hrefBegin, pending.hrefSize);
    }

    std::size_t Size() const { return m_lines.size(); }
    const std::string& Text(std::size_t index) const {
        const Line& line = m_lines[index];
        return line.shared != nullptr ? *line.shared : line.owned;
    }
    // The line referred to at index, or null when the buffer owns it. Lines at different indices
    // may be set on different threads.
    const std::string* Shared(std::size_t index) const { return m_lines[index].shared; }
    void SetShared(std::size_t index, const std::string& text) { m_lines[index] = {&text, {}}; }
    void SetOwned(std::size_t index, std::string text) { m_lines[index] = {nullptr, std::move(text)}; }

    // Every line followed by CR LF, the bytes unchanged.
    std::string Join() const {
        std::string bytes(JoinedSize(), '\0');
        JoinInto(bytes.data());
        return bytes;
    }
    std::size_t JoinedSize() const {
        std::size_t size = 0;
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            size += Text(i).size() + 2;
        }
        return size;
    }
    // Writes the JoinedSize() bytes of Join at out.
    void JoinInto(char* out) const {
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            const std::string& text = Text(i);
            out = std::copy(text.begin(), text.end(), out);
            *out++ = '\r';
            *out++ = '\n';
        }
    }

private:
    struct Line {
        const std::string* shared;
        std::string owned;
    };
    std::vector<Line> m_lines;
    std::vector<PendingItem> m_pending;
    std::string m_hrefs; // the pending items' hrefs one after another, kept apart so that the
                         // list of pending items stays small as it grows
};
