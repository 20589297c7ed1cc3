// The version-check dialog: shows the current version, checks the version file once after it is
// shown, and offers the download and home pages of a newer version.
#include "quorvinform.h"

#include "bevelpanel.h"
#include "cfile.h"
#include "cp1252.h"
#include "elidingstatusbar.h"
#include "launchdocument.h"
#include "updatesettings.h"
#include "versionfetch.h"
#include "versionfile.h"

#include <QGuiApplication>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

QString fromCp1252(const std::string& text) {
    return QString::fromStdString(Cp1252ToUtf8(text));
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                  bool sunken) {
    auto* label = new QLabel(parent);
    // The texts come from the caller and the version file: shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    if (sunken) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
    } else {
        // A caption sizes itself to its text: wider than planned when the font is wider than the
        // planned one, rather than cut off.
        label->resize(std::max(geometry.width(), label->sizeHint().width()), geometry.height());
    }
    return label;
}

QToolButton* makeButton(QWidget* parent, const char* name, const QString& text, const QString& hint,
                        const QRect& geometry) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setGeometry(geometry);
    return button;
}

// Deletes the temporary file when the check ends, however it ends.
class TemporaryFileRemover {
public:
    explicit TemporaryFileRemover(const std::string& file)
        : m_file(file) {}
    ~TemporaryFileRemover() {
        if (!m_file.empty()) {
            std::error_code ignored;
            std::filesystem::remove(m_file, ignored);
        }
    }
    TemporaryFileRemover(const TemporaryFileRemover&) = delete;
    TemporaryFileRemover& operator=(const TemporaryFileRemover&) = delete;

private:
    std::string m_file;
};

} // namespace

Tquorvinform::Tquorvinform(QuorvinState& state, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint)
    , m_state(state) {
    setObjectName(QStringLiteral("quorvinform"));
    setWindowTitle(QStringLiteral("Quorvin"));
    setFixedSize(245, 137);
    // Where the planned face is missing, one of the same widths, so that the texts fit the layout.
    QFont dialogFont(QStringLiteral("MS Sans Serif"));
    dialogFont.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                            QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                            QStringLiteral("Helvetica")});
    dialogFont.setPixelSize(11);
    setFont(dialogFont);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);
    setAutoFillBackground(true);
    createControls();

    // Centred on the screen (of the owner when there is one), not over the owner.
    QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        move(screen->availableGeometry().center() - rect().center());
    }
    FormCreate();
}

void Tquorvinform::createControls() {
    Label1 = makeLabel(this, "Label1", tr("aktuelle Version:"), QRect(3, 3, 78, 13), false);
    version = makeLabel(this, "version", QString(), QRect(3, 21, 107, 17), true);
    Label2 = makeLabel(this, "Label2", tr("neue Version:"), QRect(135, 3, 65, 13), false);
    newversion = makeLabel(this, "newversion", QString(), QRect(135, 21, 107, 17), true);
    Label3 = makeLabel(this, "Label3", tr("Name:"), QRect(3, 43, 31, 13), false);
    appname = makeLabel(this, "appname", QString(), QRect(3, 60, 240, 17), true);
    for (QWidget* result : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(newversion),
                            static_cast<QWidget*>(Label3), static_cast<QWidget*>(appname)}) {
        result->setEnabled(false);
    }

    Panel1 = new BevelPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(3, 84, 240, 31);
    downloadbutton = makeButton(Panel1, "downloadbutton", tr("Download"), tr("Downloade neue Version"),
                                QRect(3, 3, 85, 25));
    homepagebutton =
        makeButton(Panel1, "homepagebutton", tr("Homepage"), tr("Zur Homepage"), QRect(91, 3, 85, 25));
    SpeedButton1 =
        makeButton(Panel1, "SpeedButton1", tr("OK"), tr("Dialogbox schließen"), QRect(179, 3, 58, 25));
    downloadbutton->setEnabled(false);
    homepagebutton->setEnabled(false);
    connect(downloadbutton, &QToolButton::clicked, this, &Tquorvinform::downloadbuttonClick);
    connect(homepagebutton, &QToolButton::clicked, this, &Tquorvinform::homepagebuttonClick);
    connect(SpeedButton1, &QToolButton::clicked, this, &Tquorvinform::SpeedButton1Click);

    // A failure's text can be longer than the dialog is wide: elided, whole in the tool tip.
    StatusBar1 = new ElidingStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setGeometry(0, 118, 245, 19);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &Tquorvinform::go);

    uHttp1 = new QNetworkAccessManager(this);
    uHttp1->setObjectName(QStringLiteral("uHttp1"));
    uHttp1->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

