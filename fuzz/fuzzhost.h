// A host for the fuzz targets: messages are only counted, no document is opened.
#pragma once

#include "host.h"

#include <filesystem>
#include <utility>

class FuzzHost : public Host {
public:
    explicit FuzzHost(std::filesystem::path templatesFolder = {})
        : m_templatesFolder(std::move(templatesFolder)) {}

    void ShowMessage(const std::string&) override { ++messages; }
    void OpenDocument(const std::filesystem::path&) override {}
    std::filesystem::path TemplatesFolder() const override { return m_templatesFolder; }

    int messages = 0;

private:
    std::filesystem::path m_templatesFolder;
};
