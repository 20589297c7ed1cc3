// Editing values in the inspector with real keys: colours, texts, Enter, Escape, leaving a row.
#include "oicfixture.h"

#include "ccolor.h"
#include "tddlist_u.h"

#include <QListWidget>

namespace {

// Starts with the colour group open on the page the fixture shows. The tests send keys to the
// value edit and read the outcome back from the document, the scripted dialogs and the
// notifications. Typed text reaches the document only with Enter or when the row is left, so
// several tests check the document before and after that step.
class OicValuesTest : public OicFixture {
protected:
    // The base has to run first, as it creates the page and finds the tree. The double click then
    // opens the group, so that the colour rows can be clicked.
    void SetUp() override {
        OicFixture::SetUp();
        doubleClickRow(ColoursRow);
    }
    // What the colour row "Text" shows at the given pixel.
    QRgb valueCellColour(int row) {
        const QRect rect = rowRect(row);
        // Three pixels right of the split is inside the value column but left of the swatch, whose
        // centre the fixture puts at 11, so the pixel is plain cell background.
        return screen().pixel(inspector().Split() + 3, rect.top() + rect.height() / 2);
    }
    // The count runs over the whole test, as nothing here clears the calls; later expectations
    // therefore add up (1, 2, 3) instead of starting again.
    int messages() const { return dialogs.count(ScriptedDialogs::Kind::Message); }
};

TEST_F(OicValuesTest, TextColourRowShowsAnEmptyEditAndHashWhileSelectedAndNAOtherwise) {
    // The row texts below hold only for a colour that is not set, so this is asserted before
    // anything else.
    ASSERT_EQ(document->GetColor(1), clNone);
    EXPECT_EQ(inspector().valueText(TextColourRow, false), QStringLiteral("(N/A)"));
    selectRow(TextColourRow);
    EXPECT_FALSE(edit->isHidden());
    EXPECT_EQ(edit->text(), QString());
    // The "#" belongs to the row's own text and never to the edit, which is why six characters are
    // enough for the edit.
    EXPECT_EQ(inspector().valueText(TextColourRow, true), QStringLiteral("#"));
    EXPECT_EQ(info->text(), QStringLiteral("$TextColor$"));
    EXPECT_EQ(edit->maxLength(), 6);
    EXPECT_EQ(button->Caption(), QStringLiteral("···"));
    // The selected row's value cell is in the window colour, the others in the page's.
    EXPECT_EQ(valueCellColour(TextColourRow), paletteColour(QPalette::Base));
    EXPECT_EQ(valueCellColour(BackgroundColourRow), paletteColour(QPalette::Window));
}

TEST_F(OicValuesTest, SixDigitsAndEnterSetTheColourAndMarkTheDocument) {
    selectRow(TextColourRow);
    typeInto(edit, QStringLiteral("FF0000"));
    EXPECT_TRUE(notifications.empty());
    QTest::keyClick(edit, Qt::Key_Return);
    // The text is in the order red, green, blue, while TColor keeps red in the lowest byte:
    // "FF0000" becomes 0x0000FF.
    EXPECT_EQ(document->GetColor(1), 0x0000FF);
    EXPECT_TRUE(document->Modified());
    // Exactly one notification: typing sent none, as checked above, and Enter sends a single one.
    EXPECT_EQ(notifications, std::vector<bool>{true});
    EXPECT_EQ(edit->selectedText(), QStringLiteral("FF0000"));
    EXPECT_EQ(messages(), 0);

    // The swatch is read only after another row is selected, because the selected row shows the
    // edit and a bare "#" instead of its stored value.
    selectRow(BackgroundColourRow);
    EXPECT_EQ(inspector().valueText(TextColourRow, false), QStringLiteral("#FF0000"));
    EXPECT_EQ(screen().pixel(swatchCentre(TextColourRow)), qRgb(255, 0, 0));
}

TEST_F(OicValuesTest, InvalidColourShowsTheMessageKeepsTheTextSelectedAndKeepsTheUserOnTheRow) {
    selectRow(TextColourRow);
    typeInto(edit, QStringLiteral("FF00"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(dialogs.texts(ScriptedDialogs::Kind::Message), QStringList{QStringLiteral("Ungültiger Wert!")});
    EXPECT_EQ(edit->selectedText(), QStringLiteral("FF00"));
    EXPECT_EQ(document->GetColor(1), clNone);
    EXPECT_FALSE(document->Modified());

    clickRow(TitleRow);
    // One message came from Enter, the second from the attempt to leave by mouse; leaving by
    // keyboard below makes the third. Each attempt checks the text anew.
    EXPECT_EQ(messages(), 2);
    EXPECT_EQ(inspector().selectedRow(), TextColourRow);
    EXPECT_EQ(edit->text(), QStringLiteral("FF00"));
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(messages(), 3);
    EXPECT_EQ(inspector().selectedRow(), TextColourRow);

    // Once the text is valid, leaving the row stores it.
    edit->setText(QStringLiteral("00ff00"));
    clickRow(TitleRow);
    EXPECT_EQ(inspector().selectedRow(), TitleRow);
    // Lower-case digits set directly, past the key filter, are accepted too. Pure green reads the
    // same in both byte orders, so this value says nothing about the order.
    EXPECT_EQ(document->GetColor(1), 0x00FF00);
    EXPECT_EQ(messages(), 3);
}

TEST_F(OicValuesTest, RowsPassedBeforeTheEditorMovedKeepTheirValues) {
    // Two steps down before the tree has painted again: the typed value belongs to the row it
    // was typed in, and the row passed on the way keeps its own.
    document->SetStringValue(8, "<hr>");
    // selectRow waits until the edit has been placed on the row. Without that wait the keys could
    // go to an edit that still belongs to another row.
    selectRow(TitleRow);
    typeInto(edit, QStringLiteral("Neu"));
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Down);
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(inspector().selectedRow(), ImageRow);
    EXPECT_EQ(document->GetStringValue(1), "Neu");
    EXPECT_EQ(document->GetStringValue(8), "<hr>");
    // The third row must stay empty as well: neither the typed "Neu" nor the "<hr>" of the row
    // passed may be carried along to it.
    EXPECT_EQ(document->GetStringValue(7), "");

    // The same with colours. Colour 2 gets a value of its own, so that both the typed red and an
    // empty text, which would store clNone, would show if written to the wrong row.
    document->SetColor(2, 0x00FF00);
    selectRow(TextColourRow);
    typeInto(edit, QStringLiteral("FF0000"));
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Down);
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(inspector().selectedRow(), TextColourRow + 2);
    EXPECT_EQ(document->GetColor(1), 0x0000FF);
    EXPECT_EQ(document->GetColor(2), 0x00FF00);
    EXPECT_EQ(document->GetColor(3), clNone);
    EXPECT_EQ(messages(), 0);
}

TEST_F(OicValuesTest, ColourEditTakesOnlyHexDigitsInUpperCase) {
    selectRow(TextColourRow);
    // "#" and the space are dropped and the letters raised, which leaves "ABC". The next text is
    // added at the cursor: of "1g2x3" only 1, 2 and 3 pass.
    typeInto(edit, QStringLiteral("a#b c"));
    EXPECT_EQ(edit->text(), QStringLiteral("ABC"));
    typeInto(edit, QStringLiteral("1g2x3"));
    EXPECT_EQ(edit->text(), QStringLiteral("ABC123"));
    // At most six characters.
    typeInto(edit, QStringLiteral("4"));
    EXPECT_EQ(edit->text(), QStringLiteral("ABC123"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("ABC12"));
}

struct FilterCase {
    char16_t typed;
    char16_t result; // 0: dropped
};

// The filter is called directly, without a window. It looks at one character only, so "$" passes
// here although CommitValue refuses "$00FF0" as a whole.
TEST(OicHexKeyFilterTest, PassesBackspaceDollarAndHexDigits) {
    const FilterCase cases[] = {
        {u'\b', u'\b'}, {u'$', u'$'}, {u'0', u'0'}, {u'9', u'9'}, {u'A', u'A'}, {u'F', u'F'}, {u'a', u'A'},
        {u'f', u'F'},   {u'#', 0},    {u'g', 0},    {u'G', 0},    {u' ', 0},    {u'-', 0},    {u'ä', 0},
    };
    for (const FilterCase& c : cases) {
        // An empty optional means the key is swallowed; otherwise it holds the character to
        // insert, with a to f already in upper case.
        const std::optional<QChar> passed = tOIC::HexKeyFilter(QChar(c.typed));
        if (c.result == 0) {
            EXPECT_FALSE(passed.has_value()) << static_cast<int>(c.typed);
        } else {
            ASSERT_TRUE(passed.has_value()) << static_cast<int>(c.typed);
            EXPECT_EQ(*passed, QChar(c.result));
        }
    }
}

TEST_F(OicValuesTest, EmptyColourCommitsNoColour) {
    document->SetColor(1, 0x123456);
    // Flag and notifications are reset after the setup, so that a modified document further down
    // can only come from Enter.
    document->SetModified(false);
    notifications.clear();
    selectRow(TextColourRow);
    // 0x123456 holds blue 12, green 34 and red 56, and the edit shows red first: "563412".
    EXPECT_EQ(edit->text(), QStringLiteral("563412"));
    QTest::keyClick(edit, Qt::Key_Backspace); // the whole text is selected
    EXPECT_EQ(edit->text(), QString());
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(document->GetColor(1), clNone);
    EXPECT_TRUE(document->Modified());
    EXPECT_EQ(messages(), 0);
}

TEST_F(OicValuesTest, EnterOnAnUnchangedValueWritesNothing) {
    document->SetStringValue(1, "Menü");
    document->SetModified(false);
    notifications.clear();
    // One text row and one colour row. Going on to the second, and to the separator row after the
    // loop, also leaves a row with an unchanged value, which must write nothing either.
    for (const int row : {TitleRow, TextColourRow}) {
        selectRow(row);
        QTest::keyClick(edit, Qt::Key_Return);
        // Typed and taken back is unchanged as well.
        QTest::keyClick(edit, Qt::Key_End);
        // End has just dropped the selection, so "A" is appended and Backspace removes only that.
        // With the text still selected, "A" would replace it and Backspace would leave the edit
        // empty.
        typeInto(edit, QStringLiteral("A"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    selectRow(SeparatorRow);
    EXPECT_FALSE(document->Modified());
    EXPECT_TRUE(notifications.empty());
}

TEST_F(OicValuesTest, EscapeRestoresTheTextShownAtSelectionOrLastEnter) {
    document->SetStringValue(1, "Alt");
    selectRow(TitleRow);
    EXPECT_EQ(edit->text(), QStringLiteral("Alt"));
    typeInto(edit, QStringLiteral("Neu"));
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(edit->text(), QStringLiteral("Alt"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("Alt"));

    // Escape selected the whole text again, so this replaces "Alt" instead of extending it. The
    // Enter that follows makes "Mitte" the text the next Escape returns to.
    typeInto(edit, QStringLiteral("Mitte"));
    QTest::keyClick(edit, Qt::Key_Return);
    typeInto(edit, QStringLiteral("Später"));
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(edit->text(), QStringLiteral("Mitte"));
    EXPECT_EQ(document->GetStringValue(1), "Mitte");
}

TEST_F(OicValuesTest, TextRowsTakeAnyTextAndLeavingTheRowStoresIt) {
    selectRow(TitleRow);
    // The expected bytes below are split after \xDC because a hex escape takes in all hex digits
    // that follow it, and would swallow the "be" of "bersicht".
    typeInto(edit, QStringLiteral("Übersicht – Start"));
    selectRow(SeparatorRow);
    // Stored as Windows-1252: the dash is byte 0x96.
    EXPECT_EQ(document->GetStringValue(1), "\xDC"
                                           "bersicht \x96 Start");
    EXPECT_TRUE(document->Modified());
    EXPECT_EQ(inspector().valueText(TitleRow, false), QStringLiteral("Übersicht – Start"));

    // The empty text is a valid text.
    selectRow(TitleRow);
    // Selecting the row selects its whole text, so a single Delete empties the edit.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(document->GetStringValue(1), "");
    EXPECT_EQ(messages(), 0);
}

TEST_F(OicValuesTest, CharacterOutsideTheCodePageIsRefusedWhileTyping) {
    selectRow(TitleRow);
    // U+4E2D has no byte in Windows-1252. Only that character is lost; the letters before and
    // after it arrive.
    typeInto(edit, QStringLiteral("a\u4E2Db"));
    EXPECT_EQ(edit->text(), QStringLiteral("ab"));
}

TEST_F(OicValuesTest, RefreshFillsTheEditFromTheNewDocument) {
    selectRow(TitleRow);
    typeInto(edit, QStringLiteral("nicht übernommen"));
    // The typed text was never committed, and Refresh must discard it: storing it at this point
    // would write text of the old document into the new one.
    document->NewDocument();
    document->SetStringValue(1, "Neu geladen");
    page->Refresh();
    EXPECT_EQ(edit->text(), QStringLiteral("Neu geladen"));
    EXPECT_EQ(inspector().selectedRow(), TitleRow);
    EXPECT_EQ(info->text(), QStringLiteral("$Title$"));
}

TEST_F(OicValuesTest, ColourChooserFillsTheEditWithoutStoring) {
    document->SetColor(2, 0x00FF00);
    document->SetModified(false);
    selectRow(BackgroundColourRow);
    dialogs.colorChoices.push_back(QColor(0x12, 0x34, 0x56));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_EQ(dialogs.count(ScriptedDialogs::Kind::Color), 1);
    // The dialog starts from the row's colour.
    EXPECT_EQ(dialogs.calls.back().text, QColor(0, 0xFF, 0).name());
    EXPECT_EQ(edit->text(), QStringLiteral("123456"));
    EXPECT_EQ(document->GetColor(2), 0x00FF00);
    QTest::keyClick(edit, Qt::Key_Return);
    // The chosen colour 12, 34, 56 is stored with its bytes turned round, and only by this Enter;
    // the chooser itself changed nothing but the edit.
    EXPECT_EQ(document->GetColor(2), 0x563412);

    // Cancelled: nothing changes.
    dialogs.colorChoices.push_back(std::nullopt);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(edit->text(), QStringLiteral("123456"));
}

TEST_F(OicValuesTest, FontListOffersTheInstalledFontsAndPutsTheChoiceIntoTheEdit) {
    doubleClickRow(MenuPointRow);
    selectRow(MenuFontRow);
    EXPECT_EQ(info->text(), QStringLiteral("$Font$"));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(2, 2));
    auto* list = qobject_cast<Tddlist*>(QApplication::activePopupWidget());
    ASSERT_NE(list, nullptr);
    // While the list is open the button is disabled and NotShowingDropDown() returns true.
    // Choosing an entry enables the button again.
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(inspector().NotShowingDropDown());
    QListWidget* box = list->ListBox1();
    ASSERT_GT(box->count(), 0);
    QStringList offered;
    for (int i = 0; i < box->count(); ++i) {
        offered << box->item(i)->text();
    }
    // QFontInfo gives the family really in use, which is an installed one; the family asked for in
    // a QFont need not exist.
    EXPECT_TRUE(offered.contains(QFontInfo(tree->font()).family()));
    // The list lies under the edit, from two pixels left of it to the button's end.
    const QPoint editLeft = edit->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(list->x(), editLeft.x() - 2);
    EXPECT_EQ(list->width(), edit->width() + button->width() + 2);
    EXPECT_EQ(list->y(), editLeft.y() + edit->height() - 1);

    const QString chosen = box->item(box->count() - 1)->text();
    box->setCurrentRow(box->count() - 1);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(edit->text(), chosen);
    EXPECT_TRUE(button->isEnabled());
    // As with the colour chooser, the choice stands only in the edit until Enter stores it.
    EXPECT_EQ(document->GetStringValue(2), "");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(document->GetStringValue(2), chosen.toStdString());
}

TEST_F(OicValuesTest, FontRowsAcceptAnyTypedName) {
    doubleClickRow(3);
    selectRow(4);
    typeInto(edit, QStringLiteral("Gibt Es Nicht, sans-serif"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(document->GetStringValue(4), "Gibt Es Nicht, sans-serif");
}

// One direct call of CommitValue: saved is the text the row had before, text the one to commit,
// and valid the expected return value.
struct CommitCase {
    std::int32_t kind;
    const char* saved;
    const char* text;
    bool valid;
    TColor colour; // for the colour kind: the stored colour afterwards
};

TEST_F(OicValuesTest, CommitValueAcceptsExactlySixHexDigitsOrNothingForColours) {
    // No case produces this colour, so finding it afterwards proves that nothing was written. In
    // the "x", "x" case the text equals the saved one, which is accepted without being checked or
    // stored.
    const TColor unchanged = 0x0A0B0C;
    const CommitCase cases[] = {
        {OicRow::Colour, "", "ff8000", true, 0x0080FF},    {OicRow::Colour, "", "FF8000", true, 0x0080FF},
        {OicRow::Colour, "1", "", true, clNone},           {OicRow::Colour, "", "FF800", false, unchanged},
        {OicRow::Colour, "", "FF80000", false, unchanged}, {OicRow::Colour, "", "#FF800", false, unchanged},
        {OicRow::Colour, "", "$00FF0", false, unchanged},  {OicRow::Colour, "", "GG0000", false, unchanged},
        {OicRow::Colour, "x", "x", true, unchanged},       {OicRow::Heading, "", "FF0000", false, unchanged},
    };
    for (const CommitCase& c : cases) {
        SCOPED_TRACE(c.text);
        // All cases share colour 3, so it is set back before each one; otherwise a case would see
        // the result of the one before.
        document->SetColor(3, unchanged);
        EXPECT_EQ(inspector().CommitValue(c.kind, 3, QString::fromUtf8(c.saved), QString::fromUtf8(c.text)),
                  c.valid);
        EXPECT_EQ(document->GetColor(3), c.colour);
    }
}

} // namespace
