#include "view/board_geometry.h"

namespace view {

int CellWidth = 0;
int CellHeight = 0;

}  // namespace view
