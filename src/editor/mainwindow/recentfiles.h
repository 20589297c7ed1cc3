// The recent-files list: at most four project files, the most recent first.
#pragma once

#include <QObject>
#include <QStringList>

class RecentFiles : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaximumCount = 4;

    explicit RecentFiles(QObject* parent = nullptr);

    const QStringList& entries() const { return m_entries; }
    int count() const { return static_cast<int>(m_entries.size()); }

    // Puts path (made absolute) at the top. A file already listed (its name compared without
    // regard to case) moves to the top instead, spelt as given now, so that the entry always
    // opens the file the user chose last; beyond four the oldest drops off.
    void add(const QString& path);
    // Removes the entry of path (compared without regard to case); false when it is not listed.
    bool remove(const QString& path);
    // Replaces the list (the first kMaximumCount non-empty, distinct entries are kept).
    void setEntries(const QStringList& entries);

    // The menu caption of entry number (from 1): "&<number> <full path>", ampersands of the path
    // doubled so that they show.
    static QString caption(int number, const QString& path);

signals:
    // After every change of the list.
    void changed();

private:
    qsizetype indexOf(const QString& path) const;

    QStringList m_entries;
};
