// tOIC: the layout property inspector, a two-column list of the document's fifteen layout
// settings drawn over a tree view, with an in-place value edit, a chooser button and a divider.
// Here: its rows, the controls it takes over, its groups and the divider's drag; the painting is
// in oic_painting.cpp, the storing of values and the choosers in oic_editing.cpp, the keys in
// oic_keyboard.cpp.
#include "oic.h"

#include "MyButton.h"
#include "MyPanel.h"
#include "ccolor.h"
#include "cp1252validator.h"
#include "historykeys.h"
#include "hwhtml.h"
#include "oicdrawing.h"
#include "oicrowmodel.h"
#include "oictreeview.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

QString OicRow::caption() const {
    return QCoreApplication::translate("tOIC", Caption);
}

const std::array<OicRow, tOIC::kRowCount> tOIC::Rows = {{
    {QT_TRANSLATE_NOOP("tOIC", "Menüpunkt"), 0, OicRow::Heading, 0},
    {QT_TRANSLATE_NOOP("tOIC", "Schrift(en)"), 1, OicRow::Font, 2},
    {QT_TRANSLATE_NOOP("tOIC", "Schriftgröße"), 1, OicRow::Text, 3},
    {QT_TRANSLATE_NOOP("tOIC", "Untermenü"), 0, OicRow::Heading, 0},
    {QT_TRANSLATE_NOOP("tOIC", "Schrift(en)"), 1, OicRow::Font, 4},
    {QT_TRANSLATE_NOOP("tOIC", "Schriftgröße"), 1, OicRow::Text, 5},
    {QT_TRANSLATE_NOOP("tOIC", "Abstand"), 1, OicRow::Text, 6},
    {QT_TRANSLATE_NOOP("tOIC", "Farben"), 0, OicRow::Heading, 0},
    {QT_TRANSLATE_NOOP("tOIC", "Text"), 1, OicRow::Colour, 1},
    {QT_TRANSLATE_NOOP("tOIC", "Hintergrund"), 1, OicRow::Colour, 2},
    {QT_TRANSLATE_NOOP("tOIC", "Link"), 1, OicRow::Colour, 3},
    {QT_TRANSLATE_NOOP("tOIC", "1. Buchstabe"), 1, OicRow::Colour, 7},
    {QT_TRANSLATE_NOOP("tOIC", "besuchter Link"), 1, OicRow::Colour, 5},
    {QT_TRANSLATE_NOOP("tOIC", "aktiver Link"), 1, OicRow::Colour, 4},
    {QT_TRANSLATE_NOOP("tOIC", "Hover Link"), 1, OicRow::Colour, 6},
    {QT_TRANSLATE_NOOP("tOIC", "Titel"), 0, OicRow::Text, 1},
    {QT_TRANSLATE_NOOP("tOIC", "Trennlinie"), 0, OicRow::Text, 8},
    {QT_TRANSLATE_NOOP("tOIC", "Hintergrundbild"), 0, OicRow::Image, 7},
}};

namespace {

constexpr int kAbsoluteIndexRole = OicRowModel::AbsoluteIndexRole;
// A row as high as the original platform's, or higher when the font needs it.
constexpr int kSmallestRowHeight = 16;
// Room between the end of the widest caption and the divider in a new inspector.
constexpr int kCaptionGap = 6;

} // namespace

