// Autosave of the open document and the recovery of abandoned sessions.
#include "autosave.h"

#include "atomicfile.h"
#include "hwhtml.h"
#include "qtpath.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>
#include <exception>

namespace {

const QString kLockName = QStringLiteral("session.lock");
const QString kDocumentName = QStringLiteral("document.pvb");
const QString kInfoName = QStringLiteral("session.ini");

// A lock is stale only when the editor holding it is gone, never by its age: an editor may run
// for days.
std::unique_ptr<QLockFile> sessionLock(const QString& session) {
    // Holding the returned lock marks the session folder as in use; findAbandoned tells running
    // editors from ended ones by trying to take it.
    auto lock = std::make_unique<QLockFile>(QDir(session).filePath(kLockName));
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

QString Autosave::defaultFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("autosave"));
}

Autosave::Autosave(ThwHTML& document, QString folder, int intervalMs, QObject* parent)
    : QObject(parent)
    , m_document(document)
    , m_folder(folder.isEmpty() ? defaultFolder() : std::move(folder)) {
    // An interval of zero or less selects the default, so 0 does not make the timer fire
    // continuously.
    m_timer.setInterval(intervalMs > 0 ? intervalMs : kDefaultIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { saveNow(); });
    m_timer.start();
}

Autosave::~Autosave() {
    endSession();
}

void Autosave::endSession() {
    // Set first and never reset here: from now on saveNow returns true without writing, so no new
    // session folder appears after this one is removed. A second call, such as the destructor's
    // after an explicit one, finds m_session empty and removes nothing.
    m_ended = true;
    m_timer.stop();
    if (!m_session.isEmpty()) {
        // The lock goes before the folder, because Windows does not delete a lock file that is
        // still held open.
        m_lock.reset();
        QDir(m_session).removeRecursively();
        m_session.clear();
        m_written = false;
    }
}

void Autosave::documentChanged() {
    m_pending = true;
}

void Autosave::setProjectFile(const QString& path, int format) {
    m_originalFile = path;
    m_originalFormat = format;
    // Before the first autosave there may be no session folder to write into; the values wait in
    // the members until saveNow calls writeInfo. m_written is true only while m_session is set.
    if (m_written) {
        writeInfo();
    }
}

void Autosave::discard() {
    // The session folder and its lock stay for the next autosave. Without its document file,
    // findAbandoned would treat the folder as having nothing to recover.
    m_pending = false;
    if (m_written) {
        QFile::remove(documentPath());
        m_written = false;
    }
}

QString Autosave::documentPath() const {
    return m_session.isEmpty() ? QString() : QDir(m_session).filePath(kDocumentName);
}

// Creates the session lazily, on the first autosave that has something to write, and reuses it
// afterwards.
bool Autosave::ensureSession() {
    if (!m_session.isEmpty()) {
        return true;
    }
    const QString session = QDir(m_folder).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (!QDir().mkpath(session)) {
        return false;
    }
    // Only the user may read what the document holds.
    QFile::setPermissions(session, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    auto lock = sessionLock(session);
    if (!lock->tryLock(0)) {
        // The members are still unset here, so the next attempt starts over with a fresh folder
        // name.
        QDir(session).removeRecursively();
        return false;
    }
    m_session = session;
    m_lock = std::move(lock);
    return true;
}

void Autosave::writeInfo() {
    QSettings info(QDir(m_session).filePath(kInfoName), QSettings::IniFormat);
    info.setValue(QStringLiteral("OriginalFile"), m_originalFile);
    info.setValue(QStringLiteral("OriginalFormat"), m_originalFormat);
    info.sync();
}

// True means nothing is left to do, which includes having nothing to save; false means the attempt
// failed. On failure m_pending stays true, which is what makes the next timer tick try again.
bool Autosave::saveNow() {
    // An unmodified document is its file: nothing to keep.
    if (m_ended || !m_pending || !m_document.Modified()) {
        return true;
    }
    if (!ensureSession()) {
        return false;
    }
    try {
        StagedFile file(
            pathFromQString(documentPath()),
            [this](StagedFileWriter& writer) {
                // The copy is written in this format whatever the project file's own format is;
                // that one is kept separately as OriginalFormat.
                m_document.WriteBinaryProject(FormatBinaryV11,
                                              [&writer](std::string_view bytes) { writer.Append(bytes); });
            },
            Durability::Flush);
        file.PutInPlace();
    } catch (const std::exception& failure) {
        // Tried again at the next interval; the document itself is untouched.
        qWarning("Pavonet: autosave failed: %s", failure.what());
        return false;
    }
    // Written after the document, since findAbandoned goes by the document file and falls back to
    // defaults for missing info.
    writeInfo();
    m_written = true;
    m_pending = false;
    return true;
}

std::vector<AbandonedDocument> Autosave::findAbandoned(const QString& folder, const QString& ownSession) {
    std::vector<AbandonedDocument> found;
    const QFileInfoList sessions = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& session : sessions) {
        const QString path = session.absoluteFilePath();
        if (path == ownSession) {
            continue;
        }
        std::shared_ptr<QLockFile> lock = sessionLock(path);
        // Held: its editor still runs. Taken: its editor is gone (a lock left behind by a process
        // that no longer exists is stale and taken over).
        if (!lock->tryLock(0)) {
            continue;
        }
        const QFileInfo document(QDir(path).filePath(kDocumentName));
        if (!document.isFile()) {
            // Nothing left to recover: an editor that ended before its first autosave.
            lock->unlock();
            QDir(path).removeRecursively();
            continue;
        }
        QSettings info(QDir(path).filePath(kInfoName), QSettings::IniFormat);
        AbandonedDocument abandoned;
        abandoned.sessionFolder = path;
        abandoned.documentPath = document.absoluteFilePath();
        abandoned.originalFile = info.value(QStringLiteral("OriginalFile")).toString();
        abandoned.originalFormat = info.value(QStringLiteral("OriginalFormat"), FormatBinaryV11).toInt();
        abandoned.savedAt = document.lastModified();
        // The result keeps the lock, so another editor scanning the folder meanwhile skips this
        // session. Copies share it, and it is released with the last of them or by removeSession.
        abandoned.lock = std::move(lock);
        found.push_back(std::move(abandoned));
    }
    // Newest first: a copy saved at 12:00 comes before one saved at 10:00.
    std::sort(found.begin(), found.end(),
              [](const AbandonedDocument& a, const AbandonedDocument& b) { return a.savedAt > b.savedAt; });
    return found;
}

void Autosave::removeSession(const AbandonedDocument& abandoned) {
    if (abandoned.lock) {
        // Unlocking acts on the lock shared by all copies of the entry, and has to precede the
        // removal as in endSession.
        abandoned.lock->unlock();
    }
    QDir(abandoned.sessionFolder).removeRecursively();
}
