// Finds, binds, calls and unloads the companion libraries: the about library and the
// version-check library quorvin. Each is looked for by full path in a fixed list of folders.
#include "cdialog.h"

#include "aboutentry.h"
#include "cfile.h"
#include "programpaths.h"
#include "qtpath.h"
#include "userdialogs.h"

#include "../../versioncheck/exports.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <algorithm>
#include <memory>

#ifndef PAVONET_MAKER_HOMEPAGE
// Applies only when the build defines no address of its own. A replacement has to be a string
// literal too, since makerHomepage() passes it to QStringLiteral.
#define PAVONET_MAKER_HOMEPAGE "https://www.harlowe-software.example/"
#endif

namespace {

#ifdef _WIN32
const QString kLibrarySuffix = QStringLiteral(".dll");
#else
const QString kLibrarySuffix = QStringLiteral(".so");
#endif

// One companion library: its module while loaded and bound, and the bound entry point.
// Module-wide, as the libraries live from the main window's creation to its destruction.
struct CompanionLibrary {
    // Set together with entryPoint, and only once the entry point was found, so a non-null module
    // means a usable library.
    std::unique_ptr<QLibrary> module;
    QFunctionPointer entryPoint = nullptr;
};

CompanionLibrary aboutLibrary;
CompanionLibrary versionLibrary;

// The full path of fileName in the first folder that holds it, "" when none does.
QString findLibrary(const QString& fileName, const QStringList& folders) {
    for (const QString& folder : folders) {
        // A relative folder would be looked up from the current folder, which anyone can fill.
        if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) {
            continue;
        }
        // The test is for a file, so a directory that happens to bear the library's name is passed
        // over and the search goes on.
        const QFileInfo candidate(QDir(folder), fileName);
        if (candidate.isFile()) {
            return candidate.absoluteFilePath();
        }
    }
    return {};
}

// Binds in three steps: find the file, load it, resolve entryName. The library struct is written
// only after all three succeed, so a failed call leaves it empty and a later call can try again.
// Once bound, further calls return true and ignore their folders. Only the first file found is
// tried: if it does not load, a copy in a later folder is not considered.
bool loadLibrary(CompanionLibrary& library, const QString& fileName, const char* entryName,
                 const QStringList& folders) {
    if (library.module) {
        return library.entryPoint != nullptr;
    }
    const QString path = findLibrary(fileName, folders);
    if (path.isEmpty()) {
        return false;
    }
    auto module = std::make_unique<QLibrary>(path);
    if (!module->load()) {
        return false;
    }
    const QFunctionPointer entryPoint = module->resolve(entryName);
    if (entryPoint == nullptr) {
        // Destroying a QLibrary does not unload it, so without this call the rejected module would
        // stay in the process.
        module->unload();
        return false;
    }
    library.module = std::move(module);
    library.entryPoint = entryPoint;
    return true;
}

// Clears the entry point along with the module, because a pointer into an unloaded library must
// not be called. Calling it again, or without a prior load, does nothing.
void unloadLibrary(CompanionLibrary& library) {
    if (library.module) {
        library.module->unload();
        library.module.reset();
    }
    library.entryPoint = nullptr;
}

QString boundPath(const CompanionLibrary& library) {
    return library.module ? library.module->fileName() : QString();
}

} // namespace

QString aboutLibraryFileName() {
    return QStringLiteral("about") + kLibrarySuffix;
}

QString versionLibraryFileName() {
    return QStringLiteral("quorvin") + kLibrarySuffix;
}

// The order is the search priority: the program's own folder, then the installed library folder,
// then the maker's common folder. removeDuplicates keeps the first occurrence, so it does not
// disturb that order.
QStringList companionLibraryFolders() {
    QStringList folders;
    const std::filesystem::path program = ProgramFilePath();
    if (!program.empty()) {
        folders << qStringFromPath(program.parent_path());
        const std::filesystem::path installed = InstalledLibraryFolder(program);
        if (!installed.empty()) {
            folders << qStringFromPath(installed);
        }
    }
    const std::string maker = GetMakerCommonDir();
    folders << qStringFromPath(std::filesystem::path(maker));
    folders.removeDuplicates();
    // Also drops an empty entry, which is what an empty maker directory would leave in the list.
    folders.removeIf([](const QString& folder) { return !QDir::isAbsolutePath(folder); });
    return folders;
}

