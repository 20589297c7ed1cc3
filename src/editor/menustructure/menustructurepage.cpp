// The page "Menüstruktur": the menu tree, its commands and drag modes, and the item fields.
#include "menustructurepage.h"

#include "commandmenu.h"
#include "cp1252itemdelegate.h"
#include "cp1252validator.h"
#include "documenthistory.h"
#include "historykeys.h"
#include "hwhtml.h"
#include "menucommandicons.h"
#include "menucommands.h"
#include "menufindbar.h"
#include "menutreemodel.h"
#include "moveonlytreeview.h"
#include "relativelink.h"
#include "stepnames.h"
#include "userdialogs.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace {

// The caption every new item starts with, in the program's language (Windows-1252, as every
// caption; a translation outside that character set falls back to the German one).
std::string newItemCaption() {
    return cp1252FromQString(QCoreApplication::translate("MenuStructurePage", "Menüpunkt"))
        .value_or("Men\xFCpunkt");
}

constexpr int kSelectionSettleMilliseconds = 50;
constexpr int kTreeIndentation = 19;

// A function, not a constant: translated when used, after the translator is installed.
QString linkFileFilter() {
    return QCoreApplication::translate("MenuStructurePage",
                                       "HTML (*.htm, *.html)|*.htm; *.html|Alle Dateien (*.*)|*.*");
}

bool isFolderEnd(QChar character) {
    if (NativePathStyle() == PathStyle::Windows) {
        return character == QLatin1Char('\\') || character == QLatin1Char('/') ||
               character == QLatin1Char(':');
    }
    return character == QLatin1Char('/');
}

// The text up to and including the last character that ends a folder name; "" without one.
QString folderPart(const QString& path) {
    for (qsizetype i = path.size(); i > 0; --i) {
        if (isFolderEnd(path.at(i - 1))) {
            return path.left(i);
        }
    }
    return {};
}

QToolButton* makeModeButton(const QString& text, const QString& hint, const QString& name) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    button->setCheckable(true);
    button->setAutoRaise(true);
    // The letter alone says nothing to a screen reader: it reads the hint as the name.
    button->setAccessibleName(hint);
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    return button;
}

} // namespace

