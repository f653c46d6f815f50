/*
 * Holds the lattice spacing, zero until UseGameCellSize sets both axes.
 */
#include "view/board_geometry.h"

namespace view {

int CellWidth = 0;
int CellHeight = 0;

void UseGameCellSize() {
    CellWidth = kCellPixels;
    CellHeight = kCellPixels;
}

}  // namespace view
