// Autosave of the open document into the user's own data folder, and what an editor that ended
// without closing (a crash, a kill) left there to recover.
//
// Each running editor keeps one session folder below the autosave folder: a lock file held for
// as long as the editor runs, the document as a binary project, and the name and format of the
// project file it came from. A session whose lock no living editor holds was abandoned.
#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

class ThwHTML;

// A document an editor that is gone left behind. Holds the session's lock while it exists, so
// that no other editor offers it at the same time.
struct AbandonedDocument {
    QString sessionFolder;
    QString documentPath;
    // The project file the document came from; "" for a document never saved.
    QString originalFile;
    int originalFormat = 1;
    QDateTime savedAt;
    std::shared_ptr<QLockFile> lock;
};

class Autosave : public QObject {
    Q_OBJECT
public:
    // The folder below the user's own data folder (never beside a project) where sessions lie.
    static QString defaultFolder();
    static constexpr int kDefaultIntervalMs = 2 * 60 * 1000;

    // folder: where the session folders lie ("" for defaultFolder()); interval: how often the
    // document is saved while it has changes not yet autosaved.
    Autosave(ThwHTML& document, QString folder, int intervalMs, QObject* parent = nullptr);
    // The session goes with its files: the editor closed in order.
    ~Autosave() override;

    // The document changed (a step, an undo, a new or loaded document).
    void documentChanged();
    // The project file the document belongs to now ("" for none), kept for a recovery.
    void setProjectFile(const QString& path, int format);
    // The document is saved or replaced: what the autosave held is no longer needed.
    void discard();
    // Writes the document now if it has changes not yet autosaved; false when writing failed.
    bool saveNow();
    // The editor closes in order: the session goes with its files, and nothing is autosaved
    // any more.
    void endSession();
    // Where this editor's autosave of the document lies ("" before the first).
    QString documentPath() const;

    // The sessions in folder that no running editor holds and that hold a document, newest first.
    static std::vector<AbandonedDocument> findAbandoned(const QString& folder, const QString& ownSession);
    // Removes a session's files (after it was recovered or the user declined it).
    static void removeSession(const AbandonedDocument& abandoned);

    const QString& folder() const { return m_folder; }
    const QString& sessionFolder() const { return m_session; }

private:
    bool ensureSession();
    void writeInfo();

    ThwHTML& m_document;
    QString m_folder;
    QString m_session;
    std::unique_ptr<QLockFile> m_lock;
    QTimer m_timer;
    QString m_originalFile;
    int m_originalFormat = 1;
    // Changes since the last autosave.
    bool m_pending = false;
    bool m_written = false;
    bool m_ended = false;
};
