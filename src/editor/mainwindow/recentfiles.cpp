// The recent-files list: at most four project files, the most recent first.
#include "recentfiles.h"

#include <QDir>
#include <QFileInfo>

// Keeps the paths as text, compared through indexOf without regard to case and without asking
// whether the files exist. Additions, successful removals and replacements end in changed(), even
// when add leaves the order as it was.
RecentFiles::RecentFiles(QObject* parent)
    : QObject(parent) {}

qsizetype RecentFiles::indexOf(const QString& path) const {
    for (qsizetype index = 0; index < m_entries.size(); ++index) {
        if (m_entries.at(index).compare(path, Qt::CaseInsensitive) == 0) {
            return index;
        }
    }
    return -1;
}

void RecentFiles::add(const QString& path) {
    if (path.isEmpty()) {
        return;
    }
    // The lookup compares text only, so the path is normalised first: "/p/a/../b" and "/p/b"
    // become one entry.
    const QString full = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const qsizetype existing = indexOf(full);
    if (existing >= 0) {
        m_entries.removeAt(existing);
    }
    m_entries.prepend(full);
    while (m_entries.size() > kMaximumCount) {
        m_entries.removeLast();
    }
    emit changed();
}

bool RecentFiles::remove(const QString& path) {
    const qsizetype existing = indexOf(path);
    if (existing < 0) {
        return false;
    }
    m_entries.removeAt(existing);
    emit changed();
    return true;
}

void RecentFiles::setEntries(const QStringList& entries) {
    m_entries.clear();
    for (const QString& entry : entries) {
        // Entries are taken as spelt, not made absolute; of two that differ only in case the first
        // stays, whereas add keeps the latest.
        if (!entry.isEmpty() && indexOf(entry) < 0 && m_entries.size() < kMaximumCount) {
            m_entries.append(entry);
        }
    }
    emit changed();
}

QString RecentFiles::caption(int number, const QString& path) {
    QString shown = QDir::toNativeSeparators(path);
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The number goes in first, so a "%1" within the path stays text; 2 and "R&D" give "&2 R&&D".
    return QStringLiteral("&%1 %2").arg(number).arg(shown);
}
