// A small Qt program that loads quorvin.so by its full path, calls its entry points, watches the
// dialog's widgets and prints what it saw as JSON on stdout. The version-check tests run it.
//
// quorvin_testhost --library <quorvin.so> [--ordinal1 <ignored value>] [--version <text>] [--app <id>]
//     [--address <url>] [--calls <n>] [--click download|homepage] [--close-during-check]
//     [--screenshot <png>] [--settings-dir <folder>] [--unload] [--shell-fails] [--language de|en]
#include "exports.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDesktopServices>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLibrary>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QPointer>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <cstdio>
#include <string>

#ifndef QUORVIN_TESTHOST_WITHOUT_VERSION
// The version information of this program, read by the plug-in when it is given no version.
[[gnu::used, gnu::section(".fileversioninfo")]] static const char versionInformation[] =
    "FileVersion=2.53.2003.906\0ProductName=Quorvin test host\0";
#endif

namespace {

// The statuses while the check runs, in German and in English; "fetching" comes first in each.
const QStringList progressTexts = {
    QStringLiteral("Empfange Versionsinformationen..."), QStringLiteral("Werte Informationen aus..."),
    QStringLiteral("Receiving version information..."), QStringLiteral("Evaluating the information...")};
const QStringList controlNames = {
    QStringLiteral("Label1"),       QStringLiteral("version"),        QStringLiteral("Label2"),
    QStringLiteral("newversion"),   QStringLiteral("Label3"),         QStringLiteral("appname"),
    QStringLiteral("Panel1"),       QStringLiteral("downloadbutton"), QStringLiteral("homepagebutton"),
    QStringLiteral("SpeedButton1"), QStringLiteral("StatusBar1")};

// Receives every address the plug-in hands to the system, so that no browser is started.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QJsonArray opened;
public slots:
    void open(const QUrl& url) { opened.append(url.toString()); }
};

QJsonArray rectangle(const QRect& geometry) {
    return {geometry.x(), geometry.y(), geometry.width(), geometry.height()};
}

QString parentName(const QWidget& widget) {
    const QObject* parent = widget.parent();
    return parent != nullptr ? parent->objectName() : QString();
}

QJsonObject describe(const QWidget& dialog, const QWidget& host) {
    QJsonObject widgets;
    for (const QString& name : controlNames) {
        const auto* widget = dialog.findChild<QWidget*>(name);
        if (widget == nullptr) {
            continue;
        }
        QJsonObject entry{{QStringLiteral("class"), QString::fromLatin1(widget->metaObject()->className())},
                          {QStringLiteral("enabled"), widget->isEnabled()},
                          {QStringLiteral("toolTip"), widget->toolTip()},
                          {QStringLiteral("geometry"), rectangle(widget->geometry())},
                          {QStringLiteral("parent"), parentName(*widget)}};
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            entry.insert(QStringLiteral("text"), label->text());
            entry.insert(QStringLiteral("sunken"), label->frameShadow() == QFrame::Sunken);
            // Whether the label shows its text character for character, never as markup.
            entry.insert(QStringLiteral("literal"),
                         label->textFormat() == Qt::PlainText ||
                             (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text())));
        } else if (const auto* button = qobject_cast<const QToolButton*>(widget)) {
            entry.insert(QStringLiteral("text"), button->text());
            entry.insert(QStringLiteral("flat"), button->autoRaise());
        } else if (const auto* statusBar = qobject_cast<const QStatusBar*>(widget)) {
            entry.insert(QStringLiteral("text"), statusBar->currentMessage());
            entry.insert(QStringLiteral("sizeGrip"), statusBar->isSizeGripEnabled());
        }
        widgets.insert(name, entry);
    }
    const auto* timer = dialog.findChild<QTimer*>(QStringLiteral("Timer1"));
    // Requests to 127.0.0.1 never go through a proxy, so the client's own setting is what tells.
    const auto* client = dialog.findChild<QNetworkAccessManager*>(QStringLiteral("uHttp1"));
    return {{QStringLiteral("title"), dialog.windowTitle()},
            {QStringLiteral("size"), QJsonArray{dialog.width(), dialog.height()}},
            {QStringLiteral("fixedSize"), dialog.minimumSize() == dialog.maximumSize()},
            {QStringLiteral("modal"), dialog.isModal()},
            {QStringLiteral("ownedByHost"), dialog.parentWidget() == &host},
            {QStringLiteral("fontFamily"), dialog.font().family()},
            {QStringLiteral("fontPixelSize"), dialog.font().pixelSize()},
            {QStringLiteral("timerInterval"), timer != nullptr ? timer->interval() : -1},
            {QStringLiteral("clientWithoutProxy"),
             client != nullptr && client->proxy().type() == QNetworkProxy::NoProxy},
            {QStringLiteral("widgets"), widgets}};
}

