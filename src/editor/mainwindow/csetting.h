// The program's registry key (QSettings of organisation "Harlowe Software", native format) and a
// window's placement in its sub key "FormSettings".
#pragma once

#include <QString>

#include <memory>
#include <optional>

class QSettings;
class QWidget;

// A registry object: one key of a program's settings is current, and reads and writes act on it.
// Key paths are relative to the program key ("" is the program key itself, "FormSettings" its
// sub key). On Windows this is HKEY_CURRENT_USER\Software\Harlowe Software\<program>; elsewhere
// the settings file of the same name in the user's configuration folder.
class ProgramRegistry {
public:
    ProgramRegistry();
    ~ProgramRegistry();
    ProgramRegistry(const ProgramRegistry&) = delete;
    ProgramRegistry& operator=(const ProgramRegistry&) = delete;

    // Makes the key current; without mayCreate only a key that holds values or sub keys opens.
    // With mayCreate the key opens when the settings can be written (it comes into being with its
    // first value). Returns whether the key is open.
    bool openKey(const QString& programName, const QString& keyPath, bool mayCreate);
    bool isOpen() const { return m_open; }

    bool valueExists(const QString& name) const;
    // A value of another type (a text that is no 32-bit integer, a list where a text belongs)
    // counts as missing, so a damaged settings file cannot keep the program from starting.
    std::optional<int> readInteger(const QString& name) const;
    std::optional<QString> readString(const QString& name) const;
    void writeInteger(const QString& name, int value);
    void writeString(const QString& name, const QString& value);
    void deleteValue(const QString& name);

    // Writes what was set to the store; false when it could not be written.
    bool flush();

private:
    std::unique_ptr<QSettings> m_settings;
    QString m_programName;
    bool m_open = false;
};

// Opens "Software\Harlowe Software\" + programName, and its sub key when subKey is not empty.
bool OpenProgramKey(ProgramRegistry& registry, const QString& programName, const QString& subKey,
                    bool mayCreate);

// Writes "Left" and "Top" of the window's frame; with wholePlacement also "Windowstate" (0
// maximized, 1 minimized, 2 normal: the reverse of the usual order), and first "Width" and
// "Height" of the normal (restored) frame. A maximized or minimized window is restored.
// The key "FormSettings" stays current afterwards.
void SaveFormSettings(ProgramRegistry& registry, QWidget& window, const QString& programName,
                      bool wholePlacement);

// Applies what is stored: "Left" and "Top", and with wholePlacement "Height", "Width" and
// "Windowstate" (any code but 0, 1, 2 leaves the state alone). A missing value, or a missing key,
// leaves that property as it was. The key "FormSettings" stays current afterwards.
void LoadFormSettings(ProgramRegistry& registry, QWidget& window, const QString& programName,
                      bool wholePlacement);
