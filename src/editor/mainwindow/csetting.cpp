// The program's registry key (QSettings of organisation "Harlowe Software", native format) and a
// window's placement in its sub key "FormSettings".
#include "csetting.h"

#include <QMargins>
#include <QSettings>
#include <QWidget>

#include <cstdint>

namespace {

const QString kOrganisationName = QStringLiteral("Harlowe Software");
const QString kFormSettingsKey = QStringLiteral("FormSettings");

// The frame around the window's client area (zero before the window system has placed it).
QMargins frameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

// A key exists when it holds a value or a sub key; QSettings has no empty keys of its own.
bool keyExists(QSettings& settings, const QString& keyPath) {
    if (keyPath.isEmpty()) {
        return !settings.allKeys().isEmpty();
    }
    settings.beginGroup(keyPath);
    const bool exists = !settings.allKeys().isEmpty();
    settings.endGroup();
    return exists;
}

} // namespace

ProgramRegistry::ProgramRegistry() = default;
ProgramRegistry::~ProgramRegistry() = default;

bool ProgramRegistry::openKey(const QString& programName, const QString& keyPath, bool mayCreate) {
    // One settings object per program, so that a write failure stays visible to flush().
    if (!m_settings || m_programName != programName) {
        if (m_settings) {
            m_settings->sync();
        }
        m_settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                 kOrganisationName, programName);
        m_programName = programName;
    }
    while (!m_settings->group().isEmpty()) {
        m_settings->endGroup();
    }
    m_open = mayCreate ? m_settings->isWritable() : keyExists(*m_settings, keyPath);
    if (m_open && !keyPath.isEmpty()) {
        m_settings->beginGroup(keyPath);
    }
    return m_open;
}

bool ProgramRegistry::valueExists(const QString& name) const {
    return m_open && m_settings->contains(name);
}

std::optional<int> ProgramRegistry::readInteger(const QString& name) const {
    if (!m_open) {
        return std::nullopt;
    }
    const QVariant value = m_settings->value(name);
    bool ok = false;
    int result = 0;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        const qlonglong number = value.toLongLong(&ok);
        // A registry DWORD above 0x7FFFFFFF is a negative 32-bit value.
        ok = ok && number >= -2147483648LL && number <= 4294967295LL;
        result = static_cast<int>(static_cast<std::uint32_t>(number));
        break;
    }
    case QMetaType::QString:
        // A settings file stores every number as text.
        result = value.toString().trimmed().toInt(&ok);
        break;
    default:
        break;
    }
    if (!ok) {
        return std::nullopt;
    }
    return result;
}

std::optional<QString> ProgramRegistry::readString(const QString& name) const {
    if (!m_open) {
        return std::nullopt;
    }
    const QVariant value = m_settings->value(name);
    if (value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return value.toString();
}

void ProgramRegistry::writeInteger(const QString& name, int value) {
    if (m_open) {
        m_settings->setValue(name, value);
    }
}

void ProgramRegistry::writeString(const QString& name, const QString& value) {
    if (m_open) {
        m_settings->setValue(name, value);
    }
}

void ProgramRegistry::deleteValue(const QString& name) {
    if (m_open) {
        m_settings->remove(name);
    }
}

bool ProgramRegistry::flush() {
    if (!m_settings) {
        return true;
    }
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

bool OpenProgramKey(ProgramRegistry& registry, const QString& programName, const QString& subKey,
                    bool mayCreate) {
    return registry.openKey(programName, subKey, mayCreate);
}

void SaveFormSettings(ProgramRegistry& registry, QWidget& window, const QString& programName,
                      bool wholePlacement) {
    if (!OpenProgramKey(registry, programName, kFormSettingsKey, true)) {
        return;
    }
    if (!wholePlacement) {
        registry.writeInteger(QStringLiteral("Left"), window.x());
        registry.writeInteger(QStringLiteral("Top"), window.y());
        return;
    }
    const QMargins margins = frameMargins(window);
    // The normal geometry is what the window returns to, also while it is maximized or minimized.
    const bool restore = window.isMinimized() || window.isMaximized() || window.isFullScreen();
    QRect normal = restore ? window.normalGeometry() : window.geometry();
    if (normal.isEmpty()) {
        normal = window.geometry();
    }
    int state = 2;
    if (window.isMinimized()) {
        state = 1;
    } else if (window.isMaximized()) {
        state = 0;
    }
    registry.writeInteger(QStringLiteral("Windowstate"), state);
    if (restore) {
        window.setWindowState(window.windowState() &
                              ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
        window.setGeometry(normal);
    }
    registry.writeInteger(QStringLiteral("Width"), normal.width() + margins.left() + margins.right());
    registry.writeInteger(QStringLiteral("Height"), normal.height() + margins.top() + margins.bottom());
    registry.writeInteger(QStringLiteral("Left"), normal.left() - margins.left());
    registry.writeInteger(QStringLiteral("Top"), normal.top() - margins.top());
}

void LoadFormSettings(ProgramRegistry& registry, QWidget& window, const QString& programName,
                      bool wholePlacement) {
    if (!OpenProgramKey(registry, programName, kFormSettingsKey, false)) {
        return;
    }
    if (const auto left = registry.readInteger(QStringLiteral("Left"))) {
        window.move(*left, window.y());
    }
    if (const auto top = registry.readInteger(QStringLiteral("Top"))) {
        window.move(window.x(), *top);
    }
    if (!wholePlacement) {
        return;
    }
    const QMargins margins = frameMargins(window);
    if (const auto height = registry.readInteger(QStringLiteral("Height"))) {
        window.resize(window.width(), *height - margins.top() - margins.bottom());
    }
    if (const auto width = registry.readInteger(QStringLiteral("Width"))) {
        window.resize(*width - margins.left() - margins.right(), window.height());
    }
    if (const auto state = registry.readInteger(QStringLiteral("Windowstate"))) {
        const Qt::WindowStates others = window.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
        switch (*state) {
        case 0:
            window.setWindowState(others | Qt::WindowMaximized);
            break;
        case 1:
            window.setWindowState(others | Qt::WindowMinimized);
            break;
        case 2:
            window.setWindowState(others);
            break;
        default:
            break;
        }
    }
}
