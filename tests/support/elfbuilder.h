// Builds small ELF files (32- or 64-bit, either byte order) with chosen sections, for reader tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ElfSection {
    std::string name;
    std::string content;
    std::uint32_t type = 1; // program data; 8 would be a section without bytes in the file
};

// Layout: the ELF header, the sections' contents, the section name table, then the section header
// table (the null section, the given sections, the name table). Offsets of interest are returned
// so that tests can damage them.
struct ElfImage {
    std::string bytes;
    std::size_t sectionTableOffset = 0;
    std::size_t sectionEntrySize = 0;
    std::vector<std::size_t> contentOffsets;
};

class ElfBuilder {
public:
    ElfBuilder(bool is64Bit, bool bigEndian)
        : m_is64Bit(is64Bit)
        , m_bigEndian(bigEndian) {}

    ElfImage build(const std::vector<ElfSection>& sections) const {
        ElfImage image;
        const std::size_t headerSize = m_is64Bit ? 64 : 52;
        image.sectionEntrySize = m_is64Bit ? 64 : 40;
        std::string& bytes = image.bytes;
        bytes.assign(headerSize, '\0');
        std::string names(1, '\0');
        std::vector<std::size_t> nameOffsets;
        for (const auto& section : sections) {
            image.contentOffsets.push_back(bytes.size());
            if (section.type != 8) {
                bytes += section.content;
            }
            nameOffsets.push_back(names.size());
            names += section.name + '\0';
        }
        const std::size_t nameTableNameOffset = names.size();
        names += std::string(".shstrtab") + '\0';
        const std::size_t namesOffset = bytes.size();
        bytes += names;
        while (bytes.size() % 8 != 0) {
            bytes += '\0';
        }
        image.sectionTableOffset = bytes.size();
        const std::size_t count = sections.size() + 2;

        bytes.replace(0, 4,
                      "\x7F"
                      "ELF");
        bytes[4] = m_is64Bit ? 2 : 1;
        bytes[5] = m_bigEndian ? 2 : 1;
        bytes[6] = 1;
        put(bytes, 16, 2, 2);  // executable
        put(bytes, 18, 2, 62); // machine (any)
        put(bytes, 20, 4, 1);  // version
        if (m_is64Bit) {
            put(bytes, 0x28, 8, image.sectionTableOffset);
            put(bytes, 0x34, 2, headerSize);
            put(bytes, 0x3A, 2, image.sectionEntrySize);
            put(bytes, 0x3C, 2, count);
            put(bytes, 0x3E, 2, count - 1);
        } else {
            put(bytes, 0x20, 4, image.sectionTableOffset);
            put(bytes, 0x28, 2, headerSize);
            put(bytes, 0x2E, 2, image.sectionEntrySize);
            put(bytes, 0x30, 2, count);
            put(bytes, 0x32, 2, count - 1);
        }
        appendSectionHeader(bytes, 0, 0, 0, 0);
        for (std::size_t i = 0; i < sections.size(); ++i) {
            appendSectionHeader(bytes, nameOffsets[i], sections[i].type, image.contentOffsets[i],
                                sections[i].content.size());
        }
        appendSectionHeader(bytes, nameTableNameOffset, 3, namesOffset, names.size());
        return image;
    }

    // Writes value into bytes at offset in the image's byte order.
    void put(std::string& bytes, std::size_t offset, std::size_t width, std::uint64_t value) const {
        for (std::size_t i = 0; i < width; ++i) {
            const std::size_t index = m_bigEndian ? offset + width - 1 - i : offset + i;
            bytes[index] = static_cast<char>((value >> (8 * i)) & 0xFFU);
        }
    }

    // Where a section header field lies relative to the start of its entry.
    std::size_t offsetFieldAt() const { return m_is64Bit ? 24 : 16; }
    std::size_t sizeFieldAt() const { return m_is64Bit ? 32 : 20; }
    std::size_t addressWidth() const { return m_is64Bit ? 8 : 4; }

private:
    void appendSectionHeader(std::string& bytes, std::uint64_t name, std::uint32_t type, std::uint64_t offset,
                             std::uint64_t size) const {
        const std::size_t start = bytes.size();
        bytes.append(m_is64Bit ? 64 : 40, '\0');
        put(bytes, start, 4, name);
        put(bytes, start + 4, 4, type);
        put(bytes, start + offsetFieldAt(), addressWidth(), offset);
        put(bytes, start + sizeFieldAt(), addressWidth(), size);
    }

    bool m_is64Bit;
    bool m_bigEndian;
};
