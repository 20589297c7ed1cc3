// The texts of a menu item (caption, link, target, link ID). A large menu holds hundreds of
// thousands of them, mostly short, so they are kept compact: a short text lies in the object
// itself, a longer one that a load brought lies in its tree's storage, and only a longer text
// set afterwards has an allocation of its own.
#pragma once

#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

class MenuTree;

class ItemText {
public:
    // The longest text held in the object itself.
    static constexpr std::size_t kInlineCapacity = 15;

    ItemText() = default;
    // Implicit, so that a text is set as a string is: item.Data()->Link = "index.htm".
    ItemText(std::string_view text) { assign(text); }
    ItemText(const std::string& text) { assign(text); }
    ItemText(const char* text) { assign(text); }
    // A copy never points into a tree's storage: only the items of that tree may.
    ItemText(const ItemText& other) { assign(other.view()); }
    ItemText(ItemText&& other) {
        if (other.tag() != kStoredTag) {
            take(other);
        } else {
            assign(other.view());
        }
    }
    ItemText& operator=(const ItemText& other);
    ItemText& operator=(ItemText&& other);
    ~ItemText() { release(); }

    // std::string's member names (view, str, empty, size), so that the type stands in for one.
    std::string_view view() const {
        return tag() <= kInlineCapacity ? std::string_view(m_bytes, tag())
                                        : std::string_view(pointer(), longSize());
    }
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
    bool empty() const { return tag() == 0; }
    std::size_t size() const { return tag() <= kInlineCapacity ? tag() : longSize(); }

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
    // The last byte tells what the object holds: up to kInlineCapacity, the length of the text in
    // the bytes before it; otherwise a pointer and a length, to the text's own allocation or into
    // a tree's storage. All bytes zero is the empty text.
    static constexpr std::uint8_t kOwnedTag = 0x81;
    static constexpr std::uint8_t kStoredTag = 0x80;

    std::uint8_t tag() const { return static_cast<std::uint8_t>(m_bytes[sizeof m_bytes - 1]); }
    const char* pointer() const {
        const char* text = nullptr;
        std::memcpy(&text, m_bytes, sizeof text);
        return text;
    }
    std::size_t longSize() const {
        std::uint32_t size = 0;
        std::memcpy(&size, m_bytes + sizeof(const char*), sizeof size);
        return size;
    }
    void setLong(const char* text, std::size_t size, std::uint8_t kind) noexcept {
        const auto size32 = static_cast<std::uint32_t>(size);
        std::memcpy(m_bytes, &text, sizeof text);
        std::memcpy(m_bytes + sizeof(const char*), &size32, sizeof size32);
        m_bytes[sizeof m_bytes - 1] = static_cast<char>(kind);
    }
    // Points to a text in a tree's storage, which outlives the items that point into it; a short
    // one is copied into the object.
    void pointInto(std::string_view stored) noexcept {
        release();
        if (stored.size() <= kInlineCapacity) {
            setShort(stored);
        } else {
            setLong(stored.data(), stored.size(), kStoredTag);
        }
    }
    void setShort(std::string_view text) noexcept {
        if (!text.empty()) {
            std::memcpy(m_bytes, text.data(), text.size());
        }
        m_bytes[sizeof m_bytes - 1] = static_cast<char>(text.size());
    }
    void assign(std::string_view text);
    void release() noexcept {
        if (tag() == kOwnedTag) {
            delete[] pointer();
        }
        std::memset(m_bytes, 0, sizeof m_bytes);
    }
    // Takes over other's text (short or its own allocation), leaving other empty.
    void take(ItemText& other) noexcept {
        std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
        std::memset(other.m_bytes, 0, sizeof other.m_bytes);
    }

    alignas(const char*) char m_bytes[16] = {};
};
