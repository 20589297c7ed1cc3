// The picture of "Menü prüfen", drawn like the toolbar's other pictures.
#pragma once

#include <QIcon>

// A menu page with a green tick, at the toolbar's sizes.
QIcon menuCheckIcon();
