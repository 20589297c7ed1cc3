// tOIC: the layout property inspector, a two-column list of the document's fifteen layout
// settings drawn over a tree view, with an in-place value edit, a chooser button and a divider.
#include "oic.h"

#include "MyButton.h"
#include "MyPanel.h"
#include "ccolor.h"
#include "cp1252validator.h"
#include "documentcommand.h"
#include "documenthistory.h"
#include "historykeys.h"
#include "hwhtml.h"
#include "nativepath.h"
#include "oicrowmodel.h"
#include "oictreeview.h"
#include "qtpath.h"
#include "relativelink.h"
#include "settingcommands.h"
#include "tddlist_u.h"
#include "userdialogs.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

const std::array<OicRow, tOIC::kRowCount> tOIC::Rows = {{
    {u"Menüpunkt", 0, OicRow::Heading, 0},
    {u"Schrift(en)", 1, OicRow::Font, 2},
    {u"Schriftgröße", 1, OicRow::Text, 3},
    {u"Untermenü", 0, OicRow::Heading, 0},
    {u"Schrift(en)", 1, OicRow::Font, 4},
    {u"Schriftgröße", 1, OicRow::Text, 5},
    {u"Abstand", 1, OicRow::Text, 6},
    {u"Farben", 0, OicRow::Heading, 0},
    {u"Text", 1, OicRow::Colour, 1},
    {u"Hintergrund", 1, OicRow::Colour, 2},
    {u"Link", 1, OicRow::Colour, 3},
    {u"1. Buchstabe", 1, OicRow::Colour, 7},
    {u"besuchter Link", 1, OicRow::Colour, 5},
    {u"aktiver Link", 1, OicRow::Colour, 4},
    {u"Hover Link", 1, OicRow::Colour, 6},
    {u"Titel", 0, OicRow::Text, 1},
    {u"Trennlinie", 0, OicRow::Text, 8},
    {u"Hintergrundbild", 0, OicRow::Image, 7},
}};

namespace {

constexpr int kAbsoluteIndexRole = OicRowModel::AbsoluteIndexRole;
// QLineEdit keeps this many pixels between its left edge and its text; values drawn in the rows
// start at the same place, so that selecting a row does not move its text.
constexpr int kLineEditTextMargin = 2;
// A row as high as the original platform's, or higher when the font needs it.
constexpr int kSmallestRowHeight = 16;
// Room between the end of the widest caption and the divider in a new inspector.
constexpr int kCaptionGap = 6;

QString ellipsisCaption() {
    return QStringLiteral("···");
}

QFont arialBold(const QFont& base) {
    QFont font = base;
    font.setFamily(QStringLiteral("Arial"));
    font.setBold(true);
    return font;
}

bool isSixHexDigits(const QString& text) {
    if (text.size() != 6) {
        return false;
    }
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
    });
}

TColor fromQColor(const QColor& color) {
    return static_cast<TColor>(static_cast<unsigned>(color.red()) |
                               (static_cast<unsigned>(color.green()) << 8) |
                               (static_cast<unsigned>(color.blue()) << 16));
}

QColor toQColor(TColor color) {
    const auto bits = static_cast<unsigned>(color);
    return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                  static_cast<int>((bits >> 16) & 0xFFu));
}

// The file types of the image chooser, each as the user reads it and its patterns.
const QString kImageFilter =
    QStringLiteral("GIF (*.gif)|*.gif|JPEG (*.jpg, *.jpeg)|*.jpg;*.jpeg|Alle Dateien (*.*)|*.*");

// The folder part of an output file name, separator included, as the platform spells paths.
std::string folderPart(const std::string& file) {
    const char* separators = NativePathStyle() == PathStyle::Windows ? "\\:/" : "/";
    const std::size_t last = file.find_last_of(separators);
    return last == std::string::npos ? std::string() : file.substr(0, last + 1);
}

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
    m_editButton.setFont(arialBold(m_rowView.font()));
    m_editButton.setCaption(ellipsisCaption());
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
        auto* item = new QStandardItem(Rows[static_cast<std::size_t>(i)].Caption.toString());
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
        widest =
            std::max(widest, 15 * row.Depth + 2 + 15 + metrics.horizontalAdvance(row.Caption.toString()));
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

// --- painting ---

void tOIC::BeforePaint() {
    const int selected = selectedRow();
    m_selectionChanged = selected != m_lastSelected;
    m_lastSelected = selected;
    if (m_selectionChanged) {
        m_valueEdit.hide();
        m_editButton.hide();
        m_infoEdit.clear();
        m_divider.update();
    }
}