void Tquorvinform::FormCreate() {
    // The timer fires once the dialog's event loop runs, i.e. right after the dialog is shown.
    Timer1->setInterval(1);
    Timer1->start();
}

void Tquorvinform::FormShow() {
    version->setText(fromCp1252(m_state.currentVersion));
}

void Tquorvinform::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FormShow();
    }
}

void Tquorvinform::done(int result) {
    if (m_checking) {
        m_closeRequested = true;
        m_requestedResult = result;
        return;
    }
    QDialog::done(result);
}

void Tquorvinform::showStatus(const QString& text) {
    StatusBar1->showMessage(text);
}

void Tquorvinform::showError(const QString& message) {
    showStatus(tr("Fehler: \"%1\"").arg(message));
}

void Tquorvinform::go() {
    // Stopped first, so that the check runs once even while the transfer lets other events in.
    Timer1->stop();
    m_checking = true;
    runCheck();
    m_checking = false;
    if (m_closeRequested) {
        QDialog::done(m_requestedResult);
    }
}

void Tquorvinform::runCheck() {
    m_state.tempFileName = MakeTempFileName();
    const TemporaryFileRemover remover(m_state.tempFileName);
    try {
        showStatus(tr("Empfange Versionsinformationen..."));
        if (m_state.versionFileAddress.empty()) {
            showError(m_state.addressProblem.isEmpty() ? tr("Keine Adresse der Versionsdatei")
                                                       : m_state.addressProblem);
            return;
        }
        const QUrl address(fromCp1252(m_state.versionFileAddress), QUrl::TolerantMode);
        const FetchResult fetched =
            fetchSynchronously(*uHttp1, address, readUpdateSettings().transferTimeoutMilliseconds);
        if (!fetched.succeeded) {
            showError(fetched.error);
            return;
        }
        if (m_state.tempFileName.empty()) {
            showError(tr("Die temporäre Datei konnte nicht angelegt werden"));
            return;
        }
        const IniFile versionFile = storeAndReadVersionFile(
            m_state.tempFileName,
            std::string_view(fetched.body.constData(), static_cast<std::size_t>(fetched.body.size())));
        showStatus(tr("Werte Informationen aus..."));
        const VersionCheckResult result =
            evaluateVersionFile(versionFile, m_state.applicationId, m_state.currentVersion);
        if (!result.newer) {
            showStatus(tr("Kein Update verfügbar"));
            return;
        }
        newversion->setText(fromCp1252(result.newVersion));
        newversion->setEnabled(true);
        Label2->setEnabled(true);
        if (!result.name.empty()) {
            appname->setText(fromCp1252(result.name));
            appname->setEnabled(true);
            Label3->setEnabled(true);
        }
        m_state.downloadAddress = result.downloadAddress;
        downloadbutton->setEnabled(!m_state.downloadAddress.empty());
        m_state.homepageAddress = result.homepageAddress;
        homepagebutton->setEnabled(!m_state.homepageAddress.empty());
        showStatus(tr("Eine neue Version ist vorhanden!"));
    } catch (const std::exception& error) {
        // Windows-1252 text: a conversion error quotes the version field from the version file, a
        // file error names the file and gives the system's message.
        showError(fromCp1252(error.what()));
    } catch (...) {
        showError(tr("Unbekannter Fehler"));
    }
}

void Tquorvinform::launch(const std::string& address) {
    const QString refusal = LaunchDocument(address);
    if (!refusal.isEmpty()) {
        showError(refusal);
    }
}

void Tquorvinform::downloadbuttonClick() {
    launch(m_state.downloadAddress);
}

void Tquorvinform::homepagebuttonClick() {
    launch(m_state.homepageAddress);
}

void Tquorvinform::SpeedButton1Click() {
    close();
}
