// The recent-files list: at most four project files, the most recent first.
#pragma once

#include <QObject>
#include <QStringList>

class RecentFiles : public QObject {
    Q_OBJECT
public:
    static constexpr int MaximumCount = 4;

    explicit RecentFiles(QObject* parent = nullptr);

    const QStringList& Entries() const { return m_entries; }
    int Count() const { return static_cast<int>(m_entries.size()); }

    // Puts path (made absolute) at the top. A file already listed (its name compared without
    // regard to case) moves to the top instead, spelt as given now, so that the entry always
    // opens the file the user chose last; beyond four the oldest drops off.
    void Add(const QString& path);
    // Removes the entry of path (compared without regard to case); false when it is not listed.
    bool Remove(const QString& path);
    // Replaces the list (the first MaximumCount non-empty, distinct entries are kept).
    void SetEntries(const QStringList& entries);

    // The menu caption of entry number (from 1): "&<number> <full path>", ampersands of the path
    // doubled so that they show.
    static QString Caption(int number, const QString& path);

signals:
    // After every change of the list.
    void Changed();

private:
    qsizetype indexOf(const QString& path) const;

    QStringList m_entries;
};