int tOIC::textTop(const QRect& row) const {
    // Where QLineEdit puts the top of its text within the value edit placed over this row.
    const int editHeight = row.height() - 3;
    return row.top() + 3 + (editHeight - m_rowView.fontMetrics().height() + 1) / 2;
}

int tOIC::colourDigitsLeft() const {
    // The "#" stands at Split + 21; the colour edit begins at Split + 29 unless the font's "#"
    // needs more room, so that the digits follow the sign without a gap or an overlap.
    const int hashWidth = m_rowView.fontMetrics().horizontalAdvance(u'#');
    const int editLeft = std::max(29, 21 + hashWidth - kLineEditTextMargin);
    return editLeft + kLineEditTextMargin;
}

void tOIC::DrawRow(QPainter& painter, const QRect& rowRect, const QModelIndex& index, bool selected) {
    const int absolute = rowOf(index);
    if (absolute < 0) {
        return;
    }
    const OicRow& row = Rows[static_cast<std::size_t>(absolute)];
    const QPalette& colours = m_rowView.palette();
    const QColor page = colours.color(QPalette::Window);
    const QColor face = colours.color(QPalette::Button);
    const QColor shadow = colours.color(QPalette::Dark);
    const QColor highlight = colours.color(QPalette::Light);
    const QColor window = colours.color(QPalette::Base);
    // R is the last pixel column of the row, B the first pixel row below it.
    const int L = rowRect.left();
    const int T = rowRect.top();
    const int R = rowRect.right();
    const int B = T + rowRect.height();
    const int x0 = 15 * row.Depth + L + 2;
    // The plus box and the swatch, nine pixels high, are centred on the middle of the capital
    // letters, which for the original platform's row and font is where they stand at T + 3.
    const QFontMetrics metrics = m_rowView.fontMetrics();
    const int capitalsMiddle = textTop(rowRect) + metrics.ascent() - (metrics.capHeight() + 1) / 2;
    const int dy = capitalsMiddle - 4 - (T + 3);

    // 1. The row on the page's colour, a shadow line at its foot; the face-coloured lines at its
    // left and top wipe out the frame of a row selected before.
    painter.fillRect(rowRect, page);
    painter.setPen(shadow);
    painter.drawLine(L, B - 1, R, B - 1);
    painter.setPen(face);
    painter.drawLine(L, B - 2, L, T);
    painter.drawLine(L, T, R, T);

    // 3. The selected row: the value cell in the window colour and a sunken frame.
    if (selected) {
        if (row.Kind != OicRow::Heading) {
            painter.fillRect(QRect(QPoint(m_split + 2, T), QPoint(R, B - 1)), window);
        }
        painter.setPen(shadow);
        painter.drawLine(L, T - 1, R, T - 1);
        painter.setPen(Qt::black);
        painter.drawLine(L, B - 1, L, T);
        painter.drawLine(L, T, R, T);
        painter.setPen(highlight);
        painter.drawLine(L, B - 1, R, B - 1);
        if (m_selectionChanged) {
            PlaceEditor(absolute, rowRect, true);
        } else if (m_dragging || m_geometryChanged) {
            PlaceEditor(absolute, rowRect, false);
        }
        m_geometryChanged = false;
    }

    // 4. The plus or minus box of a heading.
    if (row.Kind == OicRow::Heading) {
        painter.setPen(shadow);
        painter.setBrush(window);
        painter.drawRect(QRect(x0 + 1, T + 3 + dy, 8, 8));
        painter.setPen(Qt::black);
        painter.drawLine(x0 + 3, T + 7 + dy, x0 + 7, T + 7 + dy);
        if (!m_rowView.isExpanded(index)) {
            painter.drawLine(x0 + 5, T + 5 + dy, x0 + 5, T + 9 + dy);
        }
        painter.setBrush(Qt::NoBrush);
    }

    // 5. The colour swatch; a row without colour shows a crossed-out white one.
    if (row.Kind == OicRow::Colour) {
        const TColor color = m_document.GetColor(row.SettingIndex);
        const QRect swatch(m_split + 4, T + 3 + dy, 14, 8);
        painter.setPen(shadow);
        painter.setBrush(color == clNone ? window : toQColor(color));
        painter.drawRect(swatch);
        if (color == clNone) {
            painter.drawLine(swatch.bottomLeft(), swatch.topRight());
        }
        painter.setBrush(Qt::NoBrush);
    }

    const int fontHeight = metrics.height();
    const int top = textTop(rowRect);
    painter.setFont(m_rowView.font());
    painter.setPen(colours.color(QPalette::WindowText));
    painter.setBackgroundMode(Qt::OpaqueMode);
    constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;

    // 6. The caption, clipped to the name column.
    painter.save();
    painter.setClipRect(QRect(QPoint(x0 + 15, T + 1), QPoint(m_split - 1, B - 2)), Qt::IntersectClip);
    painter.setBackground(face);
    painter.drawText(QRect(x0 + 15, top, std::max(0, m_split - x0 - 15), fontHeight), kTextFlags,
                     row.Caption.toString());
    painter.restore();

    // 7. The value.
    painter.setBackground(face);
    const QString value = valueText(absolute, selected);
    const int valueWidth = std::max(0, R + 1 - m_split);
    if (row.Kind == OicRow::Text || row.Kind == OicRow::Font || row.Kind == OicRow::Image) {
        painter.drawText(QRect(m_split + 4 + kLineEditTextMargin, top, valueWidth, fontHeight), kTextFlags,
                         value);
    } else if (row.Kind == OicRow::Colour) {
        if (selected) {
            painter.setBackground(Qt::white);
        }
        if (value.startsWith(u'#')) {
            painter.drawText(QRect(m_split + 21, top, valueWidth, fontHeight), kTextFlags,
                             QStringLiteral("#"));
            painter.drawText(QRect(m_split + colourDigitsLeft(), top, valueWidth, fontHeight), kTextFlags,
                             value.mid(1));
        } else {
            painter.drawText(QRect(m_split + 21, top, valueWidth, fontHeight), kTextFlags, value);
        }
    }

    // 8. The visible value edit takes the keyboard while the user works in it (after a click into
    // a row, or after Return or F2 in the list), unless the user works in another control. Moving
    // through the list with the keys leaves the keyboard in the list.
    QWidget* focus = QApplication::focusWidget();
    if (!m_valueEdit.isHidden() && m_editFollowsSelection && focus != &m_valueEdit &&
        (focus == nullptr || focus == &m_rowView || focus == &m_editButton)) {
        m_valueEdit.setFocus(Qt::OtherFocusReason);
    }
}

