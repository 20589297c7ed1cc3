// A host for the fuzz targets: messages are only counted, no document is opened.
#pragma once

#include "host.h"

class FuzzHost : public Host {
public:
    void ShowMessage(const std::string&) override { ++messages; }
    void OpenDocument(const std::filesystem::path&) override {}
    std::filesystem::path TemplatesFolder() const override { return {}; }

    int messages = 0;
};
