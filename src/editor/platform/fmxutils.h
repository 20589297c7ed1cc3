// Opens a document or web address with the system's default program (the shell's default action).
#pragma once

#include <QString>

class QUrl;

// A local file (a path without a scheme, or a file URL) opens with the program registered for its
// type; an address from outside opens only when its scheme is http or https, so that no text from
// a project can start a program. Returns whether it was handed on; no message is shown.
bool LaunchDocument(const QString& fileOrAddress);

// What LaunchDocument would open, or an empty URL when it refuses the text.
QUrl launchTarget(const QString& fileOrAddress);
