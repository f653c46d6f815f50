// The web edition's entry points, called from the page's scripts (web/page/): the same rules,
// board drawing and input handling as the desktop, through view/input.h, with the page
// doing what the game window does there. Every function of the extern "C" block below is
// exported, and only those:
//
//   veltor_start(scale)        the game window's creation and first paint; 1 if it could be made
//   veltor_rescale(scale)      the board drawn anew for another scale, the game kept; 1 if made
//   veltor_fitting_scale(w, h, ratio)  the largest scale whose board fits w x h CSS pixels
//   veltor_board_pixels()      the board's size in board pixels
//   veltor_width/height()      the board's size in device pixels at the scale it is shown
//   veltor_texts()             the texts the page shows, "name<TAB>text" a line (view/texts.h)
//   veltor_text()              a buffer for a text from the page, of veltor_text_room() bytes
//   veltor_catalog(bytes)      a buffer for the catalog of the player's language, of that many
//                              bytes, as text (view/translations.h); null if none can be had
//   veltor_use_catalog()       the texts, the page's and the words, from the catalog written
//                              there; 1 if it held any
//   veltor_position_at(x, y)   the position under a board pixel, 0 for none (a touch's target)
//   veltor_cursor_shown()      1 while the keyboard cursor is shown
//   veltor_cell()              what the board's arrival tells, for its description
//   veltor_about_key()         what the key named in the text does in About: 0 nothing, 1 it
//                              presses the focused button, 2 it is the controls'
//   veltor_save()              the game as a line of text, for the page's storage
//   veltor_owner(n)            the owner code of position n, for the page's tests; 0 out of range
//
// and the inputs, each of which answers with the record below:
//
//   veltor_shown()             nothing new: what was drawn since the last answer (a new scale)
//   veltor_new_game()          File > New Game
//   veltor_move(x, y)          pointer movement at a board pixel
//   veltor_press(x, y, b)      a press at a board pixel with DOM button b
//   veltor_tap(x, y)           a finger lifted at a board pixel: a movement there, then a press
//   veltor_key_down(r, s, c, a, m, g)  the key named in the text (a DOM key name) pressed, r 1 for
//                              a held key's repeat, then the DOM's flags for Shift, Control,
//                              Alt, Meta and AltGraph, each 0 or 1
//   veltor_restore()           the game put back from the line in the text
//
// and, answering nothing, veltor_key_up() (the key named in the text let go) and
// veltor_board_left() (the board lost the focus).
//
// The answer, 32-bit integers: [0] the outcome (-1 the key is not the board's, 0 nothing
// played, 1 played, 2 the computer has won with it; for a restore 1 if the line was a game),
// [1..4] the box of board pixels drawn since the last answer (x, y, width, height) and [5]
// the address of those pixels as RGBA bytes, row by row; [6] the address of the keyboard
// cursor's mark as RGBA bytes, 0 while it is hidden, and [7..10] its device box; [11] the
// address of what a screen reader is to hear now, once, empty when nothing. So an input is
// one call, whatever it draws and says.
//
// A scale is the whole number of device pixels per board pixel, 1 to kMaxScale. The board is
// drawn and held once, one pixel per board pixel, whatever the scale: the page enlarges it
// onto the screen's pixels, each board pixel a block of scale x scale, so memory does not
// grow with the screen. Every number is checked: one out of range, not whole or not finite is
// ignored. Nothing plays before a start has succeeded.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/tables.h"
#include "view/board_geometry.h"
#include "view/board_surface.h"
#include "view/device_target.h"
#include "view/hit_test.h"
#include "view/input.h"
#include "view/keyboard.h"
#include "view/raster_canvas.h"
#include "view/texts.h"
#include "view/translations.h"
#include "view/words.h"

