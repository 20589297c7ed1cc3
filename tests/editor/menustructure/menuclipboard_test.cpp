// The clipboard's form of menu items: our MIME type and the text carry the same JSON, read back
// into the same sub-trees; text from outside is read too, and bad text gives a clear message.
#include "insertitemscommand.h"
#include "menuclipboard.h"
#include "menustructurefixture.h"

#include <QMimeData>

namespace {

class MenuClipboardTest : public testing::Test {
protected:
    void SetUp() override {
        MenuItem& about = add(source.Root(), "\xDC"
                                             "ber uns");
        about.Data()->Link = "ueber.htm";
        about.Data()->Target = "haupt";
        add(add(about, "Team"), "Leute").Data()->LinkID = "12";
        add(source.Root(), "Kontakt");
    }
    MenuItem& add(MenuItem& parent, const std::string& caption) {
        MenuItem& item = source.AddChild(parent, caption);
        sourceDocument.AttachItemData(item);
        return item;
    }
    static std::vector<std::string> outline(const MenuTree& tree) {
        std::vector<std::string> lines;
        tree.ForEachPreOrder([&lines](const MenuItem& item) {
            if (!item.IsRoot()) {
                lines.push_back(std::to_string(item.Depth()) + " " + item.Caption().str() + " " +
                                item.Data()->Link.str() + "|" + item.Data()->Target.str() + "|" +
                                item.Data()->LinkID.str());
            }
        });
        return lines;
    }
    QString read(const QMimeData& data) {
        // The document of an earlier read goes before the tree it works on.
        pasted.reset();
        pastedTree = std::make_unique<MenuTree>();
        pasted = std::make_unique<ThwHTML>(*pastedTree, host, [](bool) {});
        return MenuClipboard::readItems(data, *pasted);
    }

    RecordingHost host;
    MenuTree source;
    ThwHTML sourceDocument{source, host, [](bool) {}};
    std::unique_ptr<MenuTree> pastedTree;
    std::unique_ptr<ThwHTML> pasted;
};

TEST_F(MenuClipboardTest, OurTypeAndTheTextCarryTheSameItems) {
    const auto data = MenuClipboard::mimeDataFor({source.Root().Child(0), source.Root().Child(1)});
    ASSERT_TRUE(data->hasFormat(MenuClipboard::kMimeType));
    EXPECT_EQ(data->data(MenuClipboard::kMimeType), data->text().toUtf8());
    EXPECT_TRUE(data->text().contains(QStringLiteral("\"caption\": \"Über uns\"")));
    EXPECT_EQ(read(*data), QString());
    EXPECT_EQ(outline(*pastedTree), outline(source));

    // The text alone, as a text editor would put it there.
    QMimeData text;
    text.setText(data->text());
    EXPECT_TRUE(MenuClipboard::mayHoldItems(&text));
    EXPECT_EQ(read(text), QString());
    EXPECT_EQ(outline(*pastedTree), outline(source));

    // The copy of an item into a tree: its whole sub-tree, before the given child.
    MenuItem& copy = copyMenuSubtree(*source.Root().Child(0), sourceDocument, source.Root(), 2);
    EXPECT_EQ(copy.Position(), 2);
    EXPECT_EQ(outline(source).size(), 7U);
    EXPECT_EQ(outline(source)[4], "1 \xDC"
                                  "ber uns ueber.htm|haupt|");
    EXPECT_EQ(outline(source)[6], "3 Leute ||12");
}

struct BadText {
    const char* text;
    const char* message;
};

TEST_F(MenuClipboardTest, TextThatHoldsNoItemsGivesAClearMessage) {
    const BadText cases[] = {
        {"Hallo Welt",
         "Die Zwischenablage enthält keine Menüpunkte: Erwartet wird eine Liste von Menüpunkten "
         "oder ein ganzes Dokument."},
        {"[\n  {\"caption\": \"A\",}\n]",
         "Die Zwischenablage enthält keine Menüpunkte: kein gültiges JSON (Zeile 2, Spalte 19)."},
        {"[]", "Die Zwischenablage enthält keine Menüpunkte."},
    };
    for (const BadText& c : cases) {
        SCOPED_TRACE(c.text);
        QMimeData data;
        data.setText(QString::fromUtf8(c.text));
        EXPECT_EQ(read(data).toStdString(), c.message);
    }
    // A field of the wrong kind is named.
    QMimeData data;
    data.setText(QStringLiteral("[{\"caption\": 5}]"));
    EXPECT_TRUE(read(data).contains(QStringLiteral("items[0].caption"))) << read(data).toStdString();
}

} // namespace
