#include "game/lattice.h"

#include <cstdint>
#include <type_traits>

// The board's arithmetic is specified for 32-bit signed integers.
static_assert(std::is_same_v<int, std::int32_t>);

namespace game {

int CellWidth = 0;
int CellHeight = 0;

}  // namespace game
