// The texts of a menu item (caption, link, target, link ID). A large menu holds hundreds of
// thousands of them, mostly short, so they are kept compact: the texts that a load brings lie in
// their tree's text store, and only a text set afterwards has an allocation of its own.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

class MenuTree;

class ItemText {
public:
    ItemText() = default;
    // Implicit, so that a text is set as a string is: item.Data()->Link = "index.htm".
    ItemText(std::string_view text) { assign(text); }
    ItemText(const std::string& text) { assign(text); }
    ItemText(const char* text) { assign(text); }
    // A copy always has its own text: only the items of a tree may point into its store.
    ItemText(const ItemText& other) { assign(other.view()); }
    // An own text moves; one in a store is copied, for the same reason.
    ItemText(ItemText&& other) {
        if (other.m_owned || other.m_size == 0) {
            take(other);
        } else {
            assign(other.view());
        }
    }
    ItemText& operator=(const ItemText& other);
    ItemText& operator=(ItemText&& other);
    ~ItemText() { release(); }

    std::string_view view() const { return {m_data, m_size}; }
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
    bool empty() const { return m_size == 0; }
    std::size_t size() const { return m_size; }

    friend bool operator==(const ItemText& text, std::string_view other) { return text.view() == other; }
    friend std::string operator+(std::string text, const ItemText& more) {
        text.append(more.view());
        return text;
    }
    friend std::string operator+(const ItemText& text, std::string_view more) {
        std::string joined(text.view());
        joined.append(more);
        return joined;
    }
    friend std::ostream& operator<<(std::ostream& out, const ItemText& text);

private:
    friend class MenuTree;
    // Points to a text in a tree's store, which outlives the items that point into it.
    void pointInto(std::string_view stored) noexcept {
        release();
        m_data = stored.data();
        m_size = static_cast<std::uint32_t>(stored.size());
    }
    void assign(std::string_view text);
    void release() noexcept {
        if (m_owned) {
            delete[] m_data;
        }
        m_data = nullptr;
        m_size = 0;
        m_owned = false;
    }
    // Takes over other's own (or empty) text, leaving other empty.
    void take(ItemText& other) noexcept {
        m_data = other.m_size == 0 ? nullptr : other.m_data;
        m_size = other.m_size;
        m_owned = other.m_owned;
        other.m_data = nullptr;
        other.m_size = 0;
        other.m_owned = false;
    }

    const char* m_data = nullptr;
    std::uint32_t m_size = 0;
    bool m_owned = false;
};