MenuStructurePage::MenuStructurePage(EditorContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_model(new MenuTreeModel(context.document.Tree(), context.markModified, this))
    , m_tree(new MoveOnlyTreeView) {
    setObjectName(QStringLiteral("MenuStructurePage"));

    m_selectionSettled.setSingleShot(true);
    m_selectionSettled.setInterval(kSelectionSettleMilliseconds);
    connect(&m_selectionSettled, &QTimer::timeout, this, &MenuStructurePage::TreeView1Change);

    auto* treeSide = new QWidget;
    auto* itemSide = new QWidget;
    buildTreeSide(treeSide);
    buildItemSide(itemSide);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(treeSide, 3);
    layout->addWidget(itemSide, 2);

    // Tab follows the reading order: the link with its file button, the target frame, "Ändern".
    setTabOrder(m_menulink, m_selecturl);
    setTabOrder(m_selecturl, m_linktarget);
    setTabOrder(m_linktarget, m_bitBtn1);
    buildKeyboardCommands();

    m_model->setChangeHandlers(
        [this](MenuItem& item, std::string caption) { renameItem(item, std::move(caption)); },
        [this](MenuItem& item, MenuItem& toParent, int toPosition) {
            return moveItem(item, toParent, toPosition);
        });
    m_model->setGroupMoveHandler(
        [this](const std::vector<MenuItem*>& items, MenuItem* target) { return dropItems(items, target); });

    EnableItemFields(false);
}

MenuStructurePage::~MenuStructurePage() = default;

void MenuStructurePage::buildTreeSide(QWidget* side) {
    auto* captionBar = new QFrame;
    captionBar->setObjectName(QStringLiteral("captionBar"));
    captionBar->setFrameShape(QFrame::StyledPanel);
    auto* captionLayout = new QHBoxLayout(captionBar);
    captionLayout->setContentsMargins(2, 2, 2, 2);
    captionLayout->addWidget(new QLabel(tr(" Menüstruktur")), 1);
    m_moveMode =
        makeModeButton(QStringLiteral("M"), tr("Menüpunkte verschieben"), QStringLiteral("SpeedButton1"));
    m_sortMode =
        makeModeButton(QStringLiteral("S"), tr("Menüpunkte sortieren"), QStringLiteral("SpeedButton2"));
    auto* modes = new QButtonGroup(captionBar);
    modes->setExclusive(true);
    modes->addButton(m_moveMode);
    modes->addButton(m_sortMode);
    m_moveMode->setChecked(true);
    connect(m_moveMode, &QToolButton::toggled, this, [this](bool down) {
        m_model->setDragMode(down ? MenuTreeModel::DragMode::Move : MenuTreeModel::DragMode::Sort);
    });
    captionLayout->addWidget(m_moveMode);
    captionLayout->addWidget(m_sortMode);

    m_tree->setObjectName(QStringLiteral("TreeView1"));
    m_tree->setAccessibleName(tr("Menüstruktur"));
    m_tree->setHeaderHidden(true);
    m_tree->setIndentation(kTreeIndentation);
    m_tree->setUniformRowHeights(true);
    m_tree->setModel(m_model);
    // Shift and Ctrl select several items; the commands, the clipboard and drags act on all.
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tree->setItemDelegate(new Cp1252ItemDelegate(m_context.statusBar, m_tree));
    // Editing starts by the command, by F2, or by a click on the caption of the selected item.
    m_tree->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->showSelectionWithoutFocus();
    connect(m_tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { m_selectionSettled.start(); });
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { m_selectionSettled.start(); });
    connect(m_tree, &QWidget::customContextMenuRequested, this, &MenuStructurePage::showContextMenu);
    connect(m_tree, &MoveOnlyTreeView::dragStarting, this,
            [this] { m_commandItem = m_model->indexOf(selectedItem()); });
    connect(m_model, &MenuTreeModel::itemMoved, this, &MenuStructurePage::itemMoved);
    connect(m_model, &MenuTreeModel::itemsMoved, this, [this](const std::vector<MenuItem*>& items) {
        selectItems(items);
        m_selectionSettled.start();
    });
    // A reset drops the selection without telling the selection's own signals.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { m_selectionSettled.start(); });

    m_popup = new CommandMenu(QStringLiteral("PopupMenu1"), this);
    m_popup->addCommand(
        tr("&Hinzufügen"), QStringLiteral("popupTiadd"), [this] { Tiadd(); }, false);
    m_popup->addCommand(tr("&Untermenü"), QStringLiteral("popupTiSubMenu"), [this] { TiSubMenu(); });
    m_popup->addSeparator();
    m_popup->addCommand(tr("U&mbenennen"), QStringLiteral("popupTiRen"), [this] { TiRen(); });
    m_popup->addCommand(tr("&Löschen"), QStringLiteral("popupTiDelete"), [this] { TiDelete(); });

    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(captionBar);
    layout->addWidget(m_tree, 1);

    // Ctrl+F finds items by caption or link; F3 and Shift+F3 go on to the next and previous;
    // Ctrl+H replaces.
    m_findBar = new MenuFindBar(*m_model, *m_tree);
    layout->addWidget(m_findBar);
    const auto addFindKey = [this](const QKeySequence& keys, const char* name, auto handler) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, m_findBar, handler);
        addAction(action);
    };
    addFindKey(QKeySequence::Find, "findAction", &MenuFindBar::openBar);
    addFindKey(QKeySequence(Qt::CTRL | Qt::Key_H), "replaceAction", &MenuFindBar::openReplace);
    connect(m_findBar, &MenuFindBar::replaceRequested, this, &MenuStructurePage::replaceAll);
    addFindKey(QKeySequence::FindNext, "findNextAction", [this] {
        if (m_findBar->isHidden()) {
            m_findBar->openBar();
        } else {
            m_findBar->findNext();
        }
    });
    addFindKey(QKeySequence::FindPrevious, "findPreviousAction", &MenuFindBar::findPrevious);
}

