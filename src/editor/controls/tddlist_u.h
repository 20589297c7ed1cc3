// Tddlist and ShowDropDownList: a frameless pop-up list that drops down below (or above) a text
// field, lets the user pick one entry and writes it into the field.
#pragma once

#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListWidget;

class Tddlist : public QWidget {
    Q_OBJECT
public:
    // Every entry of the list is this many pixels high.
    static constexpr int kItemHeight = 13;
    // The list shows at most this many rows; more entries scroll.
    static constexpr int kMaxVisibleRows = 8;

    // The choice goes into target; button stays disabled while the list is open. Both may go
    // away while the list is open.
    Tddlist(QLineEdit* target, QWidget* button);
    ~Tddlist() override;

    QListWidget* ListBox1() const { return m_listBox; }

public slots:
    // The whole application lost activation: the list closes.
    void AppDeactivate();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The list is made: frameless, filled, sized to its entries.
    void FormCreate();
    // The list closes (chosen, escaped or left): the chooser button is enabled again.
    void FormClose();
    // The user clicks outside the list: it closes without a choice.
    void FormDeactivate();
    // Return or Enter takes the selected entry, Escape closes without one.
    bool ListBox1KeyPress(int key);
    // The user releases the mouse over an entry: it is taken.
    void ListBox1MouseUp(QPoint at);
    void takeSelectedEntry();

    QListWidget* m_listBox = nullptr;
    QPointer<QLineEdit> m_target;
    QPointer<QWidget> m_button;
    bool m_closed = false;
};

// Opens the list below the field whose screen rectangle is bounds (or above it when the screen
// ends too soon), with the entry equal to the target's text (else the first) selected as the last
// visible row. It returns as soon as the list is visible; the list is not modal and deletes itself
// when it closes. notShowing is false exactly while the list window is being shown. name is what a
// screen reader calls the list (the program's name when empty).
Tddlist* ShowDropDownList(const QStringList& entries, const QRect& bounds, QLineEdit* target, QWidget* button,
                          bool& notShowing, const QString& name = QString());
