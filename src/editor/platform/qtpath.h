// File-system paths between Qt and the engine: the file system's own names, no Windows-1252 in
// between (engine texts that name files go through nativepath.h).
#pragma once

#include <QString>

#include <filesystem>

std::filesystem::path pathFromQString(const QString& path);
QString qStringFromPath(const std::filesystem::path& path);
