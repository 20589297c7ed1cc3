// The start-up report: with PAVONET_STARTUP_REPORT=<file> in its environment the editor writes what
// it found at start-up into that file and ends, so that an installation can be checked from outside.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class Tmainform;

// Report mode is for checks without a person in front of the screen: a message box or dialog that
// opens meanwhile is answered with its Escape button and its text goes into the report, so the
// program never waits. Without the environment variable the object does nothing.
//
// The report is UTF-8 text, one "key=value" line each, in this order:
//   templates-folder=<folder the template sets are listed from>
//   template=<name>                (one line per set offered on the page "Allgemein", in list order)
//   selected-template=<name of the selected set, empty when none>
//   version-check-library=<full path of the bound quorvin library, empty when not bound>
//   command=<caption>              (one line per command the toolbar shows, e.g. "Version prüfen")
//   project=<full path of the project open, empty when none>
//   message=<text>                 (one line per message box answered, line breaks as "\n")
// The program's exit code is 0 when the report was written, 1 when it could not be.
class StartupReport : public QObject {
    Q_OBJECT
public:
    // Reads PAVONET_STARTUP_REPORT; when it names a file, starts answering message boxes at once
    // (the project given on the command line may bring one).
    explicit StartupReport(Tmainform& window, QObject* parent = nullptr);

    bool active() const { return !m_reportFile.isEmpty(); }
    // Call once the window is shown and the command line's project opened: as soon as the event
    // loop has run for a moment, writes the report and ends the event loop. Does nothing when not active.
    void writeWhenRunning();
    // The report's text for the window as it is now.
    QString reportText() const;

    static const char* const kEnvironmentVariable;

private:
    void answerModalDialogs();
    void writeAndQuit();

    Tmainform& m_window;
    QString m_reportFile;
    QTimer m_modalWatch;
    QStringList m_messages;
};
