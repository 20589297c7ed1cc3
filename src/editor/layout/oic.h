// tOIC: the layout property inspector, a two-column list of the document's fifteen layout
// settings drawn over a tree view, with an in-place value edit, a chooser button and a divider.
#pragma once

#include <QObject>
#include <QString>
#include <QStringView>
#include <Qt>

#include <array>
#include <cstdint>
#include <optional>

class InspectorTreeView;
class OicRowModel;
class QKeyEvent;
class QLineEdit;
class QModelIndex;
class QPainter;
class TMyButton;
class TMyPanel;
class ThwHTML;
class UserDialogs;
struct EditorContext;

// One fixed row of the inspector. SettingIndex counts from 1 within the colour or the string set.
struct OicRow {
    enum Kind : std::int32_t { Heading = 0, Text = 1, Colour = 2, Font = 3, Image = 4 };
    // The German caption, marked for translation; caption() gives it in the program's language.
    const char* Caption;
    std::int32_t Depth;
    std::int32_t Kind;
    std::int32_t SettingIndex;

    QString caption() const;
};

class tOIC : public QObject {
    Q_OBJECT
public:
    static constexpr int kRowCount = 18;
    // The rows in display order; a row's absolute index is its position here.
    static const std::array<OicRow, kRowCount> Rows;

    // The controls stay with their owner; the inspector only uses them. The divider becomes a
    // child of the tree (it lies over the rows), the value edit and the button children of the
    // tree's viewport.
    tOIC(InspectorTreeView& tree, QLineEdit& valueEdit, TMyButton& button, ThwHTML& document,
         UserDialogs& dialogs, QLineEdit& infoEdit, TMyPanel& divider, QObject* parent = nullptr);
    ~tOIC() override;

    // Width of the name column, which is also where the value column begins: 100 in a new
    // inspector, or as much more as the font needs for the widest caption to fit.
    int Split() const { return m_split; }
    // Applies the width as given, without a range check (a stored width may lie outside).
    void SetSplit(int width);
    // Forgets which row was selected and repaints at once, so that the value edit is filled anew
    // from the document (after "Neu" and after loading).
    void Refresh();
    // False exactly while the font list window is being shown.
    bool NotShowingDropDown() const { return m_notShowingDropDown; }

    // Where the stored values go as undo steps; without a context they are written straight into
    // the document.
    void setContext(EditorContext* context) { m_context = context; }
    // Stores the value typed into the edit and not yet stored, as Enter does, before a command
    // that saves, generates or drops the document. False (said with "Ungültiger Wert!", the edit
    // keeping the text, selected) when it is invalid: the command must not go on.
    bool commitPendingValue();
    // The edit holds a typed value that is not stored.
    bool hasPendingValue() const;

    // Stores a typed value: true when it was valid (or unchanged); nothing is written otherwise.
    bool CommitValue(std::int32_t kind, std::int32_t index, const QString& savedText, const QString& newText);
    // What a typed character becomes in a colour edit: nothing for a dropped one.
    static std::optional<QChar> HexKeyFilter(QChar typed);

    // The button beside the value, one action per kind of row: "···" on a colour row opens the
    // colour dialog, the arrow on a font row the font list, "···" on the picture row a file dialog.
    void ChooseColor();
    void DropFontList();
    void ChooseImage();

    // The absolute index of the selected row, or -1.
    int selectedRow() const;
    QModelIndex indexOfRow(int absoluteIndex) const;
    // The text that the value column shows for a row (the value edit covers it while selected).
    QString valueText(int absoluteIndex, bool selected) const;
    int LastSelected() const { return m_lastSelected; }
    bool Dragging() const { return m_dragging; }

