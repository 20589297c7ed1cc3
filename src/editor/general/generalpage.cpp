// The page "Allgemein": the output file name, the extension of the sub-menu files and the
// template set, the three document settings.
#include "generalpage.h"

#include "cfile.h"
#include "cp1252validator.h"
#include "documenthistory.h"
#include "historykeys.h"
#include "hwhtml.h"
#include "nativepath.h"
#include "qtpath.h"
#include "settingcommands.h"
#include "userdialogs.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

namespace {

// Each of the three controls carries the index of its document setting.
const char* const kSettingIndexProperty = "settingIndex";

// The set's name as the document stores it (Windows-1252), kept beside the shown name.
constexpr int kTemplateNameRole = Qt::UserRole;

// The label starts without a parent; the group box adopts it when the label is added to the box's
// layout.
QLabel* makeLabel(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// Builds and connects the widgets but reads nothing from the document: the list stays empty until
// FillTemplateList, the fields until ShowDocumentSettings.
GeneralPage::GeneralPage(EditorContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_efilename(new QLineEdit)
    , m_feedit(new QLineEdit)
    , m_browseButton(new QPushButton(tr("Durchsuchen...")))
    , m_lbTemplates(new QListWidget) {
    setObjectName(QStringLiteral("GeneralPage"));

    m_efilename->setObjectName(QStringLiteral("efilename"));
    // edtChange reads this index back from the sending field, so one slot serves both line edits.
    m_efilename->setProperty(kSettingIndexProperty, ThwHTML::kSettingFilename);
    m_efilename->setToolTip(tr("Das fertige Menü wird unter diesem Dateinamen gespeichert."));
    m_efilename->setMinimumWidth(300);
    Cp1252Validator::guard(m_efilename, context.statusBar);

    m_feedit->setObjectName(QStringLiteral("feedit"));
    m_feedit->setProperty(kSettingIndexProperty, ThwHTML::kSettingFileExt);
    m_feedit->setToolTip(tr("Geben Sie hier die Endung an, die die Dateien mit den Untermenüs haben sollen.\n"
                            "Falls Sie keine Endung angeben, wird die Endung der Hauptdatei benutzt"));
    m_feedit->setMaximumWidth(120);
    Cp1252Validator::guard(m_feedit, context.statusBar);

    m_browseButton->setObjectName(QStringLiteral("Button2"));

    m_lbTemplates->setObjectName(QStringLiteral("lbTemplates"));
    m_lbTemplates->setAccessibleName(tr("Vorlage(n)"));
    m_lbTemplates->setProperty(kSettingIndexProperty, ThwHTML::kSettingTemplate);
    m_lbTemplates->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lbTemplates->setToolTip(tr("Wählen Sie hier die Vorlage aus, aus der das Menü erstellt werden soll."));

    auto* fileGroup = new QGroupBox(tr("Dateiname"));
    fileGroup->setObjectName(QStringLiteral("GroupBoxFilename"));
    auto* fileLayout = new QGridLayout(fileGroup);
    fileLayout->addWidget(makeLabel(tr("Dateiname:"), m_efilename), 0, 0);
    fileLayout->addWidget(m_efilename, 0, 1);
    fileLayout->addWidget(m_browseButton, 0, 2);
    fileLayout->addWidget(makeLabel(tr("Dateiendung:"), m_feedit), 1, 0);
    fileLayout->addWidget(m_feedit, 1, 1, Qt::AlignLeft);
    fileLayout->setColumnStretch(1, 1);

    auto* templateGroup = new QGroupBox(tr("Vorlage"));
    templateGroup->setObjectName(QStringLiteral("GroupBoxTemplate"));
    auto* templateLayout = new QGridLayout(templateGroup);
    templateLayout->addWidget(makeLabel(tr("Vorlage(n):"), m_lbTemplates), 0, 0, Qt::AlignTop);
    templateLayout->addWidget(m_lbTemplates, 0, 1);
    templateLayout->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fileGroup);
    layout->addWidget(templateGroup, 1);

    // Tab follows the reading order: the file name with its button, the extension, the sets.
    setTabOrder(m_efilename, m_browseButton);
    // Each call puts its second widget directly behind its first, so the chain has to be built
    // from front to back.
    setTabOrder(m_browseButton, m_feedit);
    setTabOrder(m_feedit, m_lbTemplates);

    // Every keystroke is stored at once, so the fields never hold anything unstored: Ctrl+Z in
    // them undoes the document's last step (the typing merged into one).
    HistoryKeys::passToHistory(m_efilename, [] { return false; });
    HistoryKeys::passToHistory(m_feedit, [] { return false; });
    // textChanged also fires for setText, unlike textEdited. Button2Click relies on that to get
    // its path stored, and code that only displays document values has to switch to IgnoreSetting
    // first.
    connect(m_efilename, &QLineEdit::textChanged, this, [this] { edtChange(m_efilename); });
    connect(m_feedit, &QLineEdit::textChanged, this, [this] { edtChange(m_feedit); });
    connect(m_lbTemplates, &QListWidget::itemSelectionChanged, this, &GeneralPage::lbTemplatesClick);
    connect(m_browseButton, &QPushButton::clicked, this, &GeneralPage::Button2Click);
}

// Has to run before ShowDocumentSettings, which looks for the document's set among these rows. The
// rebuild leaves nothing selected and applies nothing, because m_selectingTemplate keeps
// lbTemplatesClick quiet while clear() drops the old selection.
void GeneralPage::FillTemplateList() {
    m_selectingTemplate = true;
    m_lbTemplates->clear();
    std::vector<std::string> names;
    const std::filesystem::path folder = m_context.document.GetHost().TemplatesFolder();
    if (!folder.empty()) {
        ListSubfolders(folder.string(), names, true);
    }
    for (const std::string& name : names) {
        // A folder whose name Windows-1252 cannot hold could not be stored in a project.
        const std::optional<std::string> stored = Cp1252FromNativePath(std::filesystem::path(name));
        if (!stored) {
            continue;
        }
        // Passing the list as parent already appends the item, so no addItem follows.
        auto* item = new QListWidgetItem(qStringFromCp1252(*stored), m_lbTemplates);
        item->setData(kTemplateNameRole, QByteArray::fromStdString(*stored));
    }
    m_selectingTemplate = false;
}

// Returns the bytes kept under kTemplateNameRole instead of converting the shown text back, so the
// name is exactly the one FillTemplateList accepted.
std::string GeneralPage::SelectedTemplate() const {
    const QList<QListWidgetItem*> selected = m_lbTemplates->selectedItems();
    if (selected.isEmpty()) {
        return {};
    }
    return selected.front()->data(kTemplateNameRole).toByteArray().toStdString();
}

// Applies even when no entry matches: the selection is then empty and ApplySelectedTemplate works
// with the name "". Whether this becomes an undo step depends on the handler set at the time.
void GeneralPage::SelectTemplate(const std::string& name) {
    if (QListWidgetItem* item = markTemplate(qStringFromCp1252(name))) {
        m_lbTemplates->scrollToItem(item);
    }
    ApplySelectedTemplate();
}

// Changes the selection only. clearSelection and setCurrentItem both raise itemSelectionChanged,
// which would reach ApplySelectedTemplate if the flag were not set around them.
QListWidgetItem* GeneralPage::markTemplate(const QString& wanted) {
    QListWidgetItem* marked = nullptr;
    m_selectingTemplate = true;
    m_lbTemplates->clearSelection();
    for (int row = 0; row < m_lbTemplates->count(); ++row) {
        QListWidgetItem* item = m_lbTemplates->item(row);
        // An empty name matches nothing, so the list stays unselected. Of names differing only in
        // case, such as "Blau" and "blau", the first row wins.
        if (!wanted.isEmpty() && item->text().compare(wanted, Qt::CaseInsensitive) == 0) {
            m_lbTemplates->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
            marked = item;
            break;
        }
    }
    m_selectingTemplate = false;
    return marked;
}

// The handler pointer doubles as the mode. With ForwardSetting the choice goes through the history
// as one command; with IgnoreSetting the declarations go straight into the document, and
// OnSettingChanged drops the name, which came from there in the first place.
void GeneralPage::ApplySelectedTemplate() {
    const std::string name = SelectedTemplate();
    if (m_onSettingChanged == &GeneralPage::ForwardSetting) {
        // The user's choice: the declarations and the name are one undo step.
        pushChange(m_context, new TemplateChoiceCommand(m_context.document, name));
    } else {
        m_context.document.ApplyTemplateVarList(name);
        OnSettingChanged(ThwHTML::kSettingTemplate, qStringFromCp1252(name));
    }
    // Runs in both modes and after the declarations are in place, so the handler sees the new
    // variables; without a handler the step is skipped.
    if (m_templateApplied) {
        m_templateApplied();
    }
}

// Two guards work together here: m_selectingTemplate silences the list while its entry is marked,
// and IgnoreSetting swallows the textChanged signals of the two fields. ForwardSetting has to be
// restored last, otherwise filling the fields would push undo steps.
void GeneralPage::ShowDocumentSettings() {
    m_onSettingChanged = &GeneralPage::IgnoreSetting;
    SelectTemplate(m_context.document.GetSetting(ThwHTML::kSettingTemplate));
    m_efilename->setText(qStringFromCp1252(m_context.document.GetSetting(ThwHTML::kSettingFilename)));
    m_feedit->setText(qStringFromCp1252(m_context.document.GetSetting(ThwHTML::kSettingFileExt)));
    m_onSettingChanged = &GeneralPage::ForwardSetting;
}

// Uses markTemplate instead of SelectTemplate, so neither the declarations nor the handler run.
// IgnoreSetting matters most here: a step pushed while the page follows an undo would make the
// stack discard the steps still open to redo.
void GeneralPage::showSettingsUnapplied() {
    m_onSettingChanged = &GeneralPage::IgnoreSetting;
    markTemplate(qStringFromCp1252(m_context.document.GetSetting(ThwHTML::kSettingTemplate)));
    const auto refill = [](QLineEdit* edit, const QString& text) {
        // Unchanged text stays untouched, so that the cursor of a field being typed in stays.
        if (edit->text() != text) {
            edit->setText(text);
        }
    };
    refill(m_efilename, qStringFromCp1252(m_context.document.GetSetting(ThwHTML::kSettingFilename)));
    refill(m_feedit, qStringFromCp1252(m_context.document.GetSetting(ThwHTML::kSettingFileExt)));
    m_onSettingChanged = &GeneralPage::ForwardSetting;
}

void GeneralPage::ForwardSetting(int index, const QString& text) {
    // The fields refuse what Windows-1252 cannot hold, so the conversion fails only for text that
    // the program put there itself, which then is not stored.
    if (std::optional<std::string> stored = cp1252FromQString(text)) {
        // pushChange takes over the command: the history keeps it, or it is deleted after running
        // once. Typing arrives here once per changed text, with the whole field content and not
        // just the new character.
        pushChange(m_context, new DocumentSettingCommand(m_context.document, index, std::move(*stored)));
    }
}

void GeneralPage::IgnoreSetting(int /*index*/, const QString& /*text*/) {}

void GeneralPage::edtChange(QLineEdit* edit) {
    OnSettingChanged(edit->property(kSettingIndexProperty).toInt(), edit->text());
}

// Despite its name this answers every selection change, by mouse or keyboard; the flag filters out
// those made by FillTemplateList and markTemplate.
void GeneralPage::lbTemplatesClick() {
    if (!m_selectingTemplate) {
        ApplySelectedTemplate();
    }
}

// Stores nothing itself. The chosen path goes into the file name field, whose textChanged then
// takes the same way as typing: edtChange, OnSettingChanged, ForwardSetting.
void GeneralPage::Button2Click() {
    const QString current = m_efilename->text();
    UserDialogs::SaveRequest request;
    request.title = tr("Speichern unter");
    // Only a name with a folder part presets the dialog's folder: "C:/web/menu.htm" gives
    // "C:/web", while a bare "menu.htm" leaves request.folder as it was, since absolutePath would
    // resolve it against the working directory.
    if (current.contains(QLatin1Char('/')) || current.contains(QLatin1Char('\\'))) {
        request.folder = QFileInfo(current).absolutePath();
    }
    request.filter = tr("HTML (*.htm, *html)|*.htm; *.html|Alle Dateien (*.*)|*.*");
    request.defaultSuffix = QStringLiteral("htm");
    const std::optional<UserDialogs::SaveChoice> choice = m_context.dialogs.chooseSaveFile(this, request);
    if (!choice || choice->path.isEmpty()) {
        return;
    }
    // Checked before the field is touched: ForwardSetting drops text that Windows-1252 cannot
    // hold, so the field would show a path the document does not have. On refusal the old name
    // stays in both.
    if (const std::optional<char32_t> refused = firstUnholdableCharacter(choice->path)) {
        m_context.dialogs.showMessage(this, refusalText(*refused));
        return;
    }
    // Choosing the name already shown raises no textChanged and so adds no undo step.
    m_efilename->setText(choice->path);
}
