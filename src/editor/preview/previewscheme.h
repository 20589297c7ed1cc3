// The preview's own URL scheme, and what its URLs stand for: a file at its absolute path (host
// "menu"), or a notice of the preview's own (host "notice").
#pragma once

#include <QString>
#include <QUrl>

#include <filesystem>
#include <optional>

inline const QString kPreviewScheme = QStringLiteral("pavonet-preview");

// What must happen before the QApplication is made: Qt WebEngine takes custom schemes only then,
// and needs the OpenGL contexts shared. Called once by main() and by the GUI tests' main().
void prepareWebPreview();

// The preview URL of file (an absolute path).
QUrl previewUrlOfFile(const std::filesystem::path& file);
// The file a preview URL of a file stands for, lexically normal; nothing for any other URL.
std::optional<std::filesystem::path> fileOfPreviewUrl(const QUrl& url);
// The URL of one of the preview's notices; name tells them apart.
QUrl previewNoticeUrl(const QString& name);
bool isPreviewNotice(const QUrl& url);
