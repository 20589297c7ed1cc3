// The find bar of the page "Menüstruktur": caption or link, forward or backward, round the end;
// the matches marked while typing, and the replace row.
#include "menufindbar.h"

#include "cp1252validator.h"
#include "menutree.h"
#include "menutreemodel.h"
#include "treewalk.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <vector>

namespace {

QToolButton* makeButton(const QString& text, const QString& hint, const char* name) {
    auto* button = new QToolButton;
    button->setText(text);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    // Tab reaches the button, but a click leaves the keyboard in the search field.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

// The bar keeps references to the model and the view, so both must outlive its use. The widgets
// are created without a parent and get one when their layout is installed on the bar.
MenuFindBar::MenuFindBar(MenuTreeModel& model, QTreeView& view, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_view(view)
    , m_text(new QLineEdit)
    , m_previous(makeButton(QStringLiteral("▲"), tr("Vorheriger Treffer (Umschalt+F3)"), "findPrevious"))
    , m_next(makeButton(QStringLiteral("▼"), tr("Nächster Treffer (F3)"), "findNext"))
    , m_close(makeButton(QStringLiteral("✕"), tr("Suche schließen (Esc)"), "findClose"))
    , m_result(new QLabel)
    , m_replaceToggle(makeButton(tr("Ersetzen"), tr("Ersetzen (Strg+H)"), "findReplaceToggle")) {
    setObjectName(QStringLiteral("menuFindBar"));
    m_text->setObjectName(QStringLiteral("findText"));
    m_text->setPlaceholderText(tr("Menüpunkt oder Link suchen"));
    m_text->setAccessibleName(tr("Suchen"));
    m_text->setClearButtonEnabled(true);
    // The clear button is a picture only: a screen reader needs a name for it.
    for (auto* button : m_text->findChildren<QToolButton*>()) {
        button->setAccessibleName(tr("Suchtext löschen"));
    }
    // The filter sees Escape and Shift+Return before the field itself handles them.
    m_text->installEventFilter(this);
    m_result->setObjectName(QStringLiteral("findResult"));
    auto* label = new QLabel(tr("Suchen:"));
    label->setBuddy(m_text);

    auto* findRow = new QHBoxLayout;
    findRow->addWidget(label);
    findRow->addWidget(m_text, 1);
    findRow->addWidget(m_previous);
    findRow->addWidget(m_next);
    findRow->addWidget(m_replaceToggle);
    findRow->addWidget(m_close);
    findRow->addWidget(m_result);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->addLayout(findRow);
    // This call creates m_replaceRow, so it has to come before the connection to that row below.
    layout->addWidget(buildReplaceRow());
    m_replaceToggle->setCheckable(true);
    connect(m_replaceToggle, &QToolButton::toggled, m_replaceRow, &QWidget::setVisible);
    connect(m_text, &QLineEdit::textChanged, this, &MenuFindBar::highlightMatches);

    connect(m_text, &QLineEdit::returnPressed, this, &MenuFindBar::findNext);
    // A note such as "Nicht gefunden" belongs to the text searched for, so it goes as soon as the
    // text changes.
    connect(m_text, &QLineEdit::textChanged, m_result, &QLabel::clear);
    connect(m_next, &QToolButton::clicked, this, &MenuFindBar::findNext);
    connect(m_previous, &QToolButton::clicked, this, &MenuFindBar::findPrevious);
    connect(m_close, &QToolButton::clicked, this, &MenuFindBar::closeBar);
    // Hidden explicitly, so that showing the page does not show the bar too; the page's F3 handler
    // asks isHidden() to choose between opening the bar and searching on.
    hide();
}

void MenuFindBar::openBar() {
    show();
    // Only after show(): highlightMatches() passes an empty text while the bar is not visible, and
    // text kept from an earlier search would stay unmarked.
    highlightMatches();
    m_text->setFocus(Qt::ShortcutFocusReason);
    m_text->selectAll();
}

QWidget* MenuFindBar::buildReplaceRow() {
    m_replaceRow = new QWidget;
    m_replaceRow->setObjectName(QStringLiteral("replaceRow"));
    m_replacement = new QLineEdit;
    m_replacement->setObjectName(QStringLiteral("replaceText"));
    m_replacement->setAccessibleName(tr("Ersetzen durch"));
    m_replacement->installEventFilter(this);
    // Whatever is typed must go into a caption, link or target, all Windows-1252.
    Cp1252Validator::guard(m_replacement, nullptr);
    auto* label = new QLabel(tr("Ersetzen durch:"));
    label->setBuddy(m_replacement);
    m_wholeWords = new QCheckBox(tr("Ganze Wörter"));
    m_wholeWords->setObjectName(QStringLiteral("replaceWholeWords"));
    m_matchCase = new QCheckBox(tr("Groß-/Kleinschreibung"));
    m_matchCase->setObjectName(QStringLiteral("replaceMatchCase"));
    m_selectionOnly = new QCheckBox(tr("Nur in der Auswahl"));
    m_selectionOnly->setObjectName(QStringLiteral("replaceSelectionOnly"));
    m_replaceAll = new QPushButton(tr("Alle ersetzen"));
    m_replaceAll->setObjectName(QStringLiteral("replaceAll"));
    m_replaceAll->setToolTip(
        tr("Ersetzt den Suchtext in Beschriftungen, Links und Zielen, in einem Schritt"));
    // The bar replaces nothing itself: button and Return only pass on the signal, and the receiver
    // reads text and options through the getters.
    connect(m_replaceAll, &QPushButton::clicked, this, &MenuFindBar::replaceRequested);
    connect(m_replacement, &QLineEdit::returnPressed, this, &MenuFindBar::replaceRequested);
    auto* row = new QHBoxLayout(m_replaceRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label);
    row->addWidget(m_replacement, 1);
    row->addWidget(m_wholeWords);
    row->addWidget(m_matchCase);
    row->addWidget(m_selectionOnly);
    row->addWidget(m_replaceAll);
    // Matches the unchecked toggle button; from here on its toggled signal alone shows and hides
    // the row.
    m_replaceRow->hide();
    return m_replaceRow;
}

// The keyboard stays in the search field, not in the replacement. Closing the bar does not uncheck
// the toggle, so a row once opened is there again at the next openBar().
void MenuFindBar::openReplace() {
    openBar();
    m_replaceToggle->setChecked(true);
}

QString MenuFindBar::findText() const {
    return m_text->text();
}

QString MenuFindBar::replacementText() const {
    return m_replacement->text();
}

ReplaceOptions MenuFindBar::replaceOptions() const {
    // The order must follow the fields of ReplaceOptions, wholeWords before matchCase: both are
    // bool, so a swap would still compile.
    return {m_wholeWords->isChecked(), m_matchCase->isChecked()};
}

bool MenuFindBar::selectionOnly() const {
    return m_selectionOnly->isChecked();
}

void MenuFindBar::showResult(const QString& text) {
    m_result->setText(text);
}

void MenuFindBar::highlightMatches() {
    // isVisible() is also false while a parent is hidden, and then no marks are set.
    m_model.setHighlight(isVisible() ? m_text->text() : QString());
    m_view.viewport()->update();
}

// The typed text stays in the field: openBar() marks its matches again, and findPrevious() can
// still search for it while the bar is hidden.
void MenuFindBar::closeBar() {
    hide();
    m_model.setHighlight(QString());
    m_view.viewport()->update();
    m_result->clear();
    m_view.setFocus(Qt::OtherFocusReason);
}

QString MenuFindBar::resultText() const {
    return m_result->text();
}

bool MenuFindBar::findNext() {
    return find(true);
}

bool MenuFindBar::findPrevious() {
    return find(false);
}

bool MenuFindBar::find(bool forward) {
    const MenuTree* tree = m_model.tree();
    const QString text = m_text->text();
    if (tree == nullptr || text.isEmpty()) {
        return false;
    }
    // The search starts at the view's current item, which need not be the only one selected.
    const MenuItem* found = nextMatch(*tree, m_model.itemAt(m_view.currentIndex()), text, forward);
    if (found == nullptr) {
        m_result->setText(tr("Nicht gefunden"));
        return false;
    }
    m_result->clear();
    const QModelIndex index = m_model.indexOf(found);
    m_view.scrollTo(index); // opens the items above it
    // Replaces a selection of several items by the one found and makes it current, so that the
    // next search goes on from here.
    m_view.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    return true;
}

const MenuItem* MenuFindBar::nextMatch(const MenuTree& tree, const MenuItem* from, const QString& text,
                                       bool forward) {
    if (text.isEmpty()) {
        return nullptr;
    }
    // The list is built anew for each search, so changes to the menu between two searches need no
    // care. The root stands at position 0 and also serves as a starting point.
    std::vector<const MenuItem*> order{&tree.Root()};
    WalkItemsBelow(tree.Root(), 0, [&order](const MenuItem& item, int) {
        order.push_back(&item);
        return true;
    });
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    // Kept when from is null or not in the tree: the first step then lands on position 0 going
    // forward, or on count - 1 going backward.
    std::ptrdiff_t start = forward ? -1 : count;
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        if (order[static_cast<std::size_t>(i)] == from) {
            start = i;
            break;
        }
    }
    // Every item once, the one searched from last.
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        // The remainder of a negative number is negative in C++, hence the added count. With 4
        // entries, backward from 0 gives -1 % 4 = -1, then 3; forward from 3 gives 4 % 4 = 0. Step
        // count leads back to the start.
        const std::ptrdiff_t at = ((forward ? start + step : start - step) % count + count) % count;
        const MenuItem* item = order[static_cast<std::size_t>(at)];
        // The root is the document, not a menu item.
        if (!item->IsRoot() && MenuTreeModel::matchesFind(*item, text)) {
            return item;
        }
    }
    return nullptr;
}

bool MenuFindBar::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == m_text || watched == m_replacement) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            closeBar();
            return true;
        }
        // Shift+Return must be consumed here: the field would otherwise emit returnPressed as
        // well, and findNext() would undo the step back.
        if (watched == m_text && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() & Qt::ShiftModifier) {
            findPrevious();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
