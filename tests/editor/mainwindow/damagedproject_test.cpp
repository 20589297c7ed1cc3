// A damaged binary project is refused like any failed load: the message names the file and the
// item, the document keeps no name, and "Speichern" asks for one instead of overwriting the file.
#include "mainformfixture.h"
#include "textfile.h"

#include <QApplication>
#include <QTest>

TEST_F(MainFormTest, ADamagedBinaryProjectIsReportedAndNeverOverwrittenUnasked) {
    const auto path = writeProject("kaputt.pvb", ProjectContent{.depth = 3});
    std::string bytes = ReadFileBytes(path);
    // Header (6), block count (4), "Punkt 1" with its length (9): the link's length at 19. Made
    // longer, the link takes in the records after it, with their NULs.
    ASSERT_EQ(bytes.substr(19, 2), std::string("\x0A\x00", 2));
    bytes[19] = 40;
    folder.write("kaputt.pvb", bytes);

    Tmainform& form = openWindow();
    form.openProject(qtPath(path));
    EXPECT_EQ(
        dialogs.texts(ScriptedDialogs::Kind::Message),
        QStringList{QStringLiteral("kaputt.pvb: Die Datei ist beschädigt: der Link des Menüpunkts \"Punkt "
                                   "1\" enthält ein Nullzeichen, das kein gespeichertes Projekt enthält. "
                                   "Das Projekt wurde nicht geladen.")});
    EXPECT_TRUE(form.CurrentFile().isEmpty());
    EXPECT_EQ(shownTitle(form), QStringLiteral("Unbenannt (kaputt.pvb nicht geladen) - Pavonet"));

    // Changed, Ctrl+S asks for a name (cancelled here); the damaged file stays as it was.
    addItems(1);
    dialogs.calls.clear();
    dialogs.saveChoices.push_back(std::nullopt);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : &form, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs.count(ScriptedDialogs::Kind::SaveFile), 1);
    EXPECT_EQ(ReadFileBytes(path), bytes);
    EXPECT_TRUE(form.CurrentFile().isEmpty());
    closeWithoutQuestions();
}
