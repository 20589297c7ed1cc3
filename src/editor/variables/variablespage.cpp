// The page "eigene Variablen": the variable list, its commands and drag and drop.
#include "variablespage.h"

#include "commandmenu.h"
#include "documenthistory.h"
#include "hwhtml.h"
#include "moveonlytreeview.h"
#include "variablecommands.h"
#include "varlistmodel.h"
#include "vlistdlg.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int kDefaultNameWidth = 100;
constexpr int kDefaultValueWidth = 320;

} // namespace

VariablesPage::VariablesPage(EditorContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_model(new VarListModel(context.document.Variables(), context.markModified, this))
    , m_list(new MoveOnlyTreeView) {
    setObjectName(QStringLiteral("VariablesPage"));

    auto* toolbar = new QToolBar;
    toolbar->setObjectName(QStringLiteral("variablesToolbar"));
    toolbar->setAccessibleName(tr("Variablen"));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_addButton = toolbar->addAction(tr("Hinzufügen"), this, &VariablesPage::liadd);
    toolbar->addSeparator();
    m_changeButton =
        toolbar->addAction(tr("Ändern"), this, [this] { runForSelected(&VariablesPage::lichange); });
    m_deleteButton =
        toolbar->addAction(tr("Löschen"), this, [this] { runForSelected(&VariablesPage::lidelete); });
    m_addButton->setObjectName(QStringLiteral("buttonLiadd"));
    m_changeButton->setObjectName(QStringLiteral("buttonLichange"));
    m_deleteButton->setObjectName(QStringLiteral("buttonLidelete"));
    for (QAction* action : {m_addButton, m_changeButton, m_deleteButton}) {
        action->setToolTip(action->text());
        // A toolbar leaves its buttons out of the Tab order; on this page they are controls.
        toolbar->widgetForAction(action)->setFocusPolicy(Qt::TabFocus);
    }
    m_changeButton->setEnabled(false);
    m_deleteButton->setEnabled(false);

    m_list->setObjectName(QStringLiteral("ListView1"));
    m_list->setAccessibleName(tr("eigene Variablen"));
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setModel(m_model);
    m_list->header()->setSectionsClickable(false); // a click on a heading does nothing
    m_list->header()->setSectionsMovable(false);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->resizeSection(VarListModel::NameColumn, kDefaultNameWidth);
    m_list->header()->resizeSection(VarListModel::ValueColumn, kDefaultValueWidth);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->showSelectionWithoutFocus();
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &VariablesPage::ListView1SelectItem);
    // A declared mark applied to the selected entry changes what its commands may do.
    connect(m_model, &QAbstractItemModel::dataChanged, this, &VariablesPage::ListView1SelectItem);
    connect(m_list, &QWidget::customContextMenuRequested, this, &VariablesPage::showContextMenu);
    connect(m_list, &MoveOnlyTreeView::dragStarting, this,
            [this] { m_commandEntry = m_model->index(selectedRow(), 0); });
    connect(m_list, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        m_commandEntry = m_model->index(index.row(), 0);
        lichange();
    });
    connect(m_model, &VarListModel::entryDropped, this, &VariablesPage::entryDropped);
    // Delete, Insert, Return, F2 and the moves with Ctrl (variablespage_keys.cpp).
    m_list->installEventFilter(this);
    // Every drop is a step, also one that leaves the entry in its place: each counts as a change.
    m_model->setMoveHandler([this](int from, int to) {
        pushChange(m_context, new MoveVariableCommand(m_context.document.Variables(), from, to));
    });

    m_popup = new CommandMenu(QStringLiteral("PopupMenu2"), this);
    m_popup->addCommand(
        tr("&Hinzufügen"), QStringLiteral("popupLiadd"), [this] { liadd(); }, false);
    m_popup->addCommand(tr("Ä&ndern..."), QStringLiteral("popupLichange"), [this] { lichange(); });
    m_popup->addCommand(tr("&Löschen"), QStringLiteral("popupLidelete"), [this] { lidelete(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(toolbar);
    layout->addWidget(m_list, 1);
}

VariablesPage::~VariablesPage() = default;

void VariablesPage::Refresh() {
    ListView1SelectItem();
}

int VariablesPage::columnWidth(int column) const {
    return m_list->header()->sectionSize(column == 0 ? VarListModel::NameColumn : VarListModel::ValueColumn);
}

void VariablesPage::setColumnWidth(int column, int width) {
    m_list->header()->resizeSection(column == 0 ? VarListModel::NameColumn : VarListModel::ValueColumn,
                                    width);
}

void VariablesPage::reselectEntry() {
    const int row = selectedRow();
    m_list->selectionModel()->clearSelection();
    if (row >= 0) {
        m_list->selectionModel()->select(m_model->index(row, 0),
                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

void VariablesPage::beginWholesaleChange() {
    m_model->beginWholesaleChange();
}

void VariablesPage::endWholesaleChange() {
    m_model->endWholesaleChange();
    ListView1SelectItem();
}

void VariablesPage::disableEntryCommands() {
    m_changeButton->setEnabled(false);
    m_deleteButton->setEnabled(false);
}

int VariablesPage::selectedRow() const {
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void VariablesPage::runForSelected(void (VariablesPage::*command)()) {
    m_commandEntry = m_model->index(selectedRow(), 0);
    (this->*command)();
}

void VariablesPage::ListView1SelectItem() {
    const int row = selectedRow();
    TParseList& list = m_context.document.Variables();
    const bool selected = row >= 0 && row < list.Count();
    m_changeButton->setEnabled(selected);
    // Declared entries come back with the template's declarations, so the toolbar keeps them;
    // the popup menu can still delete one.
    m_deleteButton->setEnabled(selected && !list.Entry(row).Data.Declared);
}

void VariablesPage::liadd() {
    TParseList& list = m_context.document.Variables();
    // The name no other entry has, counting the one being appended: the new entry itself is
    // never named like one before it.
    pushChange(m_context, new AddVariableCommand(list, list.UniqueName("Variable")));
}

void VariablesPage::lichange() {
    if (!m_commandEntry.isValid()) {
        return;
    }
    TParseList& list = m_context.document.Variables();
    const int row = m_commandEntry.row();
    const VarEntry& entry = list.Entry(row);
    std::string name = entry.Name;
    std::string value = entry.Data.Value;
    if (!EditVariable(this, m_context.dialogs, m_context.statusBar, list, name, value, row,
                      !entry.Data.Declared)) {
        return;
    }
    // The dialog ran its own event loop; the entry is found again by its persistent index.
    if (!m_commandEntry.isValid()) {
        return;
    }
    // A step also when nothing was changed in the dialog: "OK" counts as a change.
    pushChange(m_context,
               new ChangeVariableCommand(list, m_commandEntry.row(), std::move(name), std::move(value)));
}

void VariablesPage::lidelete() {
    if (m_commandEntry.isValid()) {
        pushChange(m_context,
                   new DeleteVariableCommand(m_context.document.Variables(), m_commandEntry.row()));
    }
}

void VariablesPage::PopupMenu2Popup() {
    const int row = selectedRow();
    m_commandEntry = m_model->index(row, 0);
    m_popup->enableFor(row >= 0);
}

void VariablesPage::showContextMenu(const QPoint& position) {
    const QModelIndex under = m_list->indexAt(position);
    if (under.isValid()) {
        m_list->selectionModel()->setCurrentIndex(under, QItemSelectionModel::ClearAndSelect |
                                                             QItemSelectionModel::Rows);
    }
    PopupMenu2Popup();
    m_popup->popup(m_list->viewport()->mapToGlobal(position));
}

void VariablesPage::entryDropped(int row) {
    const QModelIndex index = m_model->index(row, 0);
    m_list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                         QItemSelectionModel::Rows);
    m_list->setFocus();
}
