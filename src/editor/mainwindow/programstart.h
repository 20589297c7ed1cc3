// What the program sets up before its main window: names, title, icon and Qt's German texts.
#pragma once

// Organisation "Harlowe Software", application and title "Pavonet", the program's icon, and Qt's
// own German translation when it is installed. Needs the QApplication.
void initApplication();
