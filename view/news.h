#pragma once

namespace view {

// For the middle's own files: what is told next is the focused cell, as after a reload,
// whatever news came before.
void TellCellNext();

}  // namespace view
