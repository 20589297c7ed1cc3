// The page "Allgemein": the output file name, the extension of the sub-menu files and the
// template set, the three document settings.
#pragma once

#include "editorcontext.h"

#include <QWidget>

#include <functional>
#include <string>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class GeneralPage : public QWidget {
    Q_OBJECT
public:
    GeneralPage(EditorContext& context, QWidget* parent = nullptr);

    // Lists the sub folders of the templates folder (names beginning with "." left out), in the
    // order the file system gives them; a missing folder gives an empty list.
    void FillTemplateList();
    // The selected template set (engine text), "" when none is selected.
    std::string SelectedTemplate() const;
    // Selects the entry equal to name without regard to case (none when there is no such entry),
    // then ApplySelectedTemplate.
    void SelectTemplate(const std::string& name);
    // Applies the selected set's variable declarations, stores its name as setting 1 through
    // OnSettingChanged and lets the variables page refresh its selection.
    void ApplySelectedTemplate();
    // Fills the page from the document without marking it modified.
    void ShowDocumentSettings();
    // The same without applying the template set's declarations again: after an undo or redo,
    // which brought the variables back itself.
    void showSettingsUnapplied();

    // Where edits of the three settings go: ForwardSetting stores them in the document (which
    // marks it modified), IgnoreSetting drops them while ShowDocumentSettings fills the fields.
    void OnSettingChanged(int index, const QString& text) { (this->*m_onSettingChanged)(index, text); }
    void ForwardSetting(int index, const QString& text);
    void IgnoreSetting(int index, const QString& text);

    // "Durchsuchen...": chooses the output file name with a save dialog.
    void Button2Click();

    // Called at the end of ApplySelectedTemplate (the variables page re-selects its entry).
    void setTemplateAppliedHandler(std::function<void()> handler) { m_templateApplied = std::move(handler); }

private:
    // The user types into the output file name or the sub-menu extension: stored, keystroke by
    // keystroke, as one step per field.
    void edtChange(QLineEdit* edit);
    // The user clicks a template set in the list: it becomes the document's set.
    void lbTemplatesClick();
    // Selects the entry equal to wanted without regard to case, or none, as the program's own
    // change of the selection; the entry selected, nullptr when there is none.
    QListWidgetItem* markTemplate(const QString& wanted);

    EditorContext& m_context;
    QLineEdit* m_efilename;
    QLineEdit* m_feedit;
    QPushButton* m_browseButton;
    QListWidget* m_lbTemplates;
    void (GeneralPage::*m_onSettingChanged)(int, const QString&) = &GeneralPage::ForwardSetting;
    std::function<void()> m_templateApplied;
    // True while the program itself changes the selection of lbTemplates.
    bool m_selectingTemplate = false;
};