    static constexpr std::int32_t MinWidth = 30;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The list is about to be painted (after a click, a key, a scroll): a new selection hides the
    // value edit and the button until its row places them again.
    void BeforePaint();
    // One row is painted: its frame, plus box or colour swatch, caption and value.
    void DrawRow(QPainter& painter, const QRect& row, const QModelIndex& index, bool selected);
    // refill: the row became selected (fill the edit from the document); otherwise only the
    // geometry changed and the edit keeps what the user typed.
    void PlaceEditor(int absoluteIndex, const QRect& row, bool refill);
    // The user selects another row: the value typed into the edit is stored first; false (an
    // invalid value) keeps the selection where it is.
    bool SelectionChanging(const QModelIndex& next);
    // A key in the value edit: Return stores, Escape takes the typing back, Up and Down go on to
    // the next row, Alt+Down or F4 open the chooser.
    bool EditKeyDown(const QKeyEvent& event);
    // The list's own keys: Right and +, Left and - open and close a group (Left on a member goes
    // to its heading), Return or F2 edit the value, Alt+Down or F4 open the row's chooser.
    bool ListKeyDown(const QKeyEvent& event);
    static bool isChooserKey(int key, Qt::KeyboardModifiers modifiers);
    // Gives the keyboard to the value edit of the selected row; false for a heading.
    bool startEditing();
    void returnToList();
    void openChooser();
    void toggleHeading(const QModelIndex& index, bool open);
    void nameEditorFor(const OicRow& row);
    // A double click on a heading opens or closes its group.
    void ToggleGroup(const QModelIndex& index);
    // The view asks to open or close a group: only the inspector's own toggles (a double click on
    // a heading, the list's keys) are let through.
    bool PermitToggle(const QModelIndex& index, bool expand);
    // A group was opened or closed: the divider and the rows are painted anew.
    void AfterToggle();
    // The user presses the mouse on the divider, drags it and lets it go: the name column
    // follows, never narrower than MinWidth on either side.
    void DividerDown(int x);
    void DividerMove(int x);
    void DividerUp();
    void paintDivider(TMyPanel& divider);

    // Stores a value as one undo step (or straight into the document without a context).
    void store(class DocumentCommand* step);
    // The caption of the row of a colour (kind Colour) or text setting, which names its step.
    static QString rowCaption(std::int32_t kind, std::int32_t index);
    void fillModel();
    // Where the widest caption ends, in pixels from the row's left edge.
    int widestCaptionEnd() const;
    int rowOf(const QModelIndex& index) const;
    bool filterTypedCharacter(const QString& text);
    void showInvalid();
    // The setting of the row the value edit was last placed for.
    std::int32_t editSetting() const;
    int textTop(const QRect& row) const;
    int colourDigitsLeft() const;

    // Fields in the order of the original object.
    std::int32_t m_lastSelected = -1;
    std::int32_t m_split = 100;
    std::int32_t m_grabX = 0;
    std::int32_t m_treeWidth = 0;
    bool m_selectionChanged = false;
    bool m_togglePermitted = false;
    bool m_dragging = false;
    InspectorTreeView& m_rowView;
    QLineEdit& m_valueEdit;
    QLineEdit& m_infoEdit;
    ThwHTML& m_document;
    TMyButton& m_editButton;
    UserDialogs& m_dialogs;
    TMyPanel& m_divider;
    bool m_notShowingDropDown = true;

    // The value edit's state: the row it was placed for (absolute index), that row's kind and the
    // text it showed when placed or last committed. The button's: the setting index of that row.
    std::int32_t m_editRow = -1;
    std::int32_t m_editKind = OicRow::Heading;
    QString m_savedValue;
    std::int32_t m_buttonSetting = 0;
    // The rows moved or the viewport changed: the next paint moves the edit along.
    bool m_geometryChanged = false;
    OicRowModel* m_model = nullptr;
    EditorContext* m_context = nullptr;
    // The value edit takes the keyboard whenever it is placed: after a click into a row, after
    // Return or F2 in the list, and while Up and Down move on from the edit.
    bool m_editFollowsSelection = false;
    // The edit got the keyboard from the list's keys; Return and Escape give it back.
    bool m_editStartedFromList = false;
    // Up and Down keys that the value edit posted to the list and the list has not seen yet.
    int m_keysPostedFromEdit = 0;
};
