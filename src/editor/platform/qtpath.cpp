// File-system paths between Qt and the engine: the file system's own names, no Windows-1252 in
// between (engine texts that name files go through nativepath.h).
#include "qtpath.h"

#include <QFile>

std::filesystem::path pathFromQString(const QString& path) {
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    // The file system's own bytes (the locale's encoding, UTF-8 here), also for names that are no
    // valid Unicode.
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString qStringFromPath(const std::filesystem::path& path) {
#ifdef _WIN32
    return QString::fromStdWString(path.native());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}
