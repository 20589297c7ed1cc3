// Finds, binds, calls and unloads the companion libraries: the about library and the
// version-check library quorvin. Each is looked for by full path in a fixed list of folders.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class QWidget;
class UserDialogs;

// "about" and "quorvin" with the platform's suffix (".so", ".dll"); no "lib" prefix.
QString aboutLibraryFileName();
QString versionLibraryFileName();

// The folders searched, in order: the running program's folder; the maker's folder of the
// installation the program lies in (<prefix>/lib/Harlowe Software), where the build installs
// quorvin; the maker's folder in the common folder. Only absolute folders: the current folder is
// never searched.
QStringList companionLibraryFolders();

// Each finds the library in the first folder that holds its file, loads it by full path and binds
// its entry point; when the entry point is missing the library is unloaded again. True: bound.
bool LoadAboutLibrary(const QStringList& folders = companionLibraryFolders());
bool LoadVersionLibrary(const QStringList& folders = companionLibraryFolders());
// Unload a bound library and forget it; a library not loaded is left alone.
void UnloadAboutLibrary();
void UnloadVersionLibrary();

bool aboutLibraryBound();
bool versionLibraryBound();
// The full path of the bound library, "" when none is bound.
QString boundAboutLibraryPath();
QString boundVersionLibraryPath();

// A short string: the length byte, then at most 255 characters of text (a longer text is cut).
using ShortString = std::array<unsigned char, 256>;
ShortString makeShortString(std::string_view cp1252);

// The about box: the about library's entry point with the four texts (Windows-1252, each cut to
// 255 characters) and the icon; without the library, the built-in about text in a message box.
void ShowAbout(std::uintptr_t applicationWindow, const std::string& title, const std::string& text1,
               const std::string& text2, const std::string& text3, std::uintptr_t icon, UserDialogs& dialogs,
               QWidget* parent);

// The version-check dialog of quorvin (showquorvindialog_v1_11); false when it is not bound.
bool showVersionCheck(std::uintptr_t applicationWindow, const std::string& currentVersion,
                      const std::string& applicationId, const std::string& versionFileAddress);

// The maker's ownership notice, an empty line and "Homepage" with the maker's address.
QString builtInAboutText();
// The maker's home page address (a build setting).
QString makerHomepage();
