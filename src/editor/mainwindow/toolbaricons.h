// The pictures of the main window's toolbar, drawn by the program itself (no image files needed).
#pragma once

#include <QIcon>

// The toolbar's pictures by their number: 0 "Beenden", 1 "Neu", 2 "Öffnen", 3 "Speichern",
// 4 "Quellcode erstellen", 5 "Version prüfen", 6 "Info", 7 "Speichern als", 8 "Menü öffnen",
// 9 "Speichern" while disabled. Picture 3 carries picture 9 as its disabled form.
enum class ToolbarPicture {
    Exit,
    New,
    Open,
    Save,
    Generate,
    VersionCheck,
    Info,
    SaveAs,
    ShowMenu,
    SaveDisabled
};

QIcon toolbarIcon(ToolbarPicture picture);

// The program's own icon (the window icon).
QIcon programIcon();