void MenuStructurePage::buildItemSide(QWidget* side) {
    auto* group = new QGroupBox(tr("Menüpunkt"));
    auto* commandBar = new QToolBar;
    commandBar->setObjectName(QStringLiteral("commandBar"));
    commandBar->setIconSize(QSize(16, 16));
    // The command-bar buttons take the selected item first, then run the command.
    auto addCommand = [this, commandBar](MenuCommandPicture picture, const QString& hint, const QString& name,
                                         void (MenuStructurePage::*command)()) {
        QAction* action = commandBar->addAction(menuCommandIcon(picture), hint);
        action->setToolTip(hint);
        action->setObjectName(name);
        // A toolbar leaves its buttons out of the Tab order; on this page they are controls
        // like the fields beside them.
        commandBar->widgetForAction(action)->setFocusPolicy(Qt::TabFocus);
        connect(action, &QAction::triggered, this, [this, command] {
            m_commandItem = m_model->indexOf(selectedItem());
            (this->*command)();
        });
        return action;
    };
    m_addButton = addCommand(MenuCommandPicture::Add, tr("Hinzufügen"), QStringLiteral("buttonTiadd"),
                             &MenuStructurePage::Tiadd);
    m_subMenuButton = addCommand(MenuCommandPicture::SubMenu, tr("Untermenü"),
                                 QStringLiteral("buttonTiSubMenu"), &MenuStructurePage::TiSubMenu);
    commandBar->addSeparator();
    m_renameButton = addCommand(MenuCommandPicture::Rename, tr("Umbenennen"), QStringLiteral("buttonTiRen"),
                                &MenuStructurePage::TiRen);
    m_deleteButton = addCommand(MenuCommandPicture::Delete, tr("Löschen"), QStringLiteral("buttonTiDelete"),
                                &MenuStructurePage::TiDelete);

    m_menulink = new QLineEdit;
    m_menulink->setObjectName(QStringLiteral("menulink"));
    m_menulink->setToolTip(tr("Geben Sie hier die Adresse des Links an. geben Sie den Link so "
                              "an, wie er später im Quelltext sethen "
                              "soll, da keine relativen Pfadberechnungen vorgenommen werden."));
    Cp1252Validator::guard(m_menulink, m_context.statusBar);
    m_linktarget = new QLineEdit;
    m_linktarget->setObjectName(QStringLiteral("linktarget"));
    m_linktarget->setToolTip(
        tr("Geben Sie hier ggf. den Namen des Frames an, in dem die Seite angezeigt werden soll."));
    Cp1252Validator::guard(m_linktarget, m_context.statusBar);
    m_urlLabel = new QLabel(tr("URL:"));
    m_urlLabel->setBuddy(m_menulink);
    m_targetLabel = new QLabel(tr("Targetframe"));
    m_targetLabel->setBuddy(m_linktarget);
    m_selecturl = new QToolButton;
    m_selecturl->setObjectName(QStringLiteral("selecturl"));
    m_selecturl->setAutoRaise(true);
    m_selecturl->setIcon(menuCommandIcon(MenuCommandPicture::ChooseFile));
    // A picture only: without a name of its own a screen reader would name it after its group.
    m_selecturl->setAccessibleName(tr("Linkdatei auswählen"));
    m_selecturl->setFocusPolicy(Qt::TabFocus);
    m_selecturl->setToolTip(
        tr("Im angezeigten Dialog können, die die Datei auswählen, zu der der Link führen soll.\n"
           "Falls, sie den Speicherpfad des fertigen Menüs angegeben haben, berechnet das Programm "
           "die relative Position."));
    m_bitBtn1 = new QPushButton(tr("Ändern"));
    m_bitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    m_bitBtn1->setEnabled(false);

    connect(m_menulink, &QLineEdit::textChanged, this, &MenuStructurePage::menulinkChange);
    connect(m_linktarget, &QLineEdit::textChanged, this, &MenuStructurePage::menulinkChange);
    connect(m_selecturl, &QToolButton::clicked, this, &MenuStructurePage::Button3Click);
    connect(m_bitBtn1, &QPushButton::clicked, this, &MenuStructurePage::BitBtn1Click);
    // Enter in either field stores both, as "Ändern" does.
    const auto enterStores = [this] {
        if (m_bitBtn1->isEnabled()) {
            BitBtn1Click();
        }
    };
    connect(m_menulink, &QLineEdit::returnPressed, this, enterStores);
    connect(m_linktarget, &QLineEdit::returnPressed, this, enterStores);
    // Escape in either field takes back what was typed into both (eventFilter).
    m_menulink->installEventFilter(this);
    m_linktarget->installEventFilter(this);
    // While the fields hold nothing unstored, Ctrl+Z in them undoes the last step of the document.
    HistoryKeys::passToHistory(m_menulink, [this] { return m_bitBtn1->isEnabled(); });
    HistoryKeys::passToHistory(m_linktarget, [this] { return m_bitBtn1->isEnabled(); });

    auto* fields = new QGridLayout;
    fields->addWidget(m_urlLabel, 0, 0, 1, 2);
    fields->addWidget(m_menulink, 1, 0);
    fields->addWidget(m_selecturl, 1, 1);
    fields->addWidget(m_targetLabel, 2, 0, 1, 2);
    fields->addWidget(m_linktarget, 3, 0);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_bitBtn1);
    fields->addLayout(buttonRow, 4, 0);

    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(commandBar);
    groupLayout->addLayout(fields);
    groupLayout->addStretch(1);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
}

void MenuStructurePage::Refresh() {
    clearSelection();
    EnableItemFields(false);
    expandRoot();
}

