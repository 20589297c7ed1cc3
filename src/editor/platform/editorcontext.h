// What the main window hands to each of its pages.
#pragma once

#include <functional>

class QStatusBar;
class ThwHTML;
class UserDialogs;

struct EditorContext {
    ThwHTML& document;
    UserDialogs& dialogs;
    // The main window's MarkModified: the editing handlers call it after every change.
    std::function<void()> markModified;
    // Where the pages say why they refused something (may be null).
    QStatusBar* statusBar = nullptr;
};
