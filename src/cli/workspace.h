// One document with its tree and its host, as a command works on it.
#pragma once

#include "hwhtml.h"
#include "menutree.h"
#include "stderrhost.h"

#include <filesystem>
#include <utility>

struct Workspace {
    explicit Workspace(std::filesystem::path templatesFolder = {})
        : host(std::move(templatesFolder))
        , document(tree, host, {}) {}

    StderrHost host;
    MenuTree tree;
    ThwHTML document;
};
