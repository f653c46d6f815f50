#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "view/board_box.h"
#include "view/canvas.h"
#include "view/key.h"
#include "view/words.h"

namespace view {

// The board's middle, the same for every front end: the game's start, the pointer, the keys,
// the keyboard cursor's mark, the words for a screen reader and the game kept across a
// reload. A front end turns its own events into these calls, puts on the screen what they
// drew, lays the mark over the board and tells the outcome.

// What a press or a key did.
enum class PressOutcome { kIgnored, kPlayed, kComputerWins };

// The game window is made: the lattice spacing, then a fresh game. Nothing is drawn; the
// board is drawn whole (PaintBoard) when it is first shown.
void StartGame();
// File > New Game: a fresh game, drawn whole at once.
void NewGame(Canvas& canvas);
// The full repaint, for an exposure or a new surface: the board from the game tables, so the
// pointer's preview is gone; while the keyboard cursor shows, its preview is drawn again.
void PaintBoard(Canvas& canvas);

// The pointer moved to, or was pressed at, board pixel (X, Y): the keyboard cursor hides,
// and the preview follows or the press plays. A press plays the free position there: the
// human takes it, the computer its partner, both links are drawn, and the computer's links
// are searched for a chain.
void MovePointer(Canvas& canvas, int X, int Y);
PressOutcome PressPointer(Canvas& canvas, int X, int Y);

// A key pressed while the board has the focus; `repeat` when it is a held key's repeat. A key
// is acted out as the pointer event that does the same at a crossing point. The first key
// only shows the cursor, on a free position: where it stands if that is free, else at
// StartPosition (a pointer move there). Then an arrow is a pointer move to the next free
// position that way (or, from a taken position with nothing free that way, to
// StartPosition), and play a press where the cursor is, if that is free. Up and Down keep the
// column they started from. The summary key draws nothing and has the board told.
// A held key acts once for its first press: a held arrow then steps on with each repeat, a
// held play key plays once, and the repeats of a key whose first press did not come to the
// board (it went to a menu or a dialog that has closed since) do nothing.
PressOutcome PressKey(Canvas& canvas, Key key, bool repeat);

// The mouse buttons as every front end tells them apart: the left, middle and right buttons
// play; any other (back, forward) does nothing.
enum class Button { kLeft, kMiddle, kRight, kOther };
bool ButtonPlays(Button button);

// The modifiers held with a key, as bits.
enum Modifier : unsigned { kShift = 1, kControl = 2, kAlt = 4, kMeta = 8, kAltGraph = 16 };
// Whether a key goes to the board: one of its keys, held with no modifier. A key held with a
// modifier is the menus' and the window system's.
bool BoardTakesKey(std::optional<Key> key, unsigned modifiers);

// What a key does in the About dialog beside what its controls do. It has no cancel button,
// so Escape does nothing; Enter presses the focused button, as Space does, without any button
// being the default.
enum class DialogKey { kEscape, kEnter, kOther };
enum class DialogAnswer { kNothing, kPressFocused, kControls };
DialogAnswer AboutAnswers(DialogKey key);
// A key was let go, or the board lost the focus: no key held now is the board's.
void ReleaseKey(Key key);
void BoardLostFocus();

// What a screen reader is to hear after the last input, once: the news of a play ("You played …;
// the computer answered at …."), of a new game or the game's start ("New game; the computer opened
// at …." and the focused cell), of an arrow that could not move, or the summary (the start's news
// is kept through the keys that have none of their own, for a screen reader that came on after the
// window showed); else the focused cell's words when the focus has moved to another cell; else
// nothing. The first key, which shows the cursor, has its cell told. A cell's words end with what
// to do next once the computer has won.
std::string TakeAnnouncement();
// What TakeAnnouncement last gave that was not empty.
const std::string& LastAnnouncement();
// The position whose cell has the focus: the cursor's while it shows, else the one the first
// key would show it on.
int FocusPosition();

// The box of the keyboard cursor's mark while the cursor is shown. The mark lies over the
// board, never in its pixels: DrawCursorMark (view/keyboard.h) draws it onto a layer.
std::optional<BoardBox> ShownCursorMark();

// The game as a short line of text of one length (the game tables, the hover state and
// whether the cursor is shown), for a front end to keep across a reload.
std::string SaveGame();
// Puts back a game that SaveGame gave and draws it whole. A text that is not such a line, or
// names a board no game reaches, is refused: false, and nothing changes.
bool RestoreGame(Canvas& canvas, std::string_view saved);

}  // namespace view
