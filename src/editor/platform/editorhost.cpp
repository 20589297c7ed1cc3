// The editor's Host: the engine's messages as message boxes, documents opened with the system's
// default program, and the template sets beside the program.
#include "editorhost.h"

#include "cp1252validator.h"
#include "fmxutils.h"
#include "programlanguage.h"
#include "programpaths.h"
#include "qtpath.h"
#include "userdialogs.h"

EditorHost::EditorHost(UserDialogs& dialogs, QWidget* window, std::filesystem::path templatesFolder)
    : m_dialogs(dialogs)
    , m_window(window)
    , m_templatesFolder(templatesFolder.empty() ? DefaultTemplatesFolder(ProgramFilePath())
                                                : std::move(templatesFolder)) {}

void EditorHost::ShowMessage(const std::string& text) {
    if (m_receiver) {
        m_receiver(text);
        return;
    }
    const QString message = qStringFromCp1252(text);
    ++m_messageCount;
    m_messages << message;
    m_dialogs.showMessage(m_window, message);
}

Language EditorHost::MessageLanguage() const {
    return programLanguage();
}

void EditorHost::FileWritten(const std::filesystem::path& file) {
    m_writtenFiles << qStringFromPath(file);
}

void EditorHost::beginReport() {
    m_messages.clear();
    m_writtenFiles.clear();
}

void EditorHost::OpenDocument(const std::filesystem::path& file) {
    LaunchDocument(qStringFromPath(file));
}
