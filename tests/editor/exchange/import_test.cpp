// "Importieren…" in the menu of "Öffnen": the dialog driven by keyboard and mouse over real files,
// the imported menu as a new unsaved document, and what a failed or cancelled import leaves.
#include "cp1252.h"
#include "documenthistory.h"
#include "englishfixture.h"
#include "importdialog.h"
#include "mainformfixture.h"
#include "qtryexpect.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>

namespace {

// A page whose navigation nests a list below an item without a link, with an entity and an umlaut.
const char* const kPage = R"(<!DOCTYPE html>
<html><head><title>Seite</title></head><body>
<nav><ul>
  <li><a href="index.html">Start</a></li>
  <li><span>Obst &amp; Gem&uuml;se</span>
    <ul><li><a href="obst/aepfel.html">Äpfel</a></li><li><a href="obst/birnen.html">Birnen</a></li></ul>
  </li>
  <li><a href="kontakt.html">Kontakt</a></li>
</ul></nav>
<p>Text</p></body></html>
)";

class ImportTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        openWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // The menu's tree, one line per item: indentation by depth, the caption (UTF-8) and the link.
    QStringList menuOutline() const {
        QStringList lines;
        const auto walk = [&lines](const auto& self, const MenuItem& item) -> void {
            for (int position = 0; position < item.ChildCount(); ++position) {
                const MenuItem& child = *item.Child(position);
                lines << QString(2 * (child.Depth() - 1), QLatin1Char(' ')) +
                             QString::fromStdString(Cp1252ToUtf8(child.Caption().view())) +
                             QStringLiteral(" | ") +
                             QString::fromStdString(Cp1252ToUtf8(child.Data()->Link.view()));
                self(self, child);
            }
        };
        walk(walk, window->Document().Tree().Root());
        return lines;
    }

    // "Importieren…" from the menu of "Öffnen"; the dialog it shows.
    ImportDialog* startImport() {
        action("TBImport")->trigger();
        auto* dialog = window->findChild<ImportDialog*>(QStringLiteral("ImportDialog"));
        if (dialog != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        }
        return dialog;
    }

    static QComboBox* kindBox(ImportDialog& dialog) {
        return dialog.findChild<QComboBox*>(QStringLiteral("ImportKind"));
    }
    static QString detection(ImportDialog& dialog) {
        return dialog.findChild<QLabel*>(QStringLiteral("ImportDetection"))->text();
    }
    static void typeSource(ImportDialog& dialog, const std::filesystem::path& source) {
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("ImportSource")), qtPath(source));
    }
    static void pressOk(ImportDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    }
    QStringList messages() const { return dialogs.texts(ScriptedDialogs::Kind::Message); }

    // The document as a freshly imported one must be: no file name, modified, the import one
    // step that undo takes back to the empty document and redo brings again.
    void expectNewUnsavedDocument(const QString& sourceName = {}) {
        EXPECT_TRUE(window->CurrentFile().isEmpty());
        EXPECT_TRUE(window->Document().Modified());
        EXPECT_TRUE(action("BtnSave")->isEnabled());
        ASSERT_EQ(window->history().stack().count(), 1);
        if (!sourceName.isEmpty()) {
            EXPECT_EQ(window->history().stack().undoText(),
                      QStringLiteral("Importieren von „%1“").arg(sourceName));
        }
        const QStringList imported = menuOutline();
        window->history().stack().undo();
        EXPECT_EQ(menuOutline(), QStringList{});
        EXPECT_FALSE(window->Document().Modified());
        window->history().stack().redo();
        EXPECT_EQ(menuOutline(), imported);
        EXPECT_FALSE(window->history().isClean());
        EXPECT_EQ(shownTitle(*window), QStringLiteral("Pavonet*"));
    }
};

