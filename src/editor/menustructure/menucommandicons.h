// The pictures of the command bar of the page "Menüstruktur", drawn by the program itself.
#pragma once

#include <QIcon>

enum class MenuCommandPicture { Add, SubMenu, Rename, Delete, ChooseFile };

QIcon menuCommandIcon(MenuCommandPicture picture);
