// The start-up report: what the editor found at start-up, written to the file named by
// PAVONET_STARTUP_REPORT, after which the program ends.
#include "startupreport.h"

#include "atomicfile.h"
#include "cdialog.h"
#include "cp1252validator.h"
#include "errors.h"
#include "generalpage.h"
#include "hwhtml.h"
#include "mainform.h"
#include "qtpath.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QToolBar>

#include <cstdio>
#include <string_view>

namespace {

// The modal watch looks this often for a message box to answer.
constexpr int kModalWatchMilliseconds = 50;
// How long the window runs before the report is written: the moment in which it shows itself.
constexpr int kRunningMilliseconds = 200;

QString oneLine(QString text) {
    return text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1String("\r\n"), QStringLiteral("\\n"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
        .replace(QLatin1Char('\r'), QStringLiteral("\\n"));
}

} // namespace

const char* const StartupReport::kEnvironmentVariable = "PAVONET_STARTUP_REPORT";

StartupReport::StartupReport(Tmainform& window, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_reportFile(qEnvironmentVariable(kEnvironmentVariable)) {
    if (!active()) {
        return;
    }
    m_modalWatch.setInterval(kModalWatchMilliseconds);
    connect(&m_modalWatch, &QTimer::timeout, this, &StartupReport::answerModalDialogs);
    m_modalWatch.start();
}

void StartupReport::writeWhenRunning() {
    if (active()) {
        QTimer::singleShot(kRunningMilliseconds, this, &StartupReport::writeAndQuit);
    }
}

void StartupReport::answerModalDialogs() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
        return;
    }
    if (const auto* box = qobject_cast<QMessageBox*>(modal)) {
        m_messages << box->text();
    } else {
        m_messages << modal->windowTitle();
    }
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    } else {
        modal->close();
    }
}

QString StartupReport::reportText() const {
    QStringList lines;
    lines << QStringLiteral("templates-folder=") +
                 qStringFromPath(m_window.Document().GetHost().TemplatesFolder());
    if (const auto* list = m_window.findChild<QListWidget*>(QStringLiteral("lbTemplates"))) {
        for (int row = 0; row < list->count(); ++row) {
            lines << QStringLiteral("template=") + oneLine(list->item(row)->text());
        }
    }
    lines << QStringLiteral("selected-template=") +
                 oneLine(qStringFromCp1252(m_window.general().SelectedTemplate()));
    lines << QStringLiteral("version-check-library=") + boundVersionLibraryPath();
    if (const auto* toolbar = m_window.findChild<QToolBar*>(QStringLiteral("TBToolbar1"))) {
        for (const QAction* action : toolbar->actions()) {
            if (!action->isSeparator() && action->isVisible()) {
                lines << QStringLiteral("command=") + oneLine(action->text());
            }
        }
    }
    lines << QStringLiteral("project=") + m_window.CurrentFile();
    for (const QString& message : m_messages) {
        lines << QStringLiteral("message=") + oneLine(message);
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void StartupReport::writeAndQuit() {
    // A message box still open would be answered now, in its own event loop; the report waits.
    if (QApplication::activeModalWidget() != nullptr) {
        answerModalDialogs();
        QTimer::singleShot(kRunningMilliseconds, this, &StartupReport::writeAndQuit);
        return;
    }
    m_modalWatch.stop();
    // A diagnostic that the next start writes again: no flush to the disk needed.
    const QByteArray text = reportText().toUtf8();
    bool written = true;
    try {
        WriteFileAtomically(pathFromQString(m_reportFile),
                            std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                            Durability::NoFlush);
    } catch (const FileError& failure) {
        written = false;
        std::fprintf(stderr, "Pavonet: the start-up report %s could not be written: %s\n",
                     qPrintable(m_reportFile), qPrintable(qStringFromCp1252(failure.what())));
    }
    // exit, not quit: quit would close the window, which asks about unsaved changes and writes the
    // settings; a report run leaves both alone.
    QCoreApplication::exit(written ? 0 : 1);
}
