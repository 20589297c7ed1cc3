// A host for the fuzz targets: messages go nowhere, no document is opened.
#pragma once

#include "host.h"

class FuzzHost : public Host {
public:
    void ShowMessage(const std::string&) override {}
    void OpenDocument(const std::filesystem::path&) override {}
    std::filesystem::path TemplatesFolder() const override { return {}; }
};