// resolve() checks the name only, not the signature, so this name and the function type cast to in
// ShowAbout have to change together.
bool LoadAboutLibrary(const QStringList& folders) {
    return loadLibrary(aboutLibrary, aboutLibraryFileName(), "showaboutdialog_v1_1", folders);
}

bool LoadVersionLibrary(const QStringList& folders) {
    return loadLibrary(versionLibrary, versionLibraryFileName(), "showquorvindialog_v1_11", folders);
}

void UnloadAboutLibrary() {
    unloadLibrary(aboutLibrary);
}

void UnloadVersionLibrary() {
    unloadLibrary(versionLibrary);
}

bool aboutLibraryBound() {
    return aboutLibrary.entryPoint != nullptr;
}

bool versionLibraryBound() {
    return versionLibrary.entryPoint != nullptr;
}

QString boundAboutLibraryPath() {
    return boundPath(aboutLibrary);
}

QString boundVersionLibraryPath() {
    return boundPath(versionLibrary);
}

// Puts the length in byte 0 and the text from byte 1 on: "abc" becomes 3, 'a', 'b', 'c'. The
// length has to fit one byte, so a text of 300 characters is cut to its first 255.
ShortString makeShortString(std::string_view cp1252) {
    ShortString result{};
    const std::size_t length = std::min<std::size_t>(cp1252.size(), 255);
    result[0] = static_cast<unsigned char>(length);
    std::copy_n(cp1252.begin(), length, result.begin() + 1);
    return result;
}

// With no library bound, the built-in text is shown through dialogs, and the title, texts and icon
// passed in go unused; parent matters only in that case. The short strings are locals that outlive
// the library call, which is long enough because the library copies what it keeps.
void ShowAbout(std::uintptr_t applicationWindow, const std::string& title, const std::string& text1,
               const std::string& text2, const std::string& text3, std::uintptr_t icon, UserDialogs& dialogs,
               QWidget* parent) {
    const ShortString shortTitle = makeShortString(title);
    const ShortString shortText1 = makeShortString(text1);
    const ShortString shortText2 = makeShortString(text2);
    const ShortString shortText3 = makeShortString(text3);
    if (aboutLibrary.entryPoint == nullptr) {
        dialogs.showMessage(parent, builtInAboutText());
        return;
    }
    const auto entry = reinterpret_cast<ShowAboutDialogV11>(aboutLibrary.entryPoint);
    entry(applicationWindow, shortTitle.data(), shortText1.data(), shortText2.data(), shortText3.data(),
          icon);
}

// Unlike ShowAbout it has no fallback: false means nothing was shown, and the caller has to react.
// True says only that the library was called, not what the check found.
bool showVersionCheck(std::uintptr_t applicationWindow, const std::string& currentVersion,
                      const std::string& applicationId, const std::string& versionFileAddress) {
    if (versionLibrary.entryPoint == nullptr) {
        return false;
    }
    const ShortString version = makeShortString(currentVersion);
    const ShortString id = makeShortString(applicationId);
    const ShortString address = makeShortString(versionFileAddress);
    const auto entry = reinterpret_cast<ShowQuorvinDialogV111>(versionLibrary.entryPoint);
    entry(applicationWindow, version.data(), id.data(), address.data());
    return true;
}

QString makerHomepage() {
    return QStringLiteral(PAVONET_MAKER_HOMEPAGE);
}

// The address is appended outside the translated text, so a build with another homepage needs no
// new translation.
QString builtInAboutText() {
    return QCoreApplication::translate(
               "CDialog", "Copyright © Harlowe Software. Alle Rechte vorbehalten.\n\nHomepage: ") +
           makerHomepage();
}
