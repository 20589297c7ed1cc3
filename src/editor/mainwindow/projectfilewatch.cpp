// Watches the open project's file for changes made outside the editor.
#include "projectfilewatch.h"

#include "qtpath.h"

#include <QEvent>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QWidget>

#include <chrono>
#include <filesystem>

ProjectFileWatch::ProjectFileWatch(QWidget& window, QObject* parent)
    : QObject(parent)
    , m_window(window) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(200);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this] {
        // A file replaced by a rename (as every careful writer saves) is no longer the one watched.
        rewatch();
        m_settle.start();
    });
    // A file that was gone may come back: its folder tells.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        rewatch();
        m_settle.start();
    });
    connect(&m_settle, &QTimer::timeout, this, &ProjectFileWatch::check);
    m_window.installEventFilter(this);
}

ProjectFileWatch::Stamp ProjectFileWatch::stampOf(const QString& path) {
    Stamp stamp;
    std::error_code error;
    const std::filesystem::path file = pathFromQString(path);
    const auto status = std::filesystem::status(file, error);
    if (error || !std::filesystem::is_regular_file(status)) {
        return stamp;
    }
    stamp.exists = true;
    stamp.size = std::filesystem::file_size(file, error);
    const auto time = std::filesystem::last_write_time(file, error);
    stamp.modified = static_cast<std::int64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count());
    return stamp;
}

void ProjectFileWatch::watch(const QString& path) {
    if (!m_watcher.files().isEmpty()) {
        m_watcher.removePaths(m_watcher.files());
    }
    if (!m_watcher.directories().isEmpty()) {
        m_watcher.removePaths(m_watcher.directories());
    }
    m_path = path;
    m_settle.stop();
    m_known = path.isEmpty() ? Stamp{} : stampOf(path);
    rewatch();
}

void ProjectFileWatch::rewatch() {
    if (m_path.isEmpty()) {
        return;
    }
    if (!m_watcher.files().contains(m_path) && stampOf(m_path).exists) {
        m_watcher.addPath(m_path);
    }
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!m_watcher.directories().contains(folder)) {
        m_watcher.addPath(folder);
    }
}

void ProjectFileWatch::check() {
    if (m_path.isEmpty() || m_telling) {
        return;
    }
    const Stamp now = stampOf(m_path);
    // Inactive: told when the window is next activated.
    if (now == m_known || !m_window.isActiveWindow()) {
        return;
    }
    m_known = now;
    {
        // The question is modal: changes while it is open are looked at after it.
        const QScopedValueRollback telling(m_telling, true);
        emit changedOnDisk(m_path, now.exists);
    }
    m_settle.start();
}

bool ProjectFileWatch::eventFilter(QObject* watched, QEvent* event) {
    // Looked at on every activation, not only after a change was seen: a file system may tell no
    // changes (a network share).
    if (watched == &m_window && event->type() == QEvent::WindowActivate && !m_path.isEmpty()) {
        // After the activation has been handled, not inside it.
        QTimer::singleShot(0, this, &ProjectFileWatch::check);
    }
    return QObject::eventFilter(watched, event);
}