TEST_F(ImportTest, APageWithANestedListBecomesANewUnsavedDocument) {
    folder.write("site/seite.html", kPage);
    ImportDialog* dialog = startImport();
    ASSERT_NE(dialog, nullptr);
    typeSource(*dialog, folder / "site/seite.html");
    EXPECT_EQ(static_cast<SourceKind>(kindBox(*dialog)->currentData().toInt()), SourceKind::Html);
    EXPECT_EQ(detection(*dialog), QStringLiteral("Erkannt: HTML-Seite (ihre Navigation)"));
    pressOk(*dialog);
    TRY_EXPECT_TRUE(window->findChild<ImportDialog*>(QStringLiteral("ImportDialog")) == nullptr);

    EXPECT_EQ(menuOutline(), (QStringList{
                                 QStringLiteral("Start | index.html"),
                                 QStringLiteral("Obst & Gemüse | "),
                                 QStringLiteral("  Äpfel | obst/aepfel.html"),
                                 QStringLiteral("  Birnen | obst/birnen.html"),
                                 QStringLiteral("Kontakt | kontakt.html"),
                             }));
    expectNewUnsavedDocument(QStringLiteral("seite.html"));
    EXPECT_TRUE(messages().isEmpty());

    // Speichern asks for a name: the source is no project.
    dialogs.saveChoices.push_back(std::nullopt);
    action("BtnSave")->trigger();
    EXPECT_EQ(dialogs.count(ScriptedDialogs::Kind::SaveFile), 1);
    EXPECT_TRUE(window->CurrentFile().isEmpty());
}

TEST_F(ImportTest, AFolderOfPagesChosenThroughItsButtonGivesItsTree) {
    folder.write("site/index.html", "<html><head><title>Willkommen</title></head><body></body></html>");
    folder.write("site/page10.html", "<html><body><h1>Zehn</h1></body></html>");
    folder.write("site/page2.html", "<html><head><title>Zwei</title></head></html>");
    folder.write("site/docs/index.html", "<html><head><title>Doku</title></head></html>");
    folder.write("site/docs/start.htm", "<html><head><title>Erste Schritte</title></head></html>");
    ImportDialog* dialog = startImport();
    ASSERT_NE(dialog, nullptr);
    dialogs.folderChoices.push_back(qtPath(folder / "site"));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ImportChooseFolder")), Qt::LeftButton);
    EXPECT_EQ(dialog->sourcePath(), qtPath(folder / "site"));
    EXPECT_EQ(static_cast<SourceKind>(kindBox(*dialog)->currentData().toInt()), SourceKind::Folder);
    // The site folder is offered for a folder, the Hugo menu is not.
    EXPECT_TRUE(dialog->findChild<QLineEdit*>(QStringLiteral("ImportSiteRoot"))->isEnabled());
    EXPECT_FALSE(dialog->findChild<QLineEdit*>(QStringLiteral("ImportMenuName"))->isEnabled());
    pressOk(*dialog);

    EXPECT_EQ(menuOutline(), (QStringList{
                                 QStringLiteral("Willkommen | index.html"),
                                 QStringLiteral("Doku | docs/index.html"),
                                 QStringLiteral("  Erste Schritte | docs/start.htm"),
                                 QStringLiteral("Zwei | page2.html"),
                                 QStringLiteral("Zehn | page10.html"),
                             }));
    expectNewUnsavedDocument();
    EXPECT_TRUE(dialogs.allAnswersUsed());
}