namespace {

constexpr int kMaxScale = 16;
constexpr std::size_t kTextRoom = 128;  // a DOM key name or a saved game, with room to spare

view::BoardSurface board;
std::vector<std::uint8_t> rgba;  // the last changed box, in the byte order of the page's canvas
std::array<char, kTextRoom> text{};
std::string words;
std::string saved;
std::string texts;
std::string cell;
std::string catalogText;
std::optional<view::CatalogText> catalog;

// The script's numbers arrive as doubles, so that nothing is converted before it is checked:
// a whole number in lo..hi, or none.
std::optional<int> WholeNumber(double v, int lo, int hi) {
    if (!(v >= lo && v <= hi) || std::floor(v) != v) {
        return std::nullopt;
    }
    return static_cast<int>(v);
}

// A board pixel from a page coordinate, as the desktop takes a pointer's; none for one that
// is not finite.
std::optional<int> Pixel(double v) {
    if (!std::isfinite(v)) {
        return std::nullopt;
    }
    return view::BoardPixel(v);
}

// The text the page wrote, up to its end or the buffer's.
std::string_view Text() {
    return {text.data(), strnlen(text.data(), text.size())};
}

// The board's key for a DOM key name; none for the keys the board does not use.
std::optional<view::Key> BoardKey(std::string_view name) {
    if (name == "ArrowLeft") {
        return view::Key::kLeft;
    }
    if (name == "ArrowRight") {
        return view::Key::kRight;
    }
    if (name == "ArrowUp") {
        return view::Key::kUp;
    }
    if (name == "ArrowDown") {
        return view::Key::kDown;
    }
    if (name == "Enter" || name == " ") {
        return view::Key::kPlay;
    }
    if (name == "s" || name == "S") {
        return view::Key::kSummary;
    }
    return std::nullopt;
}

int OutcomeCode(view::PressOutcome outcome) {
    switch (outcome) {
        case view::PressOutcome::kIgnored:
            return 0;
        case view::PressOutcome::kPlayed:
            return 1;
        case view::PressOutcome::kComputerWins:
            return 2;
    }
    return 0;
}

constexpr int kPassedOn = -1;

view::Button DomButton(double button) {
    const std::optional<int> b = WholeNumber(button, 0, 2);
    return !b        ? view::Button::kOther
           : *b == 0 ? view::Button::kLeft
           : *b == 1 ? view::Button::kMiddle
                     : view::Button::kRight;
}

int shownScale = 1;  // the scale the page shows the board at

bool ShowAt(double asked) {
    const std::optional<int> scale = WholeNumber(asked, 1, kMaxScale);
    if (scale) {
        shownScale = *scale;
    }
    return scale.has_value();
}

void MakeSurface() {
    board.Make(1);
    view::PaintBoard(board.Canvas());
}

// A box of board pixels as x, y, width and height at `ratio` pixels per board pixel.
std::array<int, 4> ScaledBox(view::BoardBox box, double ratio) {
    const int x1 = view::RasterCanvas::DeviceExtent(box.x1, ratio);
    const int y1 = view::RasterCanvas::DeviceExtent(box.y1, ratio);
    const int x2 = box.IsEmpty() ? x1 : view::RasterCanvas::DeviceExtent(box.x2, ratio);
    const int y2 = box.IsEmpty() ? y1 : view::RasterCanvas::DeviceExtent(box.y2, ratio);
    return {x1, y1, x2 - x1, y2 - y1};
}

// The cursor's mark as RGBA bytes of its own box, clear where the board shows through.
class MarkImage final : public view::DeviceTarget {
  public:
    void Draw(view::BoardBox mark) {
        box_ = ScaledBox(mark, shownScale);
        bytes_.assign(static_cast<std::size_t>(box_[2]) * static_cast<std::size_t>(box_[3]) * 4, 0);
        view::DrawCursorMark(*this, mark);
    }
    const std::uint8_t* Bytes() const { return bytes_.data(); }
    const std::array<int, 4>& Box() const { return box_; }

    double DevicePixelRatio() const override { return shownScale; }
    void FillDevice(int left, int top, int right, int bottom, std::uint32_t colour) override {
        for (int y = std::max(top, box_[1]); y < std::min(bottom, box_[1] + box_[3]); ++y) {
            for (int x = std::max(left, box_[0]); x < std::min(right, box_[0] + box_[2]); ++x) {
                std::uint8_t* out = bytes_.data() + (static_cast<std::size_t>(y - box_[1]) *
                                                         static_cast<std::size_t>(box_[2]) +
                                                     static_cast<std::size_t>(x - box_[0])) *
                                                        4;
                out[0] = static_cast<std::uint8_t>(colour >> 16);
                out[1] = static_cast<std::uint8_t>(colour >> 8);
                out[2] = static_cast<std::uint8_t>(colour);
                out[3] = 0xff;
            }
        }
    }

  private:
    std::array<int, 4> box_{};
    std::vector<std::uint8_t> bytes_;
};

MarkImage mark;

// What an input answers with, laid out as the page reads it (see the top of this file).
struct Answer {
    std::int32_t outcome;
    std::array<std::int32_t, 4> changed;
    std::int32_t rgba;
    std::int32_t mark;
    std::array<std::int32_t, 4> markBox;
    std::int32_t words;
};
static_assert(sizeof(Answer) == 12 * sizeof(std::int32_t));
Answer answer{};

std::int32_t Address(const void* p) {
    return static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(p));
}

