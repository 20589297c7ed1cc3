// The engine's host in pavonet-cli: messages go to standard error, one a line, in UTF-8.
#pragma once

#include "host.h"

#include <filesystem>
#include <string>
#include <vector>

class StderrHost : public Host {
public:
    explicit StderrHost(std::filesystem::path templatesFolder);

    // Prints the Windows-1252 text as UTF-8 on its own line and counts it.
    void ShowMessage(const std::string& text) override;
    // The user's language, as the tool's own texts.
    Language MessageLanguage() const override;
    // The tool opens nothing: it names the document instead, as a message.
    void OpenDocument(const std::filesystem::path& file) override;
    std::filesystem::path TemplatesFolder() const override { return m_templatesFolder; }
    void FileWritten(const std::filesystem::path& file) override;

    // Every message shown so far; an operation that showed one has failed for the tool.
    int messageCount() const { return m_messageCount; }
    // The files the engine wrote, in the order written.
    const std::vector<std::filesystem::path>& writtenFiles() const { return m_writtenFiles; }

private:
    std::filesystem::path m_templatesFolder;
    int m_messageCount = 0;
    std::vector<std::filesystem::path> m_writtenFiles;
};