void MenuStructurePage::EnableItemFields(bool on) {
    m_subMenuButton->setEnabled(on);
    m_renameButton->setEnabled(on);
    m_deleteButton->setEnabled(on);
    m_urlLabel->setEnabled(on);
    m_targetLabel->setEnabled(on);
    m_menulink->setEnabled(on);
    m_linktarget->setEnabled(on);
    m_selecturl->setEnabled(on);
    if (!on) {
        m_fieldsItem = QPersistentModelIndex();
        m_menulink->clear();
        m_linktarget->clear();
        m_bitBtn1->setEnabled(false);
    }
}

void MenuStructurePage::beginWholesaleChange() {
    m_model->beginWholesaleChange();
}

void MenuStructurePage::endWholesaleChange() {
    m_model->endWholesaleChange();
}

void MenuStructurePage::clearSelection() {
    m_tree->selectionModel()->clear();
}

void MenuStructurePage::expandRoot() {
    m_tree->expand(m_model->index(0, 0));
}

MenuItem* MenuStructurePage::selectedItem() const {
    const QModelIndex current = m_tree->selectionModel()->currentIndex();
    if (current.isValid() && m_tree->selectionModel()->isSelected(current)) {
        return m_model->itemAt(current);
    }
    const QModelIndexList selected = m_tree->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? nullptr : m_model->itemAt(selected.first());
}

MenuItem* MenuStructurePage::commandItem() const {
    return m_model->itemAt(m_commandItem);
}

