// The version-check dialog: shows the current version, checks the version file once after it is
// shown, and offers the download and home pages of a newer version.
#pragma once

#include "quorvinstate.h"

#include <QDialog>

class BevelPanel;
class QLabel;
class QNetworkAccessManager;
class QStatusBar;
class QTimer;
class QToolButton;

class Tquorvinform : public QDialog {
    Q_OBJECT
public:
    // state holds the texts of the entry call and receives the addresses for the buttons; it must
    // outlive the dialog. owner (may be null) is the caller's window that owns the modal dialog.
    Tquorvinform(QuorvinState& state, QWidget* owner);

    // A close request during the check ("OK", Escape, the close box) takes effect after it.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void go();
    void downloadbuttonClick();
    void homepagebuttonClick();
    void SpeedButton1Click();

    void createControls();
    void showStatus(const QString& text);
    void showError(const QString& message);
    void runCheck();
    void launch(const std::string& address);

    QuorvinState& m_state;
    bool m_checking = false;
    bool m_closeRequested = false;
    int m_requestedResult = Rejected;

    QLabel* Label1 = nullptr;
    QLabel* version = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* newversion = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* appname = nullptr;
    BevelPanel* Panel1 = nullptr;
    QToolButton* downloadbutton = nullptr;
    QToolButton* homepagebutton = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;
    QNetworkAccessManager* uHttp1 = nullptr;
};
