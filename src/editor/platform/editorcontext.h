// What the main window hands to each of its pages.
#pragma once

#include <functional>

class DocumentHistory;
class QStatusBar;
class ThwHTML;
class UserDialogs;

struct EditorContext {
    ThwHTML& document;
    UserDialogs& dialogs;
    // The main window's MarkModified, for a change made without a history (see history below).
    std::function<void()> markModified;
    // Where the pages say why they refused something (may be null).
    QStatusBar* statusBar = nullptr;
    // Where every change of the document goes as one undo step (pushChange); null for a page shown
    // on its own, whose changes then happen without a history.
    DocumentHistory* history = nullptr;
};
