// The dialog of "Importieren…": the source, its kind, the site folder and the Hugo menu.
#include "importdialog.h"

#include "importreport.h"
#include "qtpath.h"
#include "userdialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

// A change of the source text drives the dialog: the kind is detected and set in the combo box,
// and from source and kind follow the state of OK and of the fields that matter. OK then runs the
// import while the dialog is still open, and only a successful import stores the menu and closes
// it. The order here is the order of the combo box's entries; a kind left out could be detected
// but not selected, since its entry would not be found.
constexpr std::array kKinds = {SourceKind::Html, SourceKind::Sitemap, SourceKind::Folder, SourceKind::Hugo,
                               SourceKind::Opml};

// Serves both the combo box and the line that reports the detection, so that the two name a kind
// alike. A value outside the cases gets an empty caption.
QString kindCaption(SourceKind kind) {
    switch (kind) {
    case SourceKind::Html:
        return ImportDialog::tr("HTML-Seite (ihre Navigation)");
    case SourceKind::Sitemap:
        return ImportDialog::tr("Sitemap (sitemap.xml)");
    case SourceKind::Folder:
        return ImportDialog::tr("Ordner mit Seiten");
    case SourceKind::Hugo:
        return ImportDialog::tr("Hugo-Konfiguration (Menü)");
    case SourceKind::Opml:
        return ImportDialog::tr("OPML-Gliederung");
    }
    return {};
}

// A line of an edit field with its button beside it.
QWidget* withButton(QLineEdit* edit, QPushButton* button, QPushButton* second = nullptr) {
    // The row has no parent yet; it and the controls in it come to belong to the dialog through
    // the layouts.
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // The edit field alone stretches; the buttons keep their natural width.
    layout->addWidget(edit, 1);
    layout->addWidget(button);
    if (second != nullptr) {
        layout->addWidget(second);
    }
    return row;
}

QPushButton* namedButton(const QString& text, const char* name) {
    auto* button = new QPushButton(text);
    button->setObjectName(QString::fromLatin1(name));
    // Push buttons in a dialog are auto-default, so Return could otherwise open a chooser instead
    // of confirming the dialog.
    button->setAutoDefault(false);
    return button;
}

QLineEdit* namedEdit(const char* name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

} // namespace

// The dialog keeps a reference to dialogs, which must outlive it. The controls are created without
// a parent and are taken over once the form is placed in the dialog's layout.
ImportDialog::ImportDialog(UserDialogs& dialogs, const QString& folder, QWidget* parent)
    : QDialog(parent)
    , m_dialogs(dialogs)
    , m_folder(folder)
    , m_source(namedEdit("ImportSource"))
    , m_fileButton(namedButton(tr("&Datei…"), "ImportChooseFile"))
    , m_folderButton(namedButton(tr("&Ordner…"), "ImportChooseFolder"))
    , m_kind(new QComboBox)
    , m_detection(new QLabel)
    , m_siteRoot(namedEdit("ImportSiteRoot"))
    , m_siteRootButton(namedButton(tr("A&uswählen…"), "ImportChooseSiteRoot"))
    , m_menuName(namedEdit("ImportMenuName"))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel)) {
    setObjectName(QStringLiteral("ImportDialog"));
    setWindowTitle(tr("Importieren"));
    m_kind->setObjectName(QStringLiteral("ImportKind"));
    for (const SourceKind kind : kKinds) {
        // The kind itself is stored as the entry's data, so chosenKind and detectKind depend
        // neither on the caption's language nor on the position.
        m_kind->addItem(kindCaption(kind), static_cast<int>(kind));
    }
    m_detection->setObjectName(QStringLiteral("ImportDetection"));
    m_detection->setWordWrap(true);
    m_menuName->setText(QStringLiteral("main"));
    m_buttons->setObjectName(QStringLiteral("ImportButtons"));

    auto* form = new QFormLayout;
    const auto addRow = [form](const QString& caption, QWidget* field, QWidget* buddy) {
        auto* label = new QLabel(caption);
        // The buddy is named separately because the field may be a row of edit and buttons: Alt+Q
        // must reach the edit itself, not its container.
        label->setBuddy(buddy);
        form->addRow(label, field);
    };
    addRow(tr("&Quelle:"), withButton(m_source, m_fileButton, m_folderButton), m_source);
    addRow(tr("&Art:"), m_kind, m_kind);
    form->addRow(QString(), m_detection);
    addRow(tr("&Website-Ordner:"), withButton(m_siteRoot, m_siteRootButton), m_siteRoot);
    addRow(tr("&Menü:"), m_menuName, m_menuName);
    m_siteRoot->setToolTip(
        tr("Der Ordner der Website: Links einer Sitemap und eines Ordners werden relativ zu "
           "ihm, Links einer Seite ab der Wurzel (\"/a.html\") relativ zur Seite in ihm; eine "
           "Sitemap nimmt die Titel ihrer Seiten aus ihm. Leer beim Ordner: der gelesene Ordner."));
    m_menuName->setToolTip(tr("Das Menü der Hugo-Konfiguration, das gelesen wird."));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_buttons);

    connect(m_fileButton, &QPushButton::clicked, this, &ImportDialog::chooseFile);
    connect(m_folderButton, &QPushButton::clicked, this, &ImportDialog::chooseSourceFolder);
    connect(m_siteRootButton, &QPushButton::clicked, this, &ImportDialog::chooseSiteFolder);
    // textChanged comes for typed text and for setText alike, so the choosers only set the text
    // and detection follows.
    connect(m_source, &QLineEdit::textChanged, this, &ImportDialog::detectKind);
    connect(m_kind, &QComboBox::currentIndexChanged, this, &ImportDialog::followKind);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &ImportDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &ImportDialog::reject);
    // Filling the combo box has selected its first entry. This call clears that again, so the
    // dialog opens with no kind and OK disabled.
    detectKind();
    setMinimumWidth(520);
}