void MenuStructurePage::selectItem(const QModelIndex& index) {
    m_tree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void MenuStructurePage::Tiadd() {
    MenuItem* command = commandItem();
    // Not after the command item but at the end of its level; with the root or nothing at the
    // end of the top menu.
    addItemBelow(command != nullptr && !command->IsRoot() ? *command->Parent()
                                                          : m_context.document.Tree().Root());
}

void MenuStructurePage::TiSubMenu() {
    MenuItem* command = commandItem();
    addItemBelow(command != nullptr ? *command : m_context.document.Tree().Root());
}

void MenuStructurePage::addItemBelow(MenuItem& parent) {
    const bool subMenu = &parent == commandItem() && !parent.IsRoot();
    // Modified from here on, also when the caption editing is cancelled: the step is the add.
    pushChange(m_context, new AddItemCommand(m_context.document, parent, newItemCaption(), subMenu));
    MenuItem& item = *parent.Child(parent.ChildCount() - 1);
    const QModelIndex index = m_model->indexOf(&item);
    m_tree->scrollTo(index); // opens the parents
    selectItem(index);
    m_tree->setFocus();
    m_tree->edit(index);
}

void MenuStructurePage::renameItem(MenuItem& item, std::string caption) {
    // Also a caption confirmed unchanged is a step: a confirmed edit counts as a change.
    pushChange(m_context, new RenameItemCommand(m_context.document.Tree(), item, std::move(caption)));
}

bool MenuStructurePage::moveItem(MenuItem& item, MenuItem& toParent, int toPosition) {
    // Dropped where it already stands: the engine would refuse the move, and no step is made.
    if (item.Parent() == &toParent && (toPosition == item.Position() || toPosition == item.Position() + 1)) {
        return false;
    }
    pushChange(m_context, new MoveItemCommand(m_context.document.Tree(), item, toParent, toPosition));
    return true;
}

void MenuStructurePage::TiRen() {
    const MenuItem* command = commandItem();
    if (command != nullptr && !command->IsRoot()) {
        m_tree->setFocus();
        m_tree->edit(m_model->indexOf(command));
    }
}

void MenuStructurePage::TiDelete() {
    deleteItems(commandItems(), tr("Löschen von %1"), tr("Löschen von %1 Menüpunkten"));
}

void MenuStructurePage::PopupMenu1Popup() {
    const MenuItem* selected = selectedItem();
    m_commandItem = m_model->indexOf(selected);
    const bool isMenuItem = selected != nullptr && !selected->IsRoot();
    m_popup->enableFor(isMenuItem);
    updateClipboardCommands();
}

void MenuStructurePage::showContextMenu(const QPoint& position) {
    const QModelIndex under = m_tree->indexAt(position);
    // A click onto one of several selected items keeps them selected: the commands act on all.
    if (under.isValid() && m_tree->selectionModel()->isSelected(under)) {
        m_tree->selectionModel()->setCurrentIndex(under, QItemSelectionModel::NoUpdate);
    } else if (under.isValid()) {
        selectItem(under);
    }
    PopupMenu1Popup();
    m_popup->popup(m_tree->viewport()->mapToGlobal(position));
}

void MenuStructurePage::TreeView1Change() {
    // Moving to another item stores what was typed for the one before.
    storePendingLink();
    const MenuItem* selected = selectedItem();
    const bool isMenuItem = selected != nullptr && !selected->IsRoot();
    EnableItemFields(isMenuItem);
    if (isMenuItem) {
        m_fieldsItem = m_model->indexOf(selected);
        const TMTItem* record = selected->Data();
        m_menulink->setText(record != nullptr ? qStringFromCp1252(record->Link) : QString());
        m_linktarget->setText(record != nullptr ? qStringFromCp1252(record->Target) : QString());
    }
    m_bitBtn1->setEnabled(false);
}

void MenuStructurePage::menulinkChange() {
    m_bitBtn1->setEnabled(true);
}

bool MenuStructurePage::cancelPendingLink() {
    MenuItem* item = m_model->itemAt(m_fieldsItem);
    if (!m_bitBtn1->isEnabled() || item == nullptr) {
        return false;
    }
    const TMTItem* record = item->Data();
    m_menulink->setText(record != nullptr ? qStringFromCp1252(record->Link) : QString());
    m_linktarget->setText(record != nullptr ? qStringFromCp1252(record->Target) : QString());
    m_bitBtn1->setEnabled(false);
    return true;
}

void MenuStructurePage::BitBtn1Click() {
    // The item the fields were filled from: until the delayed selection handler has run, that is
    // still the one before a new selection.
    MenuItem* item = m_model->itemAt(m_fieldsItem);
    if (item == nullptr) {
        item = selectedItem();
    }
    if (item == nullptr || item->Data() == nullptr) {
        return;
    }
    // The fields refuse what the code page cannot hold, so both convert.
    std::optional<std::string> link = cp1252FromQString(m_menulink->text());
    std::optional<std::string> target = cp1252FromQString(m_linktarget->text());
    if (!link || !target) {
        return;
    }
    m_bitBtn1->setEnabled(false);
    pushChange(m_context, new ItemLinkCommand(*item, std::move(*link), std::move(*target)));
}

void MenuStructurePage::storePendingLink() {
    MenuItem* item = m_model->itemAt(m_fieldsItem);
    if (!m_bitBtn1->isEnabled() || item == nullptr || item->IsRoot() || item->Data() == nullptr) {
        return;
    }
    const std::optional<std::string> link = cp1252FromQString(m_menulink->text());
    const std::optional<std::string> target = cp1252FromQString(m_linktarget->text());
    if (!link || !target || (item->Data()->Link == *link && item->Data()->Target == *target)) {
        return;
    }
    BitBtn1Click();
}

bool MenuStructurePage::hasPendingLink() const {
    return m_bitBtn1->isEnabled() && m_fieldsItem.isValid();
}

void MenuStructurePage::commitPendingEdits() {
    // An editor still showing the caption holds nothing typed: it closes without a step, so that
    // "Rückgängig" right after "Hinzufügen" takes back the add.
    if (auto* editor = qobject_cast<QLineEdit*>(m_tree->openEditor())) {
        m_tree->closeOpenEditor(editor->text() != m_tree->currentIndex().data(Qt::EditRole).toString());
    }
    storePendingLink();
}

void MenuStructurePage::Button3Click() {
    std::string outputFile = m_context.document.GetSetting(ThwHTML::kSettingFilename);
    const QString chosen = m_context.dialogs.chooseOpenFile(
        this, tr("Öffnen"), folderPart(qStringFromCp1252(outputFile)), linkFileFilter());
    if (chosen.isEmpty()) {
        return;
    }
    const QString nativeChosen = QDir::toNativeSeparators(chosen);
    const std::optional<std::string> file = cp1252FromQString(nativeChosen);
    if (!file) {
        m_context.dialogs.showMessage(this,
                                      refusalText(firstUnholdableCharacter(nativeChosen).value_or(0xFFFD)));
        return;
    }
    // A Windows user may type the output name with "/"; the link rules work on "\".
    if (NativePathStyle() == PathStyle::Windows) {
        std::replace(outputFile.begin(), outputFile.end(), '/', '\\');
    }
    // Only the field changes ("Ändern" is enabled); the item gets the link through "Ändern".
    m_menulink->setText(qStringFromCp1252(RelativeLink(outputFile, *file)));
}

void MenuStructurePage::itemMoved(const QModelIndex& index) {
    m_tree->expand(index.parent());
    selectItem(index);
    // Selecting it again counts as a selection change even when it stayed selected.
    m_selectionSettled.start();
}
