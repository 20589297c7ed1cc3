// A document over a temporary templates folder and output folder, for the template set and
// generation tests.
#pragma once

#include "hwhtml.h"
#include "recordinghost.h"
#include "tempdir.h"
#include "textfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

class GenerationFixture : public testing::Test {
protected:
    GenerationFixture()
        : host(temp / "templates") {
        std::filesystem::create_directories(temp / "templates");
        std::filesystem::create_directories(temp / "out");
    }

    // Copies the fixture set tests/data/templates/<fixture> into the templates folder as name.
    std::filesystem::path copyFixtureSet(const std::string& fixture, const std::string& name) {
        const auto target = temp / "templates" / name;
        std::filesystem::copy(std::filesystem::path(PAVONET_TEST_DATA_DIR) / "templates" / fixture, target,
                              std::filesystem::copy_options::recursive);
        return target;
    }

    // A set made of the given files (name -> bytes).
    std::filesystem::path writeSet(const std::string& name, const std::map<std::string, std::string>& files) {
        const auto folder = temp / "templates" / name;
        std::filesystem::create_directories(folder);
        for (const auto& [file, bytes] : files) {
            temp.write(std::filesystem::path("templates") / name / file, bytes);
        }
        return folder;
    }

    MenuItem& addItem(MenuItem& parent, const std::string& caption, const std::string& link = {},
                      const std::string& target = {}) {
        MenuItem& item = tree.AddChild(parent, caption);
        document.AttachItemData(item);
        item.Data()->Link = link;
        item.Data()->Target = target;
        return item;
    }

    // The worked example: A, B (with B1 and B2), C, each linking to its lower-case name ".htm".
    void buildExampleTree() {
        MenuItem& root = tree.Root();
        addItem(root, "A", "a.htm");
        MenuItem& b = addItem(root, "B", "b.htm");
        addItem(b, "B1", "b1.htm");
        addItem(b, "B2", "b2.htm");
        addItem(root, "C", "c.htm");
    }

    // The worked example with C given a child C1, over the worked set: three files, menu.htm,
    // menu_child2.htm and menu_child3.htm.
    void useThreeFileExample() {
        copyFixtureSet("worked", "worked");
        buildExampleTree();
        addItem(*tree.Root().Child(2), "C1", "c1.htm");
        useSet("worked");
    }

    // Chooses the set and the main file out/<file>.
    void useSet(const std::string& name, const std::string& file = "menu.htm") {
        document.SetSetting(ThwHTML::kSettingTemplate, name);
        document.SetSetting(ThwHTML::kSettingFilename, (temp / "out" / file).string());
    }

    std::filesystem::path output(const std::string& name) const { return temp / "out" / name; }
    std::string readOutput(const std::string& name) const { return ReadFileBytes(output(name)); }

    // The names of the files in the output folder, sorted.
    std::vector<std::string> outputFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(temp / "out")) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::string crlf(const std::vector<std::string>& lines) {
        std::string bytes;
        for (const auto& line : lines) {
            bytes += line + "\r\n";
        }
        return bytes;
    }

    TempDir temp;
    RecordingHost host;
    MenuTree tree;
    ThwHTML document{tree, host, [](bool) {}};
};
