// The two entry points of the quorvin plug-in.
#include "exports.h"

#include "cfile.h"
#include "programpaths.h"
#include "quorvinform.h"
#include "quorvinstate.h"
#include "shortstring.h"
#include "updatesettings.h"
#include "webaddress.h"

#include <QApplication>
#include <QLocale>
#include <QThread>
#include <QTranslator>
#include <QWidget>

#include <cstdio>

namespace {

// Lives until the library is unloaded; the texts keep their values between calls.
QuorvinState& libraryState() {
    static QuorvinState state;
    return state;
}

// The caller's top-level window when it is a Qt window of this process, else none: the dialog is
// then a window of its own, still modal for the whole application.
QWidget* ownerWindow(std::uintptr_t applicationWindow) {
    if (applicationWindow == 0) {
        return nullptr;
    }
    QWidget* widget = QWidget::find(static_cast<WId>(applicationWindow));
    return widget != nullptr ? widget->window() : nullptr;
}

void setVersionFileAddress(QuorvinState& state, const std::string& given) {
    state.addressProblem.clear();
    if (!given.empty()) {
        state.versionFileAddress = given;
        return;
    }
    const QString host = readUpdateSettings().updateHost;
    const std::optional<std::string> builtIn = builtInVersionFileAddress(host.toStdString());
    state.versionFileAddress = builtIn.value_or(std::string());
    if (!builtIn) {
        state.addressProblem =
            QCoreApplication::translate("Quorvin", "Ungültiger Servername in der Einstellung UpdateHost: %1")
                .arg(host);
    }
}

// The dialog speaks the host's language: that of the host's default QLocale (the editor sets it
// to the language it shows). Its texts are written in German, so German needs no translation; a
// language without one shows them too. Reloaded at each call, as the host may change its locale.
void followHostLanguage() {
    static QTranslator translator;
    QCoreApplication::removeTranslator(&translator);
    if (translator.load(QLocale(), QStringLiteral("quorvin"), QStringLiteral("_"),
                        QStringLiteral(":/i18n"))) {
        QCoreApplication::installTranslator(&translator);
    }
}

void showDialog(std::uintptr_t applicationWindow, const unsigned char* currentVersion,
                const unsigned char* applicationId, const unsigned char* versionFileAddress) {
    QuorvinState& state = libraryState();
    const std::string givenVersion = shortStringToString(currentVersion);
    state.applicationId = shortStringToString(applicationId);
    const std::string givenAddress = shortStringToString(versionFileAddress);

    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        std::fputs("quorvin: the calling program has no QApplication; no dialog shown\n", stderr);
        return;
    }
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
        std::fputs("quorvin: called outside the GUI thread; no dialog shown\n", stderr);
        return;
    }

    followHostLanguage();
    Tquorvinform dialog(state, ownerWindow(applicationWindow));
    setVersionFileAddress(state, givenAddress);
    // The version of the calling program's own file, not of this library.
    state.currentVersion =
        givenVersion.empty() ? GetVersionInfoValue(ProgramFilePath().string(), "FileVersion") : givenVersion;
    dialog.exec();
}

} // namespace

extern "C" {

void showquorvindialog_v1_11(std::uintptr_t applicationWindow, const unsigned char* currentVersion,
                             const unsigned char* applicationId, const unsigned char* versionFileAddress) {
    // Nothing thrown may cross into the caller, which need not even be C++.
    try {
        showDialog(applicationWindow, currentVersion, applicationId, versionFileAddress);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quorvin: %s\n", error.what());
    } catch (...) {
        std::fputs("quorvin: unexpected failure\n", stderr);
    }
}

void showquorvindialog_v1_1(std::uintptr_t applicationWindow, std::uint32_t /*ignored*/,
                            const unsigned char* currentVersion, const unsigned char* applicationId,
                            const unsigned char* versionFileAddress) {
    showquorvindialog_v1_11(applicationWindow, currentVersion, applicationId, versionFileAddress);
}

} // extern "C"
