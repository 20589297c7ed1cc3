// The editor's Host: the engine's messages as message boxes, documents opened with the system's
// default program, and the template sets beside the program.
#pragma once

#include "host.h"

#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <string>

class QWidget;
class UserDialogs;

class EditorHost : public Host {
public:
    // window owns the message boxes; templatesFolder "" means the program's own template sets.
    EditorHost(UserDialogs& dialogs, QWidget* window, std::filesystem::path templatesFolder = {});

    void ShowMessage(const std::string& text) override;
    // The language the program shows (programLanguage).
    Language MessageLanguage() const override;
    void OpenDocument(const std::filesystem::path& file) override;
    std::filesystem::path TemplatesFolder() const override { return m_templatesFolder; }
    void FileWritten(const std::filesystem::path& file) override;

    // What the engine reported since the last beginReport: the messages it showed and the files
    // that generation wrote (full paths, the main file first), so that a command can say what
    // it did.
    void beginReport();
    const QStringList& reportedMessages() const { return m_messages; }
    const QStringList& writtenFiles() const { return m_writtenFiles; }

    // While a receiver is set, the engine's messages go to it instead of a message box: the
    // preview shows why a menu cannot be generated in its own pane. Empty: message boxes again.
    using MessageReceiver = std::function<void(const std::string& text)>;
    void setMessageReceiver(MessageReceiver receiver) { m_receiver = std::move(receiver); }

    // Every message shown so far: an engine operation that showed none went through.
    int messageCount() const { return m_messageCount; }

private:
    UserDialogs& m_dialogs;
    QWidget* m_window;
    std::filesystem::path m_templatesFolder;
    MessageReceiver m_receiver;
    int m_messageCount = 0;
    QStringList m_messages;
    QStringList m_writtenFiles;
};