tOIC::tOIC(InspectorTreeView& tree, QLineEdit& valueEdit, TMyButton& button, ThwHTML& document,
           UserDialogs& dialogs, QLineEdit& infoEdit, TMyPanel& divider, QObject* parent)
    : QObject(parent)
    , m_treeWidth(tree.width())
    , m_rowView(tree)
    , m_valueEdit(valueEdit)
    , m_infoEdit(infoEdit)
    , m_document(document)
    , m_editButton(button)
    , m_dialogs(dialogs)
    , m_divider(divider) {
    fillModel();
    m_split = std::max(m_split, widestCaptionEnd() + kCaptionGap);
    m_rowView.header()->resizeSection(OicRowModel::CaptionColumn, m_split + 2);

    m_valueEdit.setParent(m_rowView.viewport());
    // Ctrl+Z undoes the edit's own typing while it holds a value not yet stored, and the
    // document's last step otherwise.
    HistoryKeys::passToHistory(&m_valueEdit, [this] { return hasPendingValue(); });
    m_valueEdit.setFrame(false);
    m_valueEdit.hide();
    m_editButton.setParent(m_rowView.viewport());
    m_editButton.setFont(chooserButtonFont(m_rowView.font()));
    m_editButton.setCaption(kChooserEllipsis);
    m_editButton.hide();

    // The divider lies over the rows, on the tree itself so that it does not scroll with them,
    // one pixel below the tree's top edge; it paints its share of every row where that row is.
    m_divider.setParent(&m_rowView);
    m_divider.setGeometry(m_split + 1, 1, 2, m_rowView.height());
    m_divider.setOwnerDraw(true);
    // Qt lets a widget be painted only from its own paint event, so the divider's share of every
    // row is drawn here, from the same row geometry that DrawRow uses.
    m_divider.setOnPaint([this](TMyPanel& sender) { paintDivider(sender); });
    m_divider.setCursor(Qt::SplitHCursor);
    m_divider.show();
    m_divider.raise();

    m_rowView.setOnBeforePaint([this] { BeforePaint(); });
    m_rowView.setOnDrawRow([this](QPainter& painter, const QRect& row, const QModelIndex& index,
                                  bool selected) { DrawRow(painter, row, index, selected); });
    m_rowView.inspectorSelection()->setOnChanging(
        [this](const QModelIndex& next) { return SelectionChanging(next); });
    m_rowView.setOnToggleRequest(
        [this](const QModelIndex& index, bool expand) { return PermitToggle(index, expand); });
    m_rowView.setOnGeometryChanged([this] {
        m_geometryChanged = true;
        m_divider.update();
    });
    connect(&m_rowView, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { ToggleGroup(index); });
    connect(&m_rowView, &QTreeView::expanded, this, [this] { AfterToggle(); });
    connect(&m_rowView, &QTreeView::collapsed, this, [this] { AfterToggle(); });

    m_rowView.installEventFilter(this);
    m_rowView.viewport()->installEventFilter(this);
    m_valueEdit.installEventFilter(this);
    m_divider.installEventFilter(this);
}

tOIC::~tOIC() {
    // The controls stay with their owner; only the hooks into this object go.
    m_rowView.setOnBeforePaint({});
    m_rowView.setOnDrawRow({});
    m_rowView.setOnToggleRequest({});
    m_rowView.setOnGeometryChanged({});
    if (m_rowView.inspectorSelection() != nullptr) {
        m_rowView.inspectorSelection()->setOnChanging({});
    }
    m_divider.setOnPaint({});
    m_editButton.setOnClick({});
}

void tOIC::fillModel() {
    m_model = new OicRowModel([this](int absoluteIndex) { return valueText(absoluteIndex, false); }, this);
    m_model->setColumnCount(2);
    const int rowHeight = std::max(kSmallestRowHeight, m_rowView.fontMetrics().height() + 5);
    QStandardItem* group = nullptr;
    for (int i = 0; i < kRowCount; ++i) {
        auto* item = new QStandardItem(Rows[static_cast<std::size_t>(i)].caption());
        item->setData(i, kAbsoluteIndexRole);
        item->setSizeHint(QSize(1, rowHeight));
        item->setEditable(false);
        // The value column's text comes from the document (OicRowModel::data).
        auto* value = new QStandardItem;
        value->setData(i, kAbsoluteIndexRole);
        value->setSizeHint(QSize(1, rowHeight));
        value->setEditable(false);
        if (Rows[static_cast<std::size_t>(i)].Depth == 0) {
            m_model->appendRow({item, value});
            group = item;
        } else {
            group->appendRow({item, value});
        }
    }
    m_rowView.setModel(m_model);
}

int tOIC::widestCaptionEnd() const {
    const QFontMetrics metrics = m_rowView.fontMetrics();
    int widest = 0;
    for (const OicRow& row : Rows) {
        widest = std::max(widest, 15 * row.Depth + 2 + 15 + metrics.horizontalAdvance(row.caption()));
    }
    return widest;
}

int tOIC::rowOf(const QModelIndex& index) const {
    return index.isValid() ? index.siblingAtColumn(0).data(kAbsoluteIndexRole).toInt() : -1;
}

