// Which bytes of the project's Windows-1252 texts a published menu cannot carry.
#include "publishedencoding.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<unsigned char>;

// The list is the same for both encodings, so each check runs twice. An empty text gives an empty
// list.
TEST(UnpublishableBytes, AreTheFiveBytesWindows1252LeavesUndefinedInEitherEncoding) {
    for (const PublishedEncoding encoding : {PublishedEncoding::Windows1252, PublishedEncoding::Utf8}) {
        // Names the encoding in a failure message, since the same lines run for both.
        SCOPED_TRACE(PublishedEncodingName(encoding));
        EXPECT_EQ(UnpublishableBytes("", encoding), Bytes{});
        // Defined bytes above 0x7F give an empty list, close neighbours of the gaps such as 0x8E
        // and 0x9E included. The literal is split after \x84 because a hex escape takes in each
        // hex digit that follows, here the "a".
        EXPECT_EQ(UnpublishableBytes("G\xE4rtnerei \x80 \x84"
                                     "a\x93 \x8E\x9E\x9F\xFF",
                                     encoding),
                  Bytes{});
        EXPECT_EQ(UnpublishableBytes("\x81\x8D\x8F\x90\x9D", encoding),
                  (Bytes{0x81, 0x8D, 0x8F, 0x90, 0x9D}));
        // Each once, in the order of first occurrence.
        EXPECT_EQ(UnpublishableBytes("a\x9D"
                                     "b\x81\x9D\x81",
                                     encoding),
                  (Bytes{0x9D, 0x81}));
    }
}

TEST(PublishedEncodingName, NamesTheEncodingAsUsersKnowIt) {
    EXPECT_STREQ(PublishedEncodingName(PublishedEncoding::Windows1252), "Windows-1252");
    EXPECT_STREQ(PublishedEncodingName(PublishedEncoding::Utf8), "UTF-8");
}

} // namespace
