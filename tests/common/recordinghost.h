// A Host for engine tests: records messages and opened documents instead of showing them.
#pragma once

#include "host.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class RecordingHost : public Host {
public:
    explicit RecordingHost(std::filesystem::path templatesFolder = {})
        : m_templatesFolder(std::move(templatesFolder)) {}

    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    Language MessageLanguage() const override { return language; }
    void OpenDocument(const std::filesystem::path& file) override { openedDocuments.push_back(file); }
    std::filesystem::path TemplatesFolder() const override { return m_templatesFolder; }
    void SetTemplatesFolder(std::filesystem::path folder) { m_templatesFolder = std::move(folder); }

    std::vector<std::string> messages;
    Language language = Language::German; // the language the engine forms its messages in
    std::vector<std::filesystem::path> openedDocuments;

private:
    std::filesystem::path m_templatesFolder;
};
