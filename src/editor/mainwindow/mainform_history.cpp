// The main window's side of the undo history: "Rückgängig" and "Wiederherstellen", the clean state
// as the modified mark, the views refilled after a step, values typed and not yet stored, and what
// "Quellcode erstellen" reports in the status bar.
#include "mainform.h"

#include "documenthistory.h"
#include "editorhost.h"
#include "generalpage.h"
#include "historydock.h"
#include "hwhtml.h"
#include "layoutpage.h"
#include "menustructurepage.h"

#include <QAction>
#include <QDockWidget>
#include <QFileInfo>
#include <QLineEdit>
#include <QStatusBar>
#include <QStyle>

void Tmainform::buildHistory() {
    m_history = std::make_unique<DocumentHistory>();
    // The saved state of the history is the document's: undoing back to it clears the mark,
    // every other state sets it.
    connect(m_history.get(), &DocumentHistory::cleanChanged, this,
            [this](bool clean) { m_document->SetModified(!clean); });
    connect(m_history.get(), &DocumentHistory::stepsChanged, this, [this] {
        if (m_document->Modified() == m_history->isClean()) {
            m_document->SetModified(!m_history->isClean());
        }
        updateHistoryActions();
    });
    connect(m_history.get(), &DocumentHistory::stepApplied, this, &Tmainform::showUndoneStep);
}

void Tmainform::buildHistoryActions() {
    m_undoAction = new QAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Rückgängig"), this);
    m_undoAction->setObjectName(QStringLiteral("BtnUndo"));
    m_undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(m_undoAction, &QAction::triggered, this, &Tmainform::undoStep);
    m_redoAction = new QAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("Wiederherstellen"), this);
    m_redoAction->setObjectName(QStringLiteral("BtnRedo"));
    m_redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(m_redoAction, &QAction::triggered, this, &Tmainform::redoStep);
    m_historyAction =
        new QAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView), tr("Verlauf"), this);
    m_historyAction->setObjectName(QStringLiteral("BtnHistory"));
    m_historyAction->setToolTip(tr("Verlauf zeigen oder verbergen (Strg+Umschalt+H)"));
    m_historyAction->setStatusTip(m_historyAction->toolTip());
    m_historyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    m_historyAction->setCheckable(true);
}

void Tmainform::buildHistoryDock() {
    m_historyDock = new HistoryDock(
        *m_history, [this] { return commitPendingEdits(); }, this);
    addDockWidget(Qt::RightDockWidgetArea, m_historyDock);
    m_historyDock->hide();
    connect(m_historyAction, &QAction::toggled, m_historyDock, &QDockWidget::setVisible);
    connect(m_historyDock, &QDockWidget::visibilityChanged, this, [this](bool) {
        // Tabbed behind another dock, the list is not visible but still open.
        m_historyAction->setChecked(!m_historyDock->isHidden());
    });
}

void Tmainform::updateHistoryActions() {
    if (m_undoAction == nullptr || !m_history) {
        return;
    }
    const auto show = [](QAction* action, const QString& caption, bool possible, const QString& step) {
        action->setEnabled(possible);
        action->setToolTip(possible && !step.isEmpty() ? caption + QStringLiteral(": ") + step : caption);
        action->setStatusTip(action->toolTip());
    };
    show(m_undoAction, tr("Rückgängig"), m_history->canUndo(), m_history->undoText());
    show(m_redoAction, tr("Wiederherstellen"), m_history->canRedo(), m_history->redoText());
}

bool Tmainform::hasPendingEdits() const {
    return (m_menuPage != nullptr && m_menuPage->hasPendingLink()) ||
           (m_layoutPage != nullptr && m_layoutPage->hasPendingValue());
}

void Tmainform::followPendingEdits() {
    // Queued: the program fills these fields too, and knows only afterwards what it stored.
    for (const char* name : {"menulink", "linktarget", "Edit1"}) {
        if (auto* field = findChild<QLineEdit*>(QString::fromLatin1(name))) {
            connect(
                field, &QLineEdit::textChanged, this,
                [this] { DocumentModifiedChanged(m_document->Modified()); }, Qt::QueuedConnection);
        }
    }
}

bool Tmainform::commitPendingEdits() {
    m_menuPage->commitPendingEdits();
    return m_layoutPage->commitPendingValue();
}

void Tmainform::undoStep() {
    // A value typed and not stored becomes a step first; the undo then takes back exactly that
    // step, and "Wiederherstellen" brings it back.
    if (!commitPendingEdits()) {
        return;
    }
    m_history->undo();
}

void Tmainform::redoStep() {
    if (!commitPendingEdits()) {
        return;
    }
    m_history->redo();
}

void Tmainform::showUndoneStep() {
    m_generalPage->showSettingsUnapplied();
    m_layoutPage->Refresh();
    m_menuPage->TreeView1Change();
}

void Tmainform::restartHistory() {
    // A template set's declarations may have added variables while the document was opened: then
    // no state of the new history is the saved file.
    m_history->restart(m_document->Modified());
}

void Tmainform::showGenerationReport() {
    const QStringList& written = m_host->writtenFiles();
    const QStringList& messages = m_host->reportedMessages();
    const QString why = messages.isEmpty() ? QString() : messages.front();
    QString text;
    if (written.isEmpty()) {
        text = why.isEmpty() ? tr("Keine Datei geschrieben.") : tr("Keine Datei geschrieben: %1").arg(why);
    } else {
        const QString count = written.size() == 1 ? tr("1 Datei") : tr("%1 Dateien").arg(written.size());
        text = tr("Menü erstellt: %1 (%2 geschrieben)").arg(written.front(), count);
        if (!why.isEmpty()) {
            text += tr(" – dann abgebrochen: %1").arg(why);
        }
    }
    statusBar()->showMessage(text);
}
