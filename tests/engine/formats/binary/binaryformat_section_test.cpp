// Block chains of binary project sections: writing, reading across blocks, and damaged counts.
#include "binaryio.h"
#include "binarysection.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// Gives the bytes of one whole section, which the tests below take as the reference for other ways
// of writing and as input for the readers.
std::string written(std::string_view data, bool leadingFlag, std::uint64_t blockLimit = kMaxBlockSize) {
    ByteWriter writer;
    WriteSection(writer, data, leadingFlag, blockLimit);
    return writer.TakeBytes();
}

// A block is a 32-bit count, low byte first, and its data; a 1 between two blocks says that
// another follows. The closing 0 is not written here: it belongs to the next section, which puts
// it in front of its own count when leadingFlag is set.
TEST(BinarySection, WritesBlocksWithCountsAndFlags) {
    struct Case {
        std::string data;
        bool leadingFlag;
        std::uint64_t blockLimit;
        std::string bytes;
    };
    // The s suffix keeps the NULs inside the literals; a plain const char* would end at the first
    // one. With a limit of 3, seven bytes split into 3, 3 and 1, while six split into 3 and 3 with
    // no empty block after them.
    const Case cases[] = {
        {"", false, kMaxBlockSize, "\0\0\0\0"s},
        {"", true, kMaxBlockSize, "\0\0\0\0\0"s},
        {"ab", true, kMaxBlockSize, "\0\2\0\0\0ab"s},
        {"abcdefg", false, 3, "\3\0\0\0abc\1\3\0\0\0def\1\1\0\0\0g"s},
        {"abcdef", false, 3, "\3\0\0\0abc\1\3\0\0\0def"s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(written(c.data, c.leadingFlag, c.blockLimit), c.bytes) << c.data << " / " << c.blockLimit;
    }
}

TEST(BinarySection, SectionWrittenInPlaceEqualsTheWholeSection) {
    const std::string data = "abcdefghij";
    for (const bool leadingFlag : {false, true}) {
        // Ten bytes of data meet a limit of 3 (blocks of 3, 3, 3 and 1), a limit they fill
        // exactly, and one they never reach.
        for (std::uint64_t limit : {std::uint64_t{3}, std::uint64_t{10}, kMaxBlockSize}) {
            ByteWriter writer;
            // Bytes ahead of the section make its start differ from the start of the buffer, so
            // counts filled in at fixed offsets would show.
            writer.WriteBytes("head");
            SectionWriter section(writer, leadingFlag, limit);
            writer.WriteBytes(data);
            section.End();
            EXPECT_EQ(writer.Bytes(), "head" + written(data, leadingFlag, limit)) << limit;
        }
        // A section that gets no data between its start and End() must still write its zero count.
        ByteWriter empty;
        SectionWriter section(empty, leadingFlag);
        section.End();
        EXPECT_EQ(empty.Bytes(), written("", leadingFlag));
    }
}

TEST(BinarySection, SkippedStringLeavesTheReaderWhereReadingWouldHave) {
    // "xy" inside the first block, then "abc" running into the second one.
    const std::string bytes = "\x07\0\0\0\x02\0xy\x03\0a\1\x02\0\0\0bc\0z"s;
    for (const bool skip : {false, true}) {
        // Both rounds read the same bytes. The first block holds 7: four for "xy" with its length,
        // then the length of "abc" and its "a". Skipping therefore has to cross the flag and the
        // second count just as reading does.
        ByteReader reader(bytes);
        std::uint32_t count = 0;
        ASSERT_TRUE(OpenSection(reader, count));
        EXPECT_EQ(ReadSectionString(reader, count), "xy");
        if (skip) {
            SkipSectionString(reader, count);
        } else {
            EXPECT_EQ(ReadSectionString(reader, count), "abc");
        }
        EXPECT_EQ(count, 0u);
        // Only the "z" is left: the end flag was consumed together with the last byte of the
        // string.
        EXPECT_EQ(reader.Position(), bytes.size() - 1);
    }
}

TEST(BinarySection, ReadsBackWhatWasWrittenInAnyBlockSize) {
    const std::string data = "\x04\0Home\x09\0index.htm\0\0\0\0\0"s;
    // The 22 bytes of data go from 22 blocks of one byte each, through one block that they fill
    // exactly, to a limit of 23 that is larger than the data.
    for (std::uint64_t limit = 1; limit <= data.size() + 1; ++limit) {
        // The appended NUL stands for the end flag that the next section would bring along.
        const std::string bytes = written(data, false, limit) + "\0tail"s;
        ByteReader reader(bytes);
        std::uint32_t count = 0;
        ASSERT_TRUE(OpenSection(reader, count));
        bool complete = false;
        EXPECT_EQ(ReadSectionData(reader, count, complete), data) << limit;
        EXPECT_TRUE(complete);
        // The end flag after the last block is consumed, the next section starts right after it.
        EXPECT_EQ(reader.Position(), bytes.size() - 4) << limit;
    }
}

TEST(BinarySection, StringsRunAcrossBlocks) {
    // The first block ends after the length 5 and the "H"; the other four letters lie in a block
    // of their own, and the last NUL is the end flag.
    const std::string bytes = "\x03\0\0\0\x05\0H\1\x04\0\0\0allo\0"s;
    ByteReader reader(bytes);
    std::uint32_t count = 0;
    ASSERT_TRUE(OpenSection(reader, count));
    EXPECT_EQ(ReadSectionString(reader, count), "Hallo");
    EXPECT_EQ(count, 0u);
    EXPECT_TRUE(reader.AtEnd());
}

TEST(BinarySection, EmptySectionConsumesItsEndFlag) {
    const std::string bytes = "\0\0\0\0\0\x07\0\0\0"s;
    ByteReader reader(bytes);
    // Starts at a value the section does not have, so the 0 expected below must come from
    // OpenSection.
    std::uint32_t count = 99;
    ASSERT_TRUE(OpenSection(reader, count));
    EXPECT_EQ(count, 0u);
    // Four count bytes and the end flag make 5. If the flag stayed unread, the next call would
    // take it as the low byte of its count and get 0x0700 instead of 7.
    EXPECT_EQ(reader.Position(), 5u);
    ASSERT_TRUE(OpenSection(reader, count));
    EXPECT_EQ(count, 7u);
}

TEST(BinarySection, SectionIsAbsentWhenItsCountIsCutOff) {
    for (const std::string& bytes : {""s, "\1"s, "\1\0\0"s}) {
        ByteReader reader(bytes);
        std::uint32_t count = 5;
        EXPECT_FALSE(OpenSection(reader, count)) << bytes.size();
        // The partial count is not used: after "\1" the result is 0, neither 1 nor the 5 from
        // before.
        EXPECT_EQ(count, 0u);
    }
}

TEST(BinarySection, CountsPromisingMoreThanTheFileHoldsGiveWhatIsThere) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string data;
        bool complete; // all bytes that a count announced were there
    };
    // A chained count that is itself cut off announces nothing, so the data before it still counts
    // as complete. Only bit 0 of a flag matters: 2 ends the section and leaves the "b" unread, 3
    // continues into the next block.
    const Case cases[] = {
        {"huge first block",
         "\xFF\xFF\xFF\xFF"
         "abc"s,
         "abc", false},
        {"huge chained block",
         "\1\0\0\0a\1\xFF\xFF\xFF\xFF"
         "bc"s,
         "abc", false},
        {"chained count cut off", "\1\0\0\0a\1\xFF\xFF"s, "a", true},
        {"flag missing", "\1\0\0\0a"s, "a", true},
        {"flag without bit 0 ends", "\1\0\0\0a\2\1\0\0\0b"s, "a", true},
        {"flag 3 has bit 0", "\1\0\0\0a\3\1\0\0\0b"s, "ab", true},
    };
    for (const Case& c : cases) {
        ByteReader reader(c.bytes);
        std::uint32_t count = 0;
        ASSERT_TRUE(OpenSection(reader, count)) << c.what;
        // Preset to the wrong answer, so that a reader that leaves the variable alone fails.
        bool complete = !c.complete;
        const std::string data = ReadSectionData(reader, count, complete);
        EXPECT_EQ(data, c.data) << c.what;
        EXPECT_EQ(complete, c.complete) << c.what;
        // Three bytes of data must not reserve the 4 GiB that the count promises.
        EXPECT_LE(data.capacity(), 64u) << c.what;
        EXPECT_EQ(count, 0u) << c.what;
    }
}

