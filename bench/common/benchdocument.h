// An engine document for benchmarks whose host stops the benchmark on any message: a step that
// reports something has failed and must not be measured.
#pragma once

#include "hwhtml.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

class ThrowingHost : public Host {
public:
    explicit ThrowingHost(std::filesystem::path templatesFolder = {})
        : m_templatesFolder(std::move(templatesFolder)) {}
    void ShowMessage(const std::string& text) override { throw std::runtime_error(text); }
    void OpenDocument(const std::filesystem::path&) override {}
    std::filesystem::path TemplatesFolder() const override { return m_templatesFolder; }

private:
    std::filesystem::path m_templatesFolder;
};

struct BenchDocument {
    explicit BenchDocument(std::filesystem::path templatesFolder = {})
        : host(std::move(templatesFolder)) {}
    MenuTree tree;
    ThrowingHost host;
    ThwHTML document{tree, host, {}};
};