struct HostOptions {
    QString click;
    bool closeDuringCheck = false;
    QString screenshot;
};

// Hooks the dialog when it is shown, records every status text, describes the dialog when it is
// shown and when the check has finished, then clicks what it was told to and closes it.
class DialogObserver : public QObject {
    Q_OBJECT
public:
    DialogObserver(const QWidget& host, HostOptions options)
        : m_host(host)
        , m_options(std::move(options)) {}

    QJsonObject takeCall() {
        m_call.insert(QStringLiteral("statuses"), m_statuses);
        m_call.insert(QStringLiteral("temporaryFiles"), m_temporaryFiles);
        QJsonObject call = m_call;
        m_call = {};
        m_statuses = {};
        m_temporaryFiles = {};
        m_dialog = nullptr;
        return call;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            watched->objectName() == QLatin1String("quorvinform") && m_dialog == nullptr) {
            hook(static_cast<QWidget*>(watched));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void hook(QWidget* dialog) {
        m_dialog = dialog;
        auto* statusBar = dialog->findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
        m_call.insert(QStringLiteral("statusWhenShown"), statusBar->currentMessage());
        connect(statusBar, &QStatusBar::messageChanged, this, &DialogObserver::statusChanged);
    }

    void statusChanged(const QString& text) {
        if (m_statuses.isEmpty()) {
            // The state the dialog was shown in (its show handler has run by now), but for the
            // status text that the check has just set.
            m_call.insert(QStringLiteral("shown"), describe(*m_dialog, m_host));
        }
        m_statuses.append(text);
        // The check's temporary file exists from before the first status text until after the last.
        m_temporaryFiles.append(
            static_cast<int>(QDir::temp().entryList({QStringLiteral("XYZ*")}, QDir::Files).size()));
        if ((text == progressTexts[0] || text == progressTexts[2]) && m_options.closeDuringCheck) {
            QTimer::singleShot(300, this, [this] {
                QWidget* dialog = m_dialog.data();
                if (dialog != nullptr) {
                    clickButton(*dialog, QStringLiteral("SpeedButton1"));
                    m_call.insert(QStringLiteral("visibleAfterEarlyClose"), dialog->isVisible());
                }
            });
        }
        if (progressTexts.contains(text) || m_call.contains(QStringLiteral("finished"))) {
            return;
        }
        m_call.insert(QStringLiteral("finished"), describe(*m_dialog, m_host));
        // After an early close request the dialog must close by itself once the check is done;
        // if it stays open, the host runs into its deadline.
        if (!m_options.closeDuringCheck) {
            QTimer::singleShot(0, this, &DialogObserver::actAndClose);
        }
    }

    void actAndClose() {
        QWidget* dialog = m_dialog.data();
        if (dialog == nullptr) {
            return;
        }
        if (!m_options.click.isEmpty()) {
            clickButton(*dialog, m_options.click + QStringLiteral("button"));
            m_call.insert(QStringLiteral("afterClick"), describe(*dialog, m_host));
        }
        if (!m_options.screenshot.isEmpty()) {
            m_call.insert(QStringLiteral("screenshotSaved"), dialog->grab().save(m_options.screenshot));
        }
        clickButton(*dialog, QStringLiteral("SpeedButton1"));
    }

    static void clickButton(QWidget& dialog, const QString& name) {
        if (auto* button = dialog.findChild<QToolButton*>(name)) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            std::fprintf(stderr, "no button %s\n", qPrintable(name));
        }
    }

    const QWidget& m_host;
    HostOptions m_options;
    QPointer<QWidget> m_dialog;
    QJsonObject m_call;
    QJsonArray m_statuses;
    QJsonArray m_temporaryFiles;
};

// A short string: the length byte, then the characters (cut to 255).
std::string shortString(const QString& text) {
    std::string bytes = text.toStdString().substr(0, 255);
    return static_cast<char>(bytes.size()) + bytes;
}