TEST(BinarySection, StringLongerThanTheSectionStopsAtItsEnd) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string text;
    };
    // A length is only an upper bound for the text. In the second case the section holds 4 bytes,
    // two of them the length 9, so the text is "Ha" and the bytes after the end flag stay out of
    // it.
    const Case cases[] = {
        {"length beyond the file", "\x06\0\0\0\xFF\xFFHall"s, "Hall"},
        {"length beyond the section", "\x04\0\0\0\x09\0Ha\0more"s, "Ha"},
        {"high length byte missing", "\x01\0\0\0\x05"s, ""},
        {"no length at all", "\x00\0\0\0\0"s, ""},
    };
    for (const Case& c : cases) {
        ByteReader reader(c.bytes);
        std::uint32_t count = 0;
        ASSERT_TRUE(OpenSection(reader, count)) << c.what;
        EXPECT_EQ(ReadSectionString(reader, count), c.text) << c.what;
        EXPECT_EQ(count, 0u) << c.what;
    }
}

TEST(BinarySection, SectionByteFollowsTheChainAfterTheLastByteOfABlock) {
    const std::string bytes = "\1\0\0\0x\1\1\0\0\0y\0z"s;
    ByteReader reader(bytes);
    std::uint32_t count = 0;
    ASSERT_TRUE(OpenSection(reader, count));
    std::uint8_t byte = 0;
    ASSERT_TRUE(ReadSectionByte(reader, count, byte));
    EXPECT_EQ(byte, 'x');
    // The count is already that of the second block: reading the last byte of a block moves on
    // through the flag and the next count at once. A count of 0 therefore means the end of the
    // section, not of a block.
    EXPECT_EQ(count, 1u);
    ASSERT_TRUE(ReadSectionByte(reader, count, byte));
    EXPECT_EQ(byte, 'y');
    EXPECT_EQ(count, 0u);
    EXPECT_FALSE(ReadSectionByte(reader, count, byte));
    // The failed read consumed nothing, and the "z" that follows the section is still there.
    EXPECT_EQ(reader.Position(), bytes.size() - 1);
}

TEST(ByteWriter, WritesNumbersLittleEndian) {
    ByteWriter writer;
    writer.WriteUInt16(0x1234);
    writer.WriteUInt32(0xA1B2C3D4u);
    // None of the six bytes is zero, so comparing with a plain literal covers all of them.
    EXPECT_EQ(writer.Bytes(), "\x34\x12\xD4\xC3\xB2\xA1");
}

} // namespace