void tOIC::PlaceEditor(int absoluteIndex, const QRect& rowRect, bool refill) {
    const OicRow& row = Rows[static_cast<std::size_t>(absoluteIndex)];
    const int L = rowRect.left();
    const int T = rowRect.top();
    const int R = rowRect.right();
    const int rowEnd = R - L + 1;
    const int top = T + 3;
    const int height = rowRect.height() - 3;
    if (refill) {
        m_editKind = row.Kind;
        m_editRow = absoluteIndex;
    }

    switch (row.Kind) {
    case OicRow::Text:
        m_valueEdit.setGeometry(m_split + 4, top, rowEnd - (m_split + 4), height);
        if (refill) {
            m_valueEdit.setMaxLength(32767);
            m_valueEdit.setText(qStringFromCp1252(m_document.GetStringValue(row.SettingIndex)));
            m_infoEdit.setText(qStringFromCp1252(m_document.GetStringPlaceholder(row.SettingIndex)));
        }
        m_valueEdit.show();
        m_editButton.hide();
        break;
    case OicRow::Colour:
    case OicRow::Font:
    case OicRow::Image: {
        const int buttonWidth = height;
        const int left =
            row.Kind == OicRow::Colour ? m_split + colourDigitsLeft() - kLineEditTextMargin : m_split + 4;
        m_valueEdit.setGeometry(left, top, rowEnd - left - buttonWidth, height);
        if (refill) {
            if (row.Kind == OicRow::Colour) {
                m_valueEdit.setMaxLength(6);
                m_valueEdit.setText(
                    QString::fromStdString(ColorToHtml(m_document.GetColor(row.SettingIndex), false)));
                m_infoEdit.setText(qStringFromCp1252(m_document.GetColorPlaceholder(row.SettingIndex)));
            } else {
                m_valueEdit.setMaxLength(32767);
                m_valueEdit.setText(qStringFromCp1252(m_document.GetStringValue(row.SettingIndex)));
                m_infoEdit.setText(qStringFromCp1252(m_document.GetStringPlaceholder(row.SettingIndex)));
            }
            if (row.Kind == OicRow::Font) {
                // The down arrow: the sign "6" of the symbol font where it is installed, else the
                // arrow character itself.
                if (QFontDatabase::families().contains(QStringLiteral("Marlett"))) {
                    QFont marlett = m_editButton.font();
                    marlett.setFamily(QStringLiteral("Marlett"));
                    marlett.setBold(false);
                    m_editButton.setFont(marlett);
                    m_editButton.setCaption(QStringLiteral("6"));
                } else {
                    m_editButton.setFont(arialBold(m_rowView.font()));
                    m_editButton.setCaption(QStringLiteral("▼"));
                }
                m_editButton.setOnClick([this] { DropFontList(); });
            } else {
                m_editButton.setFont(arialBold(m_rowView.font()));
                m_editButton.setCaption(ellipsisCaption());
                if (row.Kind == OicRow::Colour) {
                    m_editButton.setOnClick([this] { ChooseColor(); });
                } else {
                    m_editButton.setOnClick([this] { ChooseImage(); });
                }
            }
            m_buttonSetting = row.SettingIndex;
        }
        m_editButton.setGeometry(m_valueEdit.x() + m_valueEdit.width(), top, buttonWidth, height);
        m_valueEdit.show();
        m_editButton.show();
        m_editButton.raise();
        break;
    }
    default:
        break;
    }
    if (refill) {
        m_savedValue = m_valueEdit.text();
        m_valueEdit.selectAll();
        nameEditorFor(row);
    }
}

