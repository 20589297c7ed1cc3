// The editor's Host: the engine's messages as message boxes, documents opened with the system's
// default program, and the template sets beside the program.
#include "editorhost.h"

#include "cp1252validator.h"
#include "fmxutils.h"
#include "programpaths.h"
#include "qtpath.h"
#include "userdialogs.h"

EditorHost::EditorHost(UserDialogs& dialogs, QWidget* window, std::filesystem::path templatesFolder)
    : m_dialogs(dialogs)
    , m_window(window)
    , m_templatesFolder(templatesFolder.empty() ? DefaultTemplatesFolder(ProgramFilePath())
                                                : std::move(templatesFolder)) {}

void EditorHost::ShowMessage(const std::string& text) {
    m_dialogs.showMessage(m_window, qStringFromCp1252(text));
}

void EditorHost::OpenDocument(const std::filesystem::path& file) {
    LaunchDocument(qStringFromPath(file));
}
