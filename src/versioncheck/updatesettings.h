// The plug-in's own settings: where the update server is and how long a transfer may take.
#pragma once

#include <QString>

// Read from QSettings with organisation "Harlowe Software" and application "Quorvin" (on Linux
// ~/.config/Harlowe Software/Quorvin.conf, on Windows the registry key of that name):
//   UpdateHost       host or host:port of the update server (default: chosen at build time)
//   TransferTimeout  milliseconds a whole transfer may take, 1 to 600000 (default 30000)
// A timeout that is not a number in that range gives the default.
struct UpdateSettings {
    QString updateHost;
    int transferTimeoutMilliseconds = 30000;
};

UpdateSettings readUpdateSettings();