QModelIndex tOIC::indexOfRow(int absoluteIndex) const {
    const QModelIndexList found = m_model->match(m_model->index(0, 0), kAbsoluteIndexRole, absoluteIndex, 1,
                                                 Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? QModelIndex() : found.first();
}

int tOIC::selectedRow() const {
    return rowOf(m_rowView.currentIndex());
}

void tOIC::SetSplit(int width) {
    m_split = width;
    m_rowView.header()->resizeSection(OicRowModel::CaptionColumn, std::max(1, width + 2));
    m_divider.move(width + 1, m_divider.y());
    m_geometryChanged = true;
    m_rowView.viewport()->update();
}

void tOIC::Refresh() {
    m_lastSelected = -1;
    m_model->valuesChanged();
    m_rowView.viewport()->repaint();
    m_divider.update();
}

QString tOIC::valueText(int absoluteIndex, bool selected) const {
    const OicRow& row = Rows[static_cast<std::size_t>(absoluteIndex)];
    switch (row.Kind) {
    case OicRow::Text:
    case OicRow::Font:
    case OicRow::Image:
        return qStringFromCp1252(m_document.GetStringValue(row.SettingIndex));
    case OicRow::Colour: {
        if (selected) {
            return QStringLiteral("#");
        }
        const TColor color = m_document.GetColor(row.SettingIndex);
        return color == clNone ? QStringLiteral("(N/A)") : QString::fromStdString(ColorToHtml(color, true));
    }
    default:
        return {};
    }
}

// --- groups ---

void tOIC::ToggleGroup(const QModelIndex& index) {
    const int absolute = rowOf(index);
    // Only a heading that the double click's press could select toggles: a press refused because
    // of an invalid value leaves the user on the old row, whose group must not close over it.
    if (absolute < 0 || Rows[static_cast<std::size_t>(absolute)].Kind != OicRow::Heading ||
        absolute != selectedRow()) {
        return;
    }
    const QModelIndex row = index.siblingAtColumn(0);
    toggleHeading(row, !m_rowView.isExpanded(row));
}

bool tOIC::PermitToggle(const QModelIndex& /*index*/, bool /*expand*/) {
    if (!m_togglePermitted) {
        return false;
    }
    m_togglePermitted = false;
    return true;
}

void tOIC::AfterToggle() {
    m_divider.update();
    m_rowView.viewport()->update();
}

// --- divider ---

void tOIC::DividerDown(int x) {
    m_grabX = x;
    m_dragging = true;
}

void tOIC::DividerMove(int x) {
    if (!m_dragging) {
        return;
    }
    const int left = m_divider.x() + x - m_grabX;
    if (left < MinWidth || left > m_treeWidth - MinWidth) {
        return;
    }
    m_divider.move(left, m_divider.y());
    m_split = left - 1;
    m_rowView.viewport()->repaint();
    m_divider.update();
}

void tOIC::DividerUp() {
    m_dragging = false;
}

bool tOIC::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_valueEdit && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (EditKeyDown(*key)) {
            return true;
        }
        return m_editKind == OicRow::Colour && filterTypedCharacter(key->text());
    }
    if (watched == &m_divider) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                DividerDown(mouse->position().toPoint().x());
            }
            return true;
        }
        case QEvent::MouseMove:
            DividerMove(static_cast<QMouseEvent*>(event)->position().toPoint().x());
            return true;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                DividerUp();
            }
            return true;
        default:
            break;
        }
    }
    if (watched == &m_rowView && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (m_keysPostedFromEdit > 0 && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            // Passed on by the value edit, which follows to the next row.
            --m_keysPostedFromEdit;
        } else {
            // The user works in the list: the keyboard stays there until Return or F2.
            m_editFollowsSelection = false;
            m_editStartedFromList = false;
        }
        if (ListKeyDown(*key)) {
            return true;
        }
    }
    if (watched == &m_rowView && event->type() == QEvent::FocusIn) {
        // Reached with Tab: the user moves through the list with the keys, and the value edit
        // waits for Return or F2.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            m_editFollowsSelection = false;
            m_editStartedFromList = false;
            if (!m_rowView.currentIndex().isValid()) {
                // The keys need a row to start from: the first one.
                m_rowView.setCurrentIndex(m_model->index(0, OicRowModel::CaptionColumn));
            }
        }
    }
    if (watched == m_rowView.viewport() && event->type() == QEvent::MouseButtonPress) {
        // A click into a row edits its value, as it always has.
        m_editFollowsSelection = true;
        m_editStartedFromList = false;
    }
    if (watched == &m_rowView && event->type() == QEvent::Resize) {
        // The limits of a divider drag follow the tree's width.
        m_treeWidth = m_rowView.width();
        m_divider.resize(m_divider.width(), m_rowView.height());
    }
    return QObject::eventFilter(watched, event);
}
