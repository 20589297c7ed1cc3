// Writes the example menu with one template set, for the browser tests and the pictures in docs/:
//   pavonet_browser_demo <templates folder> <set name> <main file>
// Prints every message the engine shows on stderr and exits with 1 when there was one.
#include "demomenu.h"
#include "hwhtml.h"
#include "nativepath.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class StderrHost : public Host {
public:
    explicit StderrHost(std::filesystem::path templates)
        : m_templates(std::move(templates)) {}
    void ShowMessage(const std::string& text) override {
        std::fprintf(stderr, "%s\n", text.c_str());
        messages = true;
    }
    void OpenDocument(const std::filesystem::path&) override {}
    std::filesystem::path TemplatesFolder() const override { return m_templates; }
    bool messages = false;

private:
    std::filesystem::path m_templates;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <templates folder> <set name> <main file>\n", argv[0]);
        return 2;
    }
    StderrHost host(argv[1]);
    MenuTree tree;
    ThwHTML document(tree, host, [](bool) {});
    demomenu::Build(document);
    // Names on the command line are ASCII here; the settings hold Windows-1252.
    document.SetSetting(ThwHTML::kSettingTemplate, argv[2]);
    document.SetSetting(ThwHTML::kSettingFilename, argv[3]);
    document.ApplyTemplateVarList(argv[2]);
    document.Generate();
    return host.messages ? 1 : 0;
}
