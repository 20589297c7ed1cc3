// The dialog of "Importieren…": the file or folder whose menu is taken, its kind (detected from
// the content and changeable), the site folder of a sitemap or folder and the menu of a Hugo site;
// OK reads the menu, and a source that gives none is told while the dialog stays open.
#pragma once

#include "importedmenu.h"
#include "menuimport.h"

#include <QDialog>
#include <QString>

#include <optional>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class UserDialogs;

class ImportDialog : public QDialog {
    Q_OBJECT
public:
    // folder: where the file and folder dialogs start.
    ImportDialog(UserDialogs& dialogs, const QString& folder, QWidget* parent = nullptr);

    // The source and the options as the dialog holds them now.
    QString sourcePath() const;
    ImportOptions options() const;
    // The kind chosen in the combo box; none while the source's kind is not detected and not
    // chosen by hand (OK is disabled then).
    std::optional<SourceKind> chosenKind() const;

    // After the dialog was accepted: the menu read.
    const ImportedMenu& importedMenu() const { return *m_menu; }

    void accept() override;

private:
    void chooseFile();
    void chooseSourceFolder();
    void chooseSiteFolder();
    // The source's kind is detected afresh and chosen; the detection (or why it failed) is shown.
    // A source whose kind is not detected has none chosen.
    void detectKind();
    // The site folder is offered for sitemaps and folders, the menu name for Hugo.
    void followKind();

    UserDialogs& m_dialogs;
    QString m_folder;
    QLineEdit* m_source;
    QPushButton* m_fileButton;
    QPushButton* m_folderButton;
    QComboBox* m_kind;
    QLabel* m_detection;
    QLineEdit* m_siteRoot;
    QPushButton* m_siteRootButton;
    QLineEdit* m_menuName;
    QDialogButtonBox* m_buttons;
    std::optional<ImportedMenu> m_menu;
};
