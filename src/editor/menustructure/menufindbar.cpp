// The find bar of the page "Menüstruktur": caption or link, forward or backward, round the end.
#include "menufindbar.h"

#include "cp1252validator.h"
#include "menutree.h"
#include "menutreemodel.h"
#include "treewalk.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeView>

#include <vector>

namespace {

bool matches(const MenuItem& item, const QString& text) {
    if (qStringFromCp1252(item.Caption()).contains(text, Qt::CaseInsensitive)) {
        return true;
    }
    const TMTItem* record = item.Data();
    return record != nullptr && qStringFromCp1252(record->Link).contains(text, Qt::CaseInsensitive);
}

QToolButton* makeButton(const QString& text, const QString& hint, const char* name) {
    auto* button = new QToolButton;
    button->setText(text);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

MenuFindBar::MenuFindBar(MenuTreeModel& model, QTreeView& view, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_view(view)
    , m_text(new QLineEdit)
    , m_previous(makeButton(QStringLiteral("▲"), tr("Vorheriger Treffer (Umschalt+F3)"), "findPrevious"))
    , m_next(makeButton(QStringLiteral("▼"), tr("Nächster Treffer (F3)"), "findNext"))
    , m_close(makeButton(QStringLiteral("✕"), tr("Suche schließen (Esc)"), "findClose"))
    , m_result(new QLabel) {
    setObjectName(QStringLiteral("menuFindBar"));
    m_text->setObjectName(QStringLiteral("findText"));
    m_text->setPlaceholderText(tr("Menüpunkt oder Link suchen"));
    m_text->setAccessibleName(tr("Suchen"));
    m_text->setClearButtonEnabled(true);
    // The clear button is a picture only: a screen reader needs a name for it.
    for (auto* button : m_text->findChildren<QToolButton*>()) {
        button->setAccessibleName(tr("Suchtext löschen"));
    }
    m_text->installEventFilter(this);
    m_result->setObjectName(QStringLiteral("findResult"));
    auto* label = new QLabel(tr("Suchen:"));
    label->setBuddy(m_text);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->addWidget(label);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_previous);
    layout->addWidget(m_next);
    layout->addWidget(m_close);
    layout->addWidget(m_result);

    connect(m_text, &QLineEdit::returnPressed, this, &MenuFindBar::findNext);
    connect(m_text, &QLineEdit::textChanged, m_result, &QLabel::clear);
    connect(m_next, &QToolButton::clicked, this, &MenuFindBar::findNext);
    connect(m_previous, &QToolButton::clicked, this, &MenuFindBar::findPrevious);
    connect(m_close, &QToolButton::clicked, this, &MenuFindBar::closeBar);
    hide();
}

void MenuFindBar::openBar() {
    show();
    m_text->setFocus(Qt::ShortcutFocusReason);
    m_text->selectAll();
}

void MenuFindBar::closeBar() {
    hide();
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
    const MenuItem* found = nextMatch(*tree, m_model.itemAt(m_view.currentIndex()), text, forward);
    if (found == nullptr) {
        m_result->setText(tr("Nicht gefunden"));
        return false;
    }
    m_result->clear();
    const QModelIndex index = m_model.indexOf(found);
    m_view.scrollTo(index); // opens the items above it
    m_view.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    return true;
}

const MenuItem* MenuFindBar::nextMatch(const MenuTree& tree, const MenuItem* from, const QString& text,
                                       bool forward) {
    if (text.isEmpty()) {
        return nullptr;
    }
    std::vector<const MenuItem*> order{&tree.Root()};
    WalkItemsBelow(tree.Root(), 0, [&order](const MenuItem& item, int) {
        order.push_back(&item);
        return true;
    });
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    std::ptrdiff_t start = forward ? -1 : count;
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        if (order[static_cast<std::size_t>(i)] == from) {
            start = i;
            break;
        }
    }
    // Every item once, the one searched from last.
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        const std::ptrdiff_t at = ((forward ? start + step : start - step) % count + count) % count;
        const MenuItem* item = order[static_cast<std::size_t>(at)];
        // The root is the document, not a menu item.
        if (!item->IsRoot() && matches(*item, text)) {
            return item;
        }
    }
    return nullptr;
}

bool MenuFindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_text && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            closeBar();
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() & Qt::ShiftModifier) {
            findPrevious();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
