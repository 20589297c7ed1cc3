// Compact menu item texts: own copies on the heap, or views into a tree's text store.
#include "itemtext.h"

#include <cstring>
#include <limits>
#include <ostream>
#include <stdexcept>

ItemText& ItemText::operator=(const ItemText& other) {
    if (this != &other) {
        assign(other.view());
    }
    return *this;
}

ItemText& ItemText::operator=(ItemText&& other) {
    if (this != &other) {
        if (other.m_owned || other.m_size == 0) {
            release();
            take(other);
        } else {
            assign(other.view());
        }
    }
    return *this;
}

void ItemText::assign(std::string_view text) {
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("Ein Text eines Men\xFC"
                                "punkts ist l\xE4nger als 4 GB.");
    }
    // Copied before the old text goes: text may be a part of it.
    char* copy = nullptr;
    if (!text.empty()) {
        copy = new char[text.size()];
        std::memcpy(copy, text.data(), text.size());
    }
    release();
    m_data = copy;
    m_size = static_cast<std::uint32_t>(text.size());
    m_owned = copy != nullptr;
}

std::ostream& operator<<(std::ostream& out, const ItemText& text) {
    return out << text.view();
}
