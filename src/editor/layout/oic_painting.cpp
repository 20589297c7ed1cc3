// tOIC's painting: every row drawn with its frame, plus box or colour swatch, caption and value;
// the value edit and the chooser button placed over the selected row; the divider's share of
// every row.
#include "oic.h"

#include "MyButton.h"
#include "MyPanel.h"
#include "ccolor.h"
#include "cp1252validator.h"
#include "hwhtml.h"
#include "oicdrawing.h"
#include "oictreeview.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

namespace {

// QLineEdit keeps this many pixels between its left edge and its text; values drawn in the rows
// start at the same place, so that selecting a row does not move its text.
constexpr int kLineEditTextMargin = 2;

} // namespace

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
                     row.caption());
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
                    m_editButton.setFont(chooserButtonFont(m_rowView.font()));
                    m_editButton.setCaption(QStringLiteral("▼"));
                }
                m_editButton.setOnClick([this] { DropFontList(); });
            } else {
                m_editButton.setFont(chooserButtonFont(m_rowView.font()));
                m_editButton.setCaption(kChooserEllipsis);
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
