// The plug-in's own settings: where the update server is and how long a transfer may take.
#include "updatesettings.h"

#include <QSettings>

namespace {

constexpr int kDefaultTransferTimeout = 30000;
constexpr int kLongestTransferTimeout = 600000;

} // namespace

UpdateSettings readUpdateSettings() {
    // Named explicitly, so that the settings do not depend on the names of the calling program.
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                             QStringLiteral("Harlowe Software"), QStringLiteral("Quorvin"));
    UpdateSettings result;
    result.updateHost = settings.value(QStringLiteral("UpdateHost"), QStringLiteral(QUORVIN_UPDATE_HOST))
                            .toString()
                            .trimmed();
    bool isNumber = false;
    const int timeout =
        settings.value(QStringLiteral("TransferTimeout"), kDefaultTransferTimeout).toInt(&isNumber);
    result.transferTimeoutMilliseconds =
        isNumber && timeout >= 1 && timeout <= kLongestTransferTimeout ? timeout : kDefaultTransferTimeout;
    return result;
}