void tOIC::paintDivider(TMyPanel& divider) {
    QPainter* canvas = divider.Canvas();
    if (canvas == nullptr) {
        return;
    }
    const QPalette& colours = m_rowView.palette();
    canvas->fillRect(divider.rect(), colours.color(QPalette::Button));
    const int offset = m_rowView.viewport()->y() - divider.y();
    const QModelIndex current = m_rowView.currentIndex();
    for (QModelIndex index = m_rowView.indexAt(QPoint(0, 0)); index.isValid();
         index = m_rowView.indexBelow(index)) {
        const QRect row = m_rowView.rowRect(index).translated(0, offset);
        if (row.top() >= divider.height()) {
            break;
        }
        const int T = row.top();
        const int B = T + row.height();
        canvas->setPen(colours.color(QPalette::Dark));
        canvas->drawLine(0, T, 0, B - 1);
        canvas->setPen(colours.color(QPalette::Light));
        canvas->drawLine(1, T, 1, B - 1);
        if (index == current) {
            canvas->setPen(colours.color(QPalette::Dark));
            canvas->drawLine(0, T - 1, 2, T - 1);
            canvas->setPen(Qt::black);
            canvas->drawLine(0, T, 2, T);
            canvas->setPen(colours.color(QPalette::Light));
            canvas->drawLine(0, B - 1, 2, B - 1);
        }
    }
}

// --- values ---

void tOIC::store(DocumentCommand* step) {
    if (m_context != nullptr) {
        pushChange(*m_context, step);
        return;
    }
    step->redo();
    delete step;
}

QString tOIC::rowCaption(std::int32_t kind, std::int32_t index) {
    const bool colour = kind == OicRow::Colour;
    for (const OicRow& row : Rows) {
        if (row.Kind != OicRow::Heading && (row.Kind == OicRow::Colour) == colour &&
            row.SettingIndex == index) {
            return row.Caption.toString();
        }
    }
    return {};
}

bool tOIC::hasPendingValue() const {
    // Also while another page is shown: the value waits in the edit until it is stored.
    return !m_valueEdit.isHidden() && m_editRow >= 0 && m_valueEdit.text() != m_savedValue;
}

bool tOIC::commitPendingValue() {
    if (m_valueEdit.isHidden() || m_editRow < 0) {
        return true;
    }
    if (CommitValue(m_editKind, editSetting(), m_savedValue, m_valueEdit.text())) {
        m_savedValue = m_valueEdit.text();
        return true;
    }
    showInvalid();
    m_valueEdit.setFocus(Qt::OtherFocusReason);
    m_valueEdit.selectAll();
    return false;
}

