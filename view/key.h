#pragma once

namespace view {

// The keys the board answers: the arrows move the keyboard cursor, play plays where it stands,
// and summary has the whole board told in words.
enum class Key { kLeft, kRight, kUp, kDown, kPlay, kSummary };

}  // namespace view
