// The engine's host in pavonet-cli.
#include "stderrhost.h"

#include "clitext.h"
#include "cp1252.h"

#include <iostream>
#include <utility>

StderrHost::StderrHost(std::filesystem::path templatesFolder)
    : m_templatesFolder(std::move(templatesFolder)) {}

void StderrHost::ShowMessage(const std::string& text) {
    // loadProjectFile compares the count before and after a load, so a message left uncounted
    // would let a failed load pass as a success.
    ++m_messageCount;
    std::cerr << Cp1252ToUtf8(text) << '\n' << std::flush;
}

Language StderrHost::MessageLanguage() const {
    return cliLanguage();
}

void StderrHost::OpenDocument(const std::filesystem::path& file) {
    ++m_messageCount;
    // Opens nothing; the request is counted and reported like a message.
    std::cerr << cliText(MessageId::CliOpensNoDocuments, {file.string()}) << '\n' << std::flush;
}

void StderrHost::FileWritten(const std::filesystem::path& file) {
    // Kept in the order reported, repeats included.
    m_writtenFiles.push_back(file);
}