// Only what was drawn since the last answer is converted, into a buffer of that box's size.
void TakeDrawing() {
    const std::array<int, 4> box = ScaledBox(board.Canvas().TakeDrawnArea(), 1);
    const auto [x1, y1, w, h] = box;
    rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    std::uint8_t* out = rgba.data();
    for (int y = y1; y < y1 + h; ++y) {
        const std::uint32_t* row = board.Pixels().Row(y);
        for (int x = x1; x < x1 + w; ++x) {
            const std::uint32_t p = row[x];
            *out++ = static_cast<std::uint8_t>(p >> 16);
            *out++ = static_cast<std::uint8_t>(p >> 8);
            *out++ = static_cast<std::uint8_t>(p);
            *out++ = 0xff;
        }
    }
    answer.changed = {x1, y1, w, h};
    answer.rgba = Address(rgba.data());
}

// The mark for the layer over the board, drawn anew at each answer.
void TakeMark() {
    const std::optional<view::BoardBox> shown = view::ShownCursorMark();
    answer.mark = 0;
    answer.markBox = {};
    if (shown) {
        mark.Draw(*shown);
        answer.mark = Address(mark.Bytes());
        const std::array<int, 4>& box = mark.Box();
        answer.markBox = {box[0], box[1], box[2], box[3]};
    }
}

// A key the board does not take has nothing drawn and nothing told: those wait for the next
// answer.
const Answer* Answered(int outcome) {
    answer = {};
    answer.outcome = outcome;
    words.clear();
    if (board.IsMade() && outcome != kPassedOn) {
        TakeDrawing();
        TakeMark();
        words = view::TakeAnnouncement();
    }
    answer.words = Address(words.c_str());
    return &answer;
}

std::optional<view::Key> TextKey() {
    return BoardKey(Text());
}

}  // namespace

