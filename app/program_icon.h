#pragma once

#include <QIcon>
#include <QImage>

// The program's icon: a red vertical bar with lime caps crossing a lime horizontal bar with
// red caps, on a transparent ground. Drawn on a 16 x 16 grid, at any multiple of it.
QImage ProgramIconImage(int size);
QIcon ProgramIcon();
