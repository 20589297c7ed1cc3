// Watches the open project's file for changes made outside the editor: a change seen while the
// window is active is told at once, one seen while it is not (or one the file system did not
// report) when the window is activated.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>

class QWidget;

class ProjectFileWatch : public QObject {
    Q_OBJECT
public:
    // window: the window whose activation tells a change seen while it was inactive.
    explicit ProjectFileWatch(QWidget& window, QObject* parent = nullptr);

    // Watches path ("" stops watching); its present state is the known one (after a load or the
    // editor's own save: no change is told for it).
    void watch(const QString& path);
    const QString& path() const { return m_path; }

signals:
    // The file differs from its known state (or is gone); told once for each state.
    void changedOnDisk(const QString& path, bool exists);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Stamp {
        bool exists = false;
        std::uintmax_t size = 0;
        std::int64_t modified = 0;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp stampOf(const QString& path);
    void rewatch();
    void check();

    QWidget& m_window;
    QFileSystemWatcher m_watcher;
    // A program writing the file may take several writes: the state is looked at once they settle.
    QTimer m_settle;
    QString m_path;
    Stamp m_known;
    bool m_telling = false;
};