bool tOIC::CommitValue(std::int32_t kind, std::int32_t index, const QString& savedText,
                       const QString& newText) {
    if (newText == savedText) {
        return true;
    }
    switch (kind) {
    case OicRow::Text:
    case OicRow::Font:
    case OicRow::Image: {
        // A character that Windows-1252 cannot hold cannot be stored: the text is refused
        // rather than changed behind the user's back.
        const std::optional<std::string> text = cp1252FromQString(newText);
        if (!text) {
            return false;
        }
        store(new LayoutTextCommand(m_document, index, *text, rowCaption(kind, index)));
        m_model->valuesChanged();
        return true;
    }
    case OicRow::Colour:
        if (newText.isEmpty()) {
            store(new LayoutColourCommand(m_document, index, clNone, rowCaption(kind, index)));
        } else if (isSixHexDigits(newText)) {
            store(new LayoutColourCommand(m_document, index, HtmlToColor(newText.toStdString()),
                                          rowCaption(kind, index)));
        } else {
            return false;
        }
        m_model->valuesChanged();
        m_rowView.viewport()->update();
        return true;
    default:
        return false;
    }
}

std::optional<QChar> tOIC::HexKeyFilter(QChar typed) {
    if (typed == u'\b' || typed == u'$' || (typed >= u'0' && typed <= u'9') ||
        (typed >= u'A' && typed <= u'F')) {
        return typed;
    }
    if (typed >= u'a' && typed <= u'f') {
        return typed.toUpper();
    }
    return std::nullopt;
}

std::int32_t tOIC::editSetting() const {
    return m_editRow < 0 ? 0 : Rows[static_cast<std::size_t>(m_editRow)].SettingIndex;
}

void tOIC::showInvalid() {
    m_dialogs.showMessage(m_rowView.window(), QStringLiteral("Ungültiger Wert!"));
}

bool tOIC::filterTypedCharacter(const QString& text) {
    // Only typed characters are filtered: editing keys and shortcuts (Ctrl+C, Ctrl+V, ...) work
    // as in every edit.
    if (text.size() != 1 || text.front().unicode() < 0x20 || text.front().unicode() == 0x7F) {
        return false;
    }
    const std::optional<QChar> passed = HexKeyFilter(text.front());
    if (!passed) {
        return true;
    }
    if (*passed != text.front()) {
        m_valueEdit.insert(QString(*passed));
        return true;
    }
    return false;
}

bool tOIC::SelectionChanging(const QModelIndex& /*next*/) {
    // The edit still holds the row it was placed for until the next paint places it anew; a
    // second change before that paint finds the value stored already and writes nothing.
    return commitPendingValue();
}

// --- choosers ---

void tOIC::ChooseColor() {
    const TColor current = m_document.GetColor(m_buttonSetting);
    const std::optional<QColor> chosen =
        m_dialogs.chooseColor(m_rowView.window(), current == clNone ? QColor() : toQColor(current));
    if (!chosen || !chosen->isValid()) {
        return;
    }
    m_valueEdit.setText(QString::fromStdString(ColorToHtml(fromQColor(*chosen), false)));
    m_valueEdit.setFocus(Qt::OtherFocusReason);
}

void tOIC::DropFontList() {
    QStringList families;
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isPrivateFamily(family)) {
            families << family;
        }
    }
    const QWidget* viewport = m_rowView.viewport();
    const QPoint topLeft = viewport->mapToGlobal(QPoint(m_valueEdit.x() - 2, m_valueEdit.y()));
    const QPoint end =
        viewport->mapToGlobal(QPoint(m_valueEdit.x() + m_valueEdit.width() + m_editButton.width(),
                                     m_valueEdit.y() + m_valueEdit.height()));
    ShowDropDownList(families, QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())),
                     &m_valueEdit, &m_editButton, m_notShowingDropDown);
}

void tOIC::ChooseImage() {
    const std::string output = m_document.GetSetting(ThwHTML::kSettingFilename);
    const std::string folder = folderPart(output);
    const QString initialFolder = folder.empty() ? QString() : qStringFromPath(NativePathFromCp1252(folder));
    const QString chosen =
        m_dialogs.chooseOpenFile(m_rowView.window(), QStringLiteral("Öffnen"), initialFolder, kImageFilter);
    if (chosen.isEmpty()) {
        return;
    }
    const std::optional<std::string> file = Cp1252FromNativePath(pathFromQString(chosen));
    if (!file) {
        // A file name that Windows-1252 cannot hold cannot become a setting.
        showInvalid();
        return;
    }
    m_valueEdit.setText(qStringFromCp1252(RelativeLink(output, *file)));
    m_valueEdit.setFocus(Qt::OtherFocusReason);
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