// A page chosen through "Datei…" whose caption Windows-1252 cannot hold: the caption keeps it as a
// character reference, and the message after the import names the item.
TEST_F(ImportTest, TheFindingsAreListedAfterTheImport) {
    folder.write("pfeile.html", "<html><body><nav><ul><li><a href=\"a.html\">Weiter \u2192</a></li>"
                                "<li><a href=\"b.html\">B</a></li></ul></nav></body></html>");
    ImportDialog* dialog = startImport();
    ASSERT_NE(dialog, nullptr);
    dialogs.openChoices.push_back(qtPath(folder / "pfeile.html"));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ImportChooseFile")), Qt::LeftButton);
    EXPECT_EQ(dialog->sourcePath(), qtPath(folder / "pfeile.html"));
    EXPECT_EQ(dialog->chosenKind(), SourceKind::Html);
    pressOk(*dialog);
    ASSERT_EQ(messages().size(), 1);
    const QString report = messages().front();
    EXPECT_TRUE(report.startsWith(QStringLiteral("Der Import hat einen Befund:\n\n• Punkt 1: Das Zeichen ")))
        << report.toStdString();
    EXPECT_TRUE(report.endsWith(QStringLiteral("die Beschriftung hält es als &#x2192;.")))
        << report.toStdString();
    EXPECT_EQ(menuOutline(),
              (QStringList{QStringLiteral("Weiter &#x2192; | a.html"), QStringLiteral("B | b.html")}));
    expectNewUnsavedDocument();
}

// The kind chosen by hand is the one read: a page read as OPML is refused with the reader's
// message, the dialog stays for a correction, and the document stays as it was.
TEST_F(ImportTest, TheDetectedKindCanBeChangedAndARefusalChangesNothing) {
    const std::filesystem::path project = writeProject("alt.pvb");
    window->openProject(qtPath(project));
    ASSERT_EQ(window->CurrentFile(), qtPath(project));
    const QStringList before = menuOutline();
    folder.write("seite.html", kPage);

    ImportDialog* dialog = startImport();
    ASSERT_NE(dialog, nullptr);
    typeSource(*dialog, folder / "seite.html");
    QComboBox* kind = kindBox(*dialog);
    ASSERT_EQ(static_cast<SourceKind>(kind->currentData().toInt()), SourceKind::Html);
    kind->setFocus();
    QTest::keyClick(kind, Qt::Key_End);
    ASSERT_EQ(static_cast<SourceKind>(kind->currentData().toInt()), SourceKind::Opml);
    EXPECT_FALSE(dialog->findChild<QLineEdit*>(QStringLiteral("ImportSiteRoot"))->isEnabled());
    pressOk(*dialog);

    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(menuOutline(), before);
    EXPECT_EQ(window->CurrentFile(), qtPath(project));
    EXPECT_FALSE(window->Document().Modified());

    // Back to the detected kind, the same page imports.
    QTest::keyClick(kind, Qt::Key_Home);
    pressOk(*dialog);
    EXPECT_EQ(menuOutline().value(0), QStringLiteral("Start | index.html"));
    EXPECT_TRUE(window->CurrentFile().isEmpty());
}

TEST_F(ImportTest, ABadFileIsToldAndLeavesTheDocumentAsItWas) {
    addItems(2);
    dialogs.answers.push_back(UserDialogs::Answer::No);
    const QStringList before = menuOutline();
    folder.write("kaputt.xml", "<?xml version=\"1.0\"?><urlset><url><loc>https://a.example/x</loc>");

    ImportDialog* dialog = startImport();
    ASSERT_NE(dialog, nullptr);
    typeSource(*dialog, folder / "kaputt.xml");
    // Cut short, the sitemap is not detected: its kind is chosen by hand.
    QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    EXPECT_EQ(kindBox(*dialog)->currentIndex(), -1);
    EXPECT_TRUE(detection(*dialog).startsWith(QStringLiteral("Nicht erkannt: ")))
        << detection(*dialog).toStdString();
    EXPECT_FALSE(ok->isEnabled());
    kindBox(*dialog)->setFocus();
    QTest::keyClick(kindBox(*dialog), Qt::Key_Home);
    QTest::keyClick(kindBox(*dialog), Qt::Key_Down);
    ASSERT_EQ(dialog->chosenKind(), SourceKind::Sitemap);
    EXPECT_TRUE(ok->isEnabled());
    pressOk(*dialog);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_FALSE(messages().front().isEmpty());
    // Cancelled after the message: the modified document stays, with its history.
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel),
                      Qt::LeftButton);
    TRY_EXPECT_TRUE(window->findChild<ImportDialog*>(QStringLiteral("ImportDialog")) == nullptr);
    EXPECT_EQ(menuOutline(), before);
    EXPECT_TRUE(window->Document().Modified());
}

