// Reading every byte of a document's texts, so that the sanitizers see a text that points into
// freed or foreign memory.
#pragma once

#include "hwhtml.h"

#include <cstdint>
#include <string_view>

namespace fuzzdetail {
inline void addBytes(std::uint64_t& sum, std::string_view text) {
    for (const char c : text) {
        sum = sum * 31 + static_cast<unsigned char>(c);
    }
}
} // namespace fuzzdetail

// A checksum over the caption, link, target and link ID of every item, every setting and every
// variable; every byte is read.
inline std::uint64_t TouchDocumentTexts(const ThwHTML& document) {
    std::uint64_t sum = 0;
    document.Tree().ForEachPreOrder([&sum](MenuItem& item) {
        fuzzdetail::addBytes(sum, item.Caption().view());
        if (const TMTItem* data = item.Data()) {
            fuzzdetail::addBytes(sum, data->Link.view());
            fuzzdetail::addBytes(sum, data->Target.view());
            fuzzdetail::addBytes(sum, data->LinkID.view());
        }
    });
    for (int i = 1; i <= ThwHTML::kStringCount; ++i) {
        fuzzdetail::addBytes(sum, document.GetStringValue(i));
    }
    for (int i = 1; i <= ThwHTML::kSettingCount; ++i) {
        fuzzdetail::addBytes(sum, document.GetSetting(i));
    }
    for (int i = 0; i < document.Variables().Count(); ++i) {
        const VarEntry& entry = document.Variables().Entry(i);
        fuzzdetail::addBytes(sum, entry.Name);
        fuzzdetail::addBytes(sum, entry.Data.Value);
    }
    return sum;
}
