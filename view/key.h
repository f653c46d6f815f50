#pragma once

namespace view {

// The keys the board answers: the arrows move the keyboard cursor, play plays where it stands.
enum class Key { kLeft, kRight, kUp, kDown, kPlay };

}  // namespace view
