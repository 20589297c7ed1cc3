// The background image chooser: its dialog and the link relative to the output file.
#include "oicfixture.h"

#include "qtuserdialogs.h"

namespace {

// Runs the background image chooser against scripted dialogs. A chosen path becomes a link
// relative to the folder of the output file and is put into the edit; Enter then passes it on to
// string value 7 of the document. chooseImage needs the image row selected beforehand, since the
// button serves the selected row, and it queues the answer before the click because the dialog
// takes it while the click is handled.
class OicImageTest : public OicFixture {
protected:
    void chooseImage(const QString& file) {
        dialogs.openChoices.push_back(file);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(2, 2));
    }
};

struct LinkCase {
    const char* output;
    const char* chosen;
    const char* link;
};

TEST_F(OicImageTest, ChosenFileBecomesALinkRelativeToTheOutputFile) {
    // From /web/menu, the file /web/other/d.htm needs one step up and then one down:
    // ../other/d.htm. An empty output name gives no folder to start from, so only the file name is
    // left.
    const LinkCase cases[] = {
        {"/web/menu/index.htm", "/web/menu/a.htm", "a.htm"},
        {"/web/menu/index.htm", "/web/menu/sub/b.htm", "sub/b.htm"},
        {"/web/menu/index.htm", "/web/c.htm", "../c.htm"},
        {"/web/menu/index.htm", "/web/other/d.htm", "../other/d.htm"},
        {"/web/index.htm", "/web/img/bg.gif", "img/bg.gif"},
        {"", "/web/img/bg.gif", "bg.gif"},
    };
    selectRow(ImageRow);
    ASSERT_FALSE(button->isHidden());
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.chosen);
        // Set while the row is already selected, so the chooser must read the output name at the
        // time of the click.
        document->SetSetting(ThwHTML::kSettingFilename, c.output);
        chooseImage(QString::fromUtf8(c.chosen));
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.link));
    }
    // Chosen is not stored: Enter stores it like a typed text.
    EXPECT_EQ(document->GetStringValue(7), "");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(document->GetStringValue(7), "bg.gif");
}

TEST_F(OicImageTest, DialogOffersImagesAndStartsInTheOutputFilesFolder) {
    document->SetSetting(ThwHTML::kSettingFilename, "/web/menu/index.htm");
    selectRow(ImageRow);
    chooseImage(QStringLiteral("/web/menu/bild.jpg"));
    ASSERT_EQ(dialogs.count(ScriptedDialogs::Kind::OpenFile), 1);
    const ScriptedDialogs::Call& call = dialogs.calls.back();
    EXPECT_EQ(call.folder, QStringLiteral("/web/menu/"));
    // The file types as the user reads them; the dialog turns the patterns into its own form.
    EXPECT_EQ(call.filter, QStringLiteral("GIF (*.gif)|*.gif|JPEG (*.jpg, *.jpeg)|*.jpg;*.jpeg|"
                                          "Alle Dateien (*.*)|*.*"));
    const QStringList nameFilters = nameFiltersFromFilter(call.filter);
    // The filter string holds pairs of caption and patterns split by |, so its six parts make
    // three entries; the semicolons between patterns become spaces.
    ASSERT_EQ(nameFilters.size(), 3);
    EXPECT_EQ(nameFilters[1], QStringLiteral("JPEG (*.jpg, *.jpeg) (*.jpg *.jpeg)"));
    EXPECT_EQ(info->text(), QStringLiteral("$BackgroundImage$"));
}

TEST_F(OicImageTest, CancelledDialogChangesNothing) {
    document->SetStringValue(7, "alt.gif");
    selectRow(ImageRow);
    chooseImage(QString());
    EXPECT_EQ(edit->text(), QStringLiteral("alt.gif"));
    EXPECT_EQ(dialogs.count(ScriptedDialogs::Kind::Message), 0);
}

TEST_F(OicImageTest, FileNameOutsideTheCodePageIsRefusedWithTheMessage) {
    document->SetStringValue(7, "alt.gif");
    selectRow(ImageRow);
    chooseImage(QStringLiteral("/web/\u5716.gif"));
    EXPECT_EQ(edit->text(), QStringLiteral("alt.gif"));
    // Comparing the whole list also proves that the message came just once.
    EXPECT_EQ(dialogs.texts(ScriptedDialogs::Kind::Message), QStringList{QStringLiteral("Ungültiger Wert!")});
}

} // namespace