TEST_F(ImportTest, AnUnknownSourceIsToldInTheDialog) {
    folder.write("notiz.txt", "nur ein Text\n");
    ImportDialog* dialog = startImport();
    ASSERT_NE(dialog, nullptr);
    typeSource(*dialog, folder / "notiz.txt");
    EXPECT_TRUE(detection(*dialog).startsWith(QStringLiteral("Nicht erkannt: ")))
        << detection(*dialog).toStdString();
    EXPECT_EQ(dialog->chosenKind(), std::nullopt);
    // A path that names nothing has no kind either.
    QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("ImportSource")), Qt::Key_Backspace);
    EXPECT_EQ(detection(*dialog), QStringLiteral("Die Quelle wurde nicht gefunden."));
    EXPECT_EQ(dialog->chosenKind(), std::nullopt);
    dialog->reject();
}

// The save question for the modified document comes before the dialog; Cancel stops the import
// before anything is chosen, Yes saves first.
TEST_F(ImportTest, TheSaveQuestionComesFirst) {
    addItems(1);
    dialogs.answers.push_back(UserDialogs::Answer::Cancel);
    action("TBImport")->trigger();
    EXPECT_EQ(dialogs.count(ScriptedDialogs::Kind::YesNoCancel), 1);
    EXPECT_EQ(window->findChild<ImportDialog*>(QStringLiteral("ImportDialog")), nullptr);
    EXPECT_TRUE(window->Document().Modified());

    const std::filesystem::path saved = folder / "gesichert.pvb";
    dialogs.answers.push_back(UserDialogs::Answer::Yes);
    dialogs.saveChoices.push_back(UserDialogs::SaveChoice{qtPath(saved), FormatBinaryV11});
    folder.write("seite.html", kPage);
    ImportDialog* dialog = startImport();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(std::filesystem::exists(saved));
    typeSource(*dialog, folder / "seite.html");
    pressOk(*dialog);
    EXPECT_EQ(menuOutline().size(), 5);
    expectNewUnsavedDocument();
    EXPECT_TRUE(dialogs.allAnswersUsed());
}

// Each label and button of the dialog is reached by a mnemonic of its own, in either language.
void expectUniqueMnemonics(ImportDialog& dialog) {
    QStringList keys;
    const auto take = [&keys](const QString& text) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(text);
        if (!mnemonic.isEmpty()) {
            EXPECT_FALSE(keys.contains(mnemonic.toString())) << text.toStdString();
            keys << mnemonic.toString();
        }
    };
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->buddy() != nullptr) {
            take(label->text());
        }
    }
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        take(button->text());
    }
    EXPECT_EQ(keys.size(), 7) << keys.join(u' ').toStdString();
}

TEST_F(ImportTest, EveryFieldHasAMnemonicOfItsOwn) {
    ImportDialog* dialog = startImport();
    ASSERT_NE(dialog, nullptr);
    expectUniqueMnemonics(*dialog);
    dialog->reject();
}

using EnglishImportTest = InEnglish<ImportTest>;

TEST_F(EnglishImportTest, EveryFieldHasAMnemonicOfItsOwn) {
    // The window takes its texts when it is made: it is made again in English.
    closeWithoutQuestions();
    openWindow();
    EXPECT_EQ(action("TBImport")->text(), QStringLiteral("&Import..."));
    ImportDialog* dialog = startImport();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("ImportChooseFile"))->text(),
              QStringLiteral("&File..."));
    folder.write("notiz.txt", "nur ein Text\n");
    typeSource(*dialog, folder / "notiz.txt");
    const QStringList german = germanAmong(shownTexts(*dialog));
    EXPECT_TRUE(german.isEmpty()) << german.join(u'\n').toStdString();
    expectUniqueMnemonics(*dialog);
    dialog->reject();
}

} // namespace