extern "C" {

// The page is opened: the game window's creation, then the first paint.
EMSCRIPTEN_KEEPALIVE int veltor_start(double scale) {
    board = {};
    view::StartGame();
    if (!ShowAt(scale)) {
        return 0;
    }
    MakeSurface();
    return 1;
}

// The screen's scale or the room for the board changed: a new surface, given the full repaint,
// as the desktop gives one at a new scale.
EMSCRIPTEN_KEEPALIVE int veltor_rescale(double scale) {
    if (!board.IsMade() || !ShowAt(scale)) {
        return 0;
    }
    MakeSurface();
    return 1;
}

// The largest scale at which the board fits `across` x `down` CSS pixels at `ratio` device
// pixels per CSS pixel; 1 when none fits, or for numbers that are no sizes.
EMSCRIPTEN_KEEPALIVE int veltor_fitting_scale(double across, double down, double ratio) {
    const double fits = std::floor(std::min(across, down) * ratio / view::kBoardPixels);
    return fits >= 1 ? static_cast<int>(std::min<double>(fits, kMaxScale)) : 1;
}

EMSCRIPTEN_KEEPALIVE int veltor_board_pixels() {
    return view::kBoardPixels;
}

EMSCRIPTEN_KEEPALIVE int veltor_width() {
    return view::kBoardPixels * shownScale;
}

EMSCRIPTEN_KEEPALIVE int veltor_height() {
    return view::kBoardPixels * shownScale;
}

EMSCRIPTEN_KEEPALIVE const char* veltor_texts() {
    texts = view::PageTexts();
    return texts.c_str();
}

EMSCRIPTEN_KEEPALIVE char* veltor_catalog(int bytes) {
    if (bytes < 1 || bytes > (1 << 20)) {
        return nullptr;
    }
    catalogText.assign(static_cast<std::size_t>(bytes), '\0');
    return catalogText.data();
}

EMSCRIPTEN_KEEPALIVE int veltor_use_catalog() {
    catalogText.resize(std::strlen(catalogText.c_str()));
    const bool any = !catalogText.empty();
    catalog.emplace(std::move(catalogText));
    view::UseTranslations(any ? &*catalog : nullptr);
    return any ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE char* veltor_text() {
    return text.data();
}

EMSCRIPTEN_KEEPALIVE int veltor_text_room() {
    return static_cast<int>(text.size());
}

EMSCRIPTEN_KEEPALIVE int veltor_position_at(double x, double y) {
    const std::optional<int> px = Pixel(x);
    const std::optional<int> py = Pixel(y);
    return px && py ? view::PositionAt(*px, *py) : 0;
}

EMSCRIPTEN_KEEPALIVE int veltor_cursor_shown() {
    return view::ShownCursorMark() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int veltor_about_key() {
    const std::string_view name = Text();
    const view::DialogKey key = name == "Escape"  ? view::DialogKey::kEscape
                                : name == "Enter" ? view::DialogKey::kEnter
                                                  : view::DialogKey::kOther;
    switch (view::AboutAnswers(key)) {
        case view::DialogAnswer::kNothing:
            return 0;
        case view::DialogAnswer::kPressFocused:
            return 1;
        case view::DialogAnswer::kControls:
            return 2;
    }
    return 2;
}

// What the board's arrival tells, for its description while it has no focus: what waited
// to be told, or the focused cell's words. Taken, as the desktop's arrival takes it, so that
// the next key does not tell it again.
EMSCRIPTEN_KEEPALIVE const char* veltor_cell() {
    cell = view::TakeAnnouncement();
    if (cell.empty()) {
        cell = view::DescribeCursor();
    }
    return cell.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* veltor_save() {
    saved = view::SaveGame();
    return saved.c_str();
}

// The owner code of position n, 1..41, for the page's tests.
EMSCRIPTEN_KEEPALIVE int veltor_owner(double number) {
    const std::optional<int> n = WholeNumber(number, 1, game::kPositionCount);
    return n ? game::PositionOwner[*n] : 0;
}

EMSCRIPTEN_KEEPALIVE const Answer* veltor_shown() {
    return Answered(0);
}

EMSCRIPTEN_KEEPALIVE const Answer* veltor_new_game() {
    if (board.IsMade()) {
        view::NewGame(board.Canvas());
    }
    return Answered(0);
}

EMSCRIPTEN_KEEPALIVE const Answer* veltor_move(double x, double y) {
    const std::optional<int> px = Pixel(x);
    const std::optional<int> py = Pixel(y);
    if (board.IsMade() && px && py) {
        view::MovePointer(board.Canvas(), *px, *py);
    }
    return Answered(0);
}

EMSCRIPTEN_KEEPALIVE const Answer* veltor_press(double x, double y, double button) {
    const std::optional<int> px = Pixel(x);
    const std::optional<int> py = Pixel(y);
    const bool plays = board.IsMade() && px && py && view::ButtonPlays(DomButton(button));
    return Answered(plays ? OutcomeCode(view::PressPointer(board.Canvas(), *px, *py)) : 0);
}

// A tap: the pointer's movement there and a press of the left button, in one answer.
EMSCRIPTEN_KEEPALIVE const Answer* veltor_tap(double x, double y) {
    const std::optional<int> px = Pixel(x);
    const std::optional<int> py = Pixel(y);
    if (!board.IsMade() || !px || !py) {
        return Answered(0);
    }
    view::MovePointer(board.Canvas(), *px, *py);
    return Answered(OutcomeCode(view::PressPointer(board.Canvas(), *px, *py)));
}

// The modifiers arrive as the DOM's flags, each 0 or 1.
EMSCRIPTEN_KEEPALIVE const Answer* veltor_key_down(double repeat, double shift, double control,
                                                   double alt, double meta, double altGraph) {
    const std::optional<view::Key> key = TextKey();
    const std::optional<int> repeated = WholeNumber(repeat, 0, 1);
    unsigned held = 0;
    for (const auto& [flag, bit] : {std::pair{shift, view::kShift},
                                    {control, view::kControl},
                                    {alt, view::kAlt},
                                    {meta, view::kMeta},
                                    {altGraph, view::kAltGraph}}) {
        held |= WholeNumber(flag, 0, 1).value_or(1) == 1 ? static_cast<unsigned>(bit) : 0U;
    }
    if (!board.IsMade() || !repeated || !view::BoardTakesKey(key, held)) {
        return Answered(kPassedOn);
    }
    return Answered(OutcomeCode(view::PressKey(board.Canvas(), *key, *repeated == 1)));
}

EMSCRIPTEN_KEEPALIVE void veltor_key_up() {
    if (const std::optional<view::Key> key = TextKey()) {
        view::ReleaseKey(*key);
    }
}

EMSCRIPTEN_KEEPALIVE void veltor_board_left() {
    view::BoardLostFocus();
}

EMSCRIPTEN_KEEPALIVE const Answer* veltor_restore() {
    return Answered(board.IsMade() && view::RestoreGame(board.Canvas(), Text()) ? 1 : 0);
}

}  // extern "C"
