// The editor's Host: the engine's messages as message boxes, documents opened with the system's
// default program, and the template sets beside the program.
#pragma once

#include "host.h"

#include <filesystem>

class QWidget;
class UserDialogs;

class EditorHost : public Host {
public:
    // window owns the message boxes; templatesFolder "" means the program's own template sets.
    EditorHost(UserDialogs& dialogs, QWidget* window, std::filesystem::path templatesFolder = {});

    void ShowMessage(const std::string& text) override;
    void OpenDocument(const std::filesystem::path& file) override;
    std::filesystem::path TemplatesFolder() const override { return m_templatesFolder; }

private:
    UserDialogs& m_dialogs;
    QWidget* m_window;
    std::filesystem::path m_templatesFolder;
};