QString ImportDialog::sourcePath() const {
    return m_source->text().trimmed();
}

std::optional<SourceKind> ImportDialog::chosenKind() const {
    // With no entry selected the data is invalid and would convert to 0, which would pass for a
    // kind.
    if (m_kind->currentIndex() < 0) {
        return std::nullopt;
    }
    return static_cast<SourceKind>(m_kind->currentData().toInt());
}

ImportOptions ImportDialog::options() const {
    ImportOptions options;
    options.kind = chosenKind();
    // A site folder entered for a sitemap stays in its field when the kind changes to Hugo, but
    // the field is disabled then and the folder is not passed on.
    if (m_siteRoot->isEnabled()) {
        options.siteRoot = pathFromQString(m_siteRoot->text().trimmed());
    }
    // An emptied field leaves the menu name that ImportOptions starts with. Unlike the site
    // folder, the name is passed whatever the kind.
    if (const QString menu = m_menuName->text().trimmed(); !menu.isEmpty()) {
        options.menuName = menu.toStdString();
    }
    return options;
}

void ImportDialog::chooseFile() {
    // The filter string alternates description and patterns, separated by bars: here two pairs,
    // the known formats and all files.
    const QString path = m_dialogs.chooseOpenFile(
        this, tr("Importieren aus Datei"), m_folder,
        tr("Seiten, Sitemaps, Konfigurationen und Gliederungen "
           "(*.html;*.htm;*.xml;*.toml;*.yaml;*.yml;*.json;*.opml)|"
           "*.html;*.htm;*.xml;*.toml;*.yaml;*.yml;*.json;*.opml|Alle Dateien (*.*)|*.*"));
    if (!path.isEmpty()) {
        m_source->setText(path);
    }
}

void ImportDialog::chooseSourceFolder() {
    const QString path = m_dialogs.chooseFolder(this, tr("Importieren aus Ordner"), m_folder);
    if (!path.isEmpty()) {
        m_source->setText(path);
    }
}

void ImportDialog::chooseSiteFolder() {
    // A site folder already entered is the better starting point; otherwise the search begins at
    // the dialog's folder.
    const QString start = m_siteRoot->text().isEmpty() ? m_folder : m_siteRoot->text();
    const QString path = m_dialogs.chooseFolder(this, tr("Website-Ordner"), start);
    if (!path.isEmpty()) {
        m_siteRoot->setText(path);
    }
}

void ImportDialog::detectKind() {
    // The kind follows the source: one that is not detected is chosen by hand, never left over
    // from an earlier source (or from a folder on the way while the path is typed).
    m_kind->setCurrentIndex(-1);
    const QString path = sourcePath();
    // This runs at every keystroke, so a half-typed path is the normal case: only an existing one
    // is read. An empty field gets no message, a missing path gets one.
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        m_detection->setText(path.isEmpty() ? QString() : tr("Die Quelle wurde nicht gefunden."));
    } else {
        try {
            const SourceKind kind = DetectSourceKind(pathFromQString(path));
            m_kind->setCurrentIndex(m_kind->findData(static_cast<int>(kind)));
            m_detection->setText(tr("Erkannt: %1").arg(kindCaption(kind)));
        } catch (const ImportError& failure) {
            // The failure goes into the label, not into a message box, which would interrupt
            // typing.
            m_detection->setText(
                tr("Nicht erkannt: %1 Wählen Sie die Art.").arg(importMessageText(failure.CarriedMessage())));
        }
    }
    // The combo box signals only a change of index. When none was chosen before and none is now,
    // this call still brings the controls up to date.
    followKind();
}

void ImportDialog::followKind() {
    // Existence is not required: with a kind chosen by hand OK is enabled even for a path not
    // found, and the import has to report it.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!sourcePath().isEmpty() && chosenKind().has_value());
    // No kind counts as a page here: the site folder can be entered before the kind is known,
    // while the menu name stays disabled. For OPML both are disabled.
    const SourceKind kind = chosenKind().value_or(SourceKind::Html);
    // A page's links from the site's root ("/a.html") become relative to the page within it.
    const bool site = kind == SourceKind::Sitemap || kind == SourceKind::Folder || kind == SourceKind::Html;
    m_siteRoot->setEnabled(site);
    m_siteRootButton->setEnabled(site);
    m_menuName->setEnabled(kind == SourceKind::Hugo);
}

void ImportDialog::accept() {
    const QString path = sourcePath();
    // The same condition as for OK, tested again because accept can be called without the button.
    if (path.isEmpty() || !chosenKind()) {
        return;
    }
    try {
        // The menu is read before the dialog closes. If ImportMenu throws, the assignment does not
        // happen and the dialog remains open with its entries.
        m_menu = ImportMenu(pathFromQString(path), options());
    } catch (const ImportError& failure) {
        // The dialog stays, so that the source or its kind can be mended or the import cancelled.
        m_dialogs.showMessage(this, importMessageText(failure.CarriedMessage()));
        return;
    }
    // From here on importedMenu may be called; it dereferences m_menu unchecked, so it needs an
    // accepted dialog.
    QDialog::accept();
}
