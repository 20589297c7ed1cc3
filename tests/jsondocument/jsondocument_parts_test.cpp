// Reading a large JSON document with its top items in parts on several threads: the path is taken
// at a size that takes it, and gives the document that reading it on one thread gives.
#include "enginedocument.h"
#include "jsondocument.h"
#include "jsondocumentfastreader.h"
#include "processorset.h"
#include "workpool.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// About 12 MB of JSON: top items with children and grandchildren (whose "{" lines a part must not
// take for a top item's), settings and variables.
std::string largeDocumentText() {
    EngineDocument source;
    source.document.SetSetting(ThwHTML::kSettingTemplate, "Gro\xDF"
                                                          "e Seiten");
    source.document.Variables().Add("Eigene", "Wert \xE4", false);
    for (int top = 1; top <= 12000; ++top) {
        const std::string number = std::to_string(top);
        MenuItem& item = source.add(source.tree.Root(), "Seite " + number + " \xFC" + "ber alles",
                                    "seiten/" + number + ".htm", top % 3 == 0 ? "_blank" : "");
        for (int child = 1; child <= 3; ++child) {
            MenuItem& below = source.add(item, "Unterseite " + std::to_string(child), "u" + number + ".htm");
            if (child == 2) {
                source.add(below, "{ tief }", "t.htm", "", "id" + number);
            }
        }
    }
    return jsonDocumentText(source.document, 1);
}

} // namespace

TEST(JsonDocumentParts, ALargeDocumentIsReadInPartsAsOnOneThread) {
    if (UsableProcessors() < 2) {
        GTEST_SKIP() << "needs two processors";
    }
    const std::string text = largeDocumentText();
    ASSERT_GT(text.size(), std::size_t{8} * 1024 * 1024) << "too small to be read in parts";

    EngineDocument inParts;
    const std::size_t before = jsonTextsReadInParts();
    readJsonDocument(text, inParts.document);
    EXPECT_EQ(jsonTextsReadInParts(), before + 1) << "the document was not read in parts";

    EngineDocument onOneThread;
    {
        const PinnedToOneProcessor pinned;
        readJsonDocument(text, onOneThread.document);
    }
    EXPECT_EQ(jsonTextsReadInParts(), before + 1) << "one processor read in parts";

    const std::string partsText = jsonDocumentText(inParts.document, 1);
    EXPECT_EQ(partsText, jsonDocumentText(onOneThread.document, 1));
    EXPECT_EQ(partsText, text);
    EXPECT_TRUE(inParts.host.messages.empty());
}
