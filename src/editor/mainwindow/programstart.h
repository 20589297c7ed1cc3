// What the program sets up before its main window: names, title, icon and the German texts.
#pragma once

// Organisation "Harlowe Software", application and title "Pavonet", the program's icon, and at
// the first call the German texts (useLanguage). Needs the QApplication.
void initApplication();
