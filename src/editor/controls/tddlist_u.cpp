// Tddlist and ShowDropDownList: a frameless pop-up list that drops down below (or above) a text
// field, lets the user pick one entry and writes it into the field.
#include "tddlist_u.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Gives every entry the list's fixed row height, whatever the font would ask for.
class FixedRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(Tddlist::kItemHeight);
        return size;
    }
};

// The application's font, made small enough for its lines to fit into one row.
QFont fontForRows(QFont font) {
    int pixels = QFontInfo(font).pixelSize();
    while (QFontMetrics(font).height() > Tddlist::kItemHeight && pixels > 6) {
        --pixels;
        font.setPixelSize(pixels);
    }
    return font;
}

} // namespace

// A Qt::Popup window is shown without taking the activation from the main window: Qt routes the
// keyboard and the mouse to it through its own pop-up grab, on Windows as on X11 and Wayland. The
// main window's title bar therefore stays drawn as active while the list is open, and no
// frame-activation measure is needed on any platform Qt runs on. The not-showing flag is still kept
// for the main window's sake.
Tddlist::Tddlist(QLineEdit* target, QWidget* button)
    : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint)
    , m_target(target)
    , m_button(button) {
    setObjectName(QStringLiteral("ddlist"));
    setWindowTitle(QStringLiteral("ddlist"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The form's black face shows as a one-pixel frame around the list.
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    m_listBox = new QListWidget(this);
    m_listBox->setObjectName(QStringLiteral("ListBox1"));
    m_listBox->setFrameShape(QFrame::NoFrame);
    m_listBox->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listBox->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_listBox->setUniformItemSizes(true);
    m_listBox->setItemDelegate(new FixedRowDelegate(m_listBox));
    m_listBox->setFont(fontForRows(m_listBox->font()));
    m_listBox->installEventFilter(this);
    m_listBox->viewport()->installEventFilter(this);
    setFocusProxy(m_listBox);
    FormCreate();
}

Tddlist::~Tddlist() = default;

void Tddlist::FormCreate() {
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive) {
            AppDeactivate();
        }
    });
}

void Tddlist::AppDeactivate() {
    close();
}

void Tddlist::FormDeactivate() {
    close();
}

void Tddlist::FormClose() {
    if (m_closed) {
        return;
    }
    m_closed = true;
    disconnect(qApp, &QGuiApplication::applicationStateChanged, this, nullptr);
    if (m_button) {
        m_button->setEnabled(true);
    }
}

void Tddlist::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void Tddlist::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !m_closed && isVisible() && !isActiveWindow()) {
        FormDeactivate();
    }
}

void Tddlist::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_listBox->setGeometry(rect().adjusted(1, 1, -1, -1));
}

void Tddlist::takeSelectedEntry() {
    const QList<QListWidgetItem*> selected = m_listBox->selectedItems();
    if (!selected.isEmpty() && m_target) {
        m_target->setText(selected.first()->text());
    }
}

bool Tddlist::ListBox1KeyPress(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        takeSelectedEntry();
        close();
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    default:
        return false;
    }
}

void Tddlist::ListBox1MouseUp(QPoint at) {
    if (!m_listBox->viewport()->rect().contains(at)) {
        return;
    }
    takeSelectedEntry();
    close();
}

bool Tddlist::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_listBox && event->type() == QEvent::KeyPress) {
        return ListBox1KeyPress(static_cast<QKeyEvent*>(event)->key());
    }
    if (watched == m_listBox->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // The list box selects on the press; the release takes that entry.
        ListBox1MouseUp(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

Tddlist* ShowDropDownList(const QStringList& entries, const QRect& bounds, QLineEdit* target, QWidget* button,
                          bool& notShowing, const QString& name) {
    auto* list = new Tddlist(target, button);
    list->setWindowTitle(QGuiApplication::applicationDisplayName());
    QListWidget* box = list->ListBox1();
    if (!name.isEmpty()) {
        list->setAccessibleName(name);
        box->setAccessibleName(name);
    }
    box->addItems(entries);

    int rows = std::min(static_cast<int>(entries.size()), Tddlist::kMaxVisibleRows);
    int selected = -1;
    if (rows == 0) {
        rows = 1;
    } else {
        selected = static_cast<int>(entries.indexOf(target != nullptr ? target->text() : QString()));
        if (selected < 0) {
            selected = 0;
        }
        box->setCurrentRow(selected);
    }
    const int height = rows * Tddlist::kItemHeight + 2;

    QScreen* screen = QGuiApplication::screenAt(bounds.center());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    const QRect screenArea = screen->geometry();
    // Edges as the field's rectangle gives them: the bottom edge is the first row below the field.
    const int boundsBottom = bounds.y() + bounds.height();
    const int screenBottom = screenArea.y() + screenArea.height();
    // Downward the list overlaps the field's last pixel row, upward its first one.
    const int top = screenBottom > boundsBottom + height ? boundsBottom - 1 : bounds.y() - height + 1;
    list->setGeometry(bounds.x(), top, bounds.width(), height);

    if (button != nullptr) {
        button->setEnabled(false);
    }
    notShowing = false;
    list->show();
    notShowing = true;
    if (selected >= 0) {
        // The chosen entry is the last visible row; near the top the list keeps its first row.
        box->scrollToItem(box->item(selected), QAbstractItemView::PositionAtBottom);
    }
    box->setFocus();
    return list;
}