const unsigned char* asShortString(const std::string& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption libraryOption(QStringLiteral("library"), QStringLiteral("plug-in"),
                                           QStringLiteral("path"));
    const QCommandLineOption ordinal1Option(QStringLiteral("ordinal1"), QStringLiteral("call v1_1"),
                                            QStringLiteral("ignored"));
    const QCommandLineOption versionOption(QStringLiteral("version"), QStringLiteral("version"),
                                           QStringLiteral("text"));
    const QCommandLineOption appOption(QStringLiteral("app"), QStringLiteral("application id"),
                                       QStringLiteral("id"), QStringLiteral("pavonet"));
    const QCommandLineOption addressOption(QStringLiteral("address"), QStringLiteral("address"),
                                           QStringLiteral("url"));
    const QCommandLineOption callsOption(QStringLiteral("calls"), QStringLiteral("calls"),
                                         QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption clickOption(QStringLiteral("click"), QStringLiteral("button"),
                                         QStringLiteral("name"));
    const QCommandLineOption closeOption(QStringLiteral("close-during-check"), QStringLiteral("close early"));
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"), QStringLiteral("png"),
                                              QStringLiteral("path"));
    const QCommandLineOption settingsOption(QStringLiteral("settings-dir"), QStringLiteral("settings"),
                                            QStringLiteral("folder"));
    const QCommandLineOption unloadOption(QStringLiteral("unload"), QStringLiteral("unload the plug-in"));
    const QCommandLineOption shellFailsOption(QStringLiteral("shell-fails"),
                                              QStringLiteral("the system opens no address"));
    const QCommandLineOption languageOption(QStringLiteral("language"), QStringLiteral("the host's language"),
                                            QStringLiteral("de|en"), QStringLiteral("de"));
    parser.addOptions({libraryOption, ordinal1Option, versionOption, appOption, addressOption, callsOption,
                       clickOption, closeOption, screenshotOption, settingsOption, unloadOption,
                       shellFailsOption, languageOption});
    parser.process(application);
    // The plug-in speaks the language of the host's default locale; German unless told otherwise,
    // whatever the locale the tests run under.
    QLocale::setDefault(parser.value(languageOption) == QLatin1String("en")
                            ? QLocale(QLocale::English, QLocale::UnitedStates)
                            : QLocale(QLocale::German, QLocale::Germany));

    if (parser.isSet(settingsOption)) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, parser.value(settingsOption));
    }
    UrlRecorder recorder;
    for (const QString& scheme : {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file")}) {
        // A handler without that method makes the system's open fail, without starting anything.
        QDesktopServices::setUrlHandler(scheme, &recorder,
                                        parser.isSet(shellFailsOption) ? "missing" : "open");
    }

    QWidget host;
    host.setObjectName(QStringLiteral("hostwindow"));
    host.resize(400, 300);
    host.show();

    QLibrary library(parser.value(libraryOption));
    if (!library.load()) {
        std::fprintf(stderr, "cannot load %s\n", qPrintable(library.errorString()));
        return 2;
    }
    const auto showV111 = reinterpret_cast<ShowQuorvinDialogV111>(library.resolve("showquorvindialog_v1_11"));
    const auto showV11 = reinterpret_cast<ShowQuorvinDialogV11>(library.resolve("showquorvindialog_v1_1"));
    if (showV111 == nullptr || showV11 == nullptr) {
        std::fputs("entry points missing\n", stderr);
        return 2;
    }

    DialogObserver observer(
        host, {parser.value(clickOption), parser.isSet(closeOption), parser.value(screenshotOption)});
    application.installEventFilter(&observer);
    QJsonObject output;
    QJsonArray calls;
    QTimer::singleShot(0, &application, [&] {
        const std::string version = shortString(parser.value(versionOption));
        const std::string applicationId = shortString(parser.value(appOption));
        const std::string address = shortString(parser.value(addressOption));
        const auto window = static_cast<std::uintptr_t>(host.winId());
        for (int call = 0; call < parser.value(callsOption).toInt(); ++call) {
            if (parser.isSet(ordinal1Option)) {
                showV11(window, parser.value(ordinal1Option).toUInt(), asShortString(version),
                        asShortString(applicationId), asShortString(address));
            } else {
                showV111(window, asShortString(version), asShortString(applicationId),
                         asShortString(address));
            }
            calls.append(observer.takeCall());
        }
        application.quit();
    });
    // A check that never ends must not keep the test waiting for ever.
    QTimer::singleShot(60000, &application, [] {
        std::fputs("the dialog did not finish\n", stderr);
        std::exit(3);
    });
    application.exec();
    application.removeEventFilter(&observer);

    output.insert(QStringLiteral("calls"), calls);
    output.insert(QStringLiteral("opened"), recorder.opened);
    if (parser.isSet(unloadOption)) {
        output.insert(QStringLiteral("unloaded"), library.unload());
        // Keep running for a moment after unloading, as a real caller would.
        QTimer::singleShot(50, &application, &QApplication::quit);
        application.exec();
    }
    for (const QString& scheme : {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file")}) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
    std::fputs(QJsonDocument(output).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputs("\n", stdout);
    return 0;
}

#include "quorvintesthost.moc"
