// The web edition's entry points, called from the page's scripts (web/page/): the same rules,
// board drawing and input handling as the desktop, through view/input.h, with the page
// doing what the game window does there. Every function of the extern "C" block below is
// exported, and only those:
//
//   veltor_start(scale)        the game window's creation and first paint; 1 if it could be made
//   veltor_rescale(scale)      the board drawn anew for another scale, the game kept; 1 if made
//   veltor_fitting_scale(w, h, ratio)  the largest scale whose board fits w x h CSS pixels
//   veltor_board_pixels()      the board's size in board pixels, for the pointer's arithmetic
//   veltor_width/height()      the board's size in device pixels at the scale it is shown
//   veltor_rgba()              what was drawn since the last call, as RGBA bytes, row by row, one
//                              per board pixel
//   veltor_changed(i)          the box of board pixels (0 x, 1 y, 2 width, 3 height) of those
//   veltor_mark()              the keyboard cursor's mark as RGBA bytes, or null when hidden
//   veltor_mark_box(i)         the device box (0 x, 1 y, 2 width, 3 height) of those bytes
//   veltor_new_game()          File > New Game
//   veltor_move(x, y)          pointer movement at a board pixel
//   veltor_press(x, y)         a press at a board pixel; 1 when the computer has won with it
//   veltor_text()              a buffer for a text from the page, of veltor_text_room() bytes
//   veltor_board_key()         1 if the key named in the text (a DOM key name) is the board's
//   veltor_key_down(repeat)    that key pressed (repeat 1 for a held key's repeat); 1 when the
//                              computer has won with it
//   veltor_key_up()            that key let go
//   veltor_board_left()        the board lost the focus
//   veltor_cursor_shown()      1 while the keyboard cursor is shown
//   veltor_position_at(x, y)   the position under a board pixel, 0 for none (a touch's target)
//   veltor_announcement()      what a screen reader is to hear now, once, for the live region;
//                              empty when nothing
//   veltor_save()              the game as a line of text, for the page's storage
//   veltor_restore()           the game put back from the line in the text; 1 if it was one
//   veltor_owner(n)            the owner code of position n, for the page's tests; 0 out of range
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
#include <vector>

#include "game/tables.h"
#include "view/board_geometry.h"
#include "view/device_target.h"
#include "view/hit_test.h"
#include "view/input.h"
#include "view/keyboard.h"
#include "view/pixel_buffer.h"
#include "view/raster_canvas.h"

namespace {

constexpr int kMaxScale = 16;
constexpr std::size_t kTextRoom = 128;  // a DOM key name or a saved game, with room to spare

view::PixelBuffer pixels;
std::unique_ptr<view::RasterCanvas> canvas;
std::vector<std::uint8_t> rgba;  // the last changed box, in the byte order of the page's canvas
std::array<int, 4> changed{};    // device box x, y, width, height of the last veltor_rgba
std::array<char, kTextRoom> text{};
std::string words;
std::string saved;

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

int Won(view::PressOutcome outcome) {
    return outcome == view::PressOutcome::kComputerWins ? 1 : 0;
}

int shownScale = 1;  // the scale the page shows the board at

bool ShowAt(double asked) {
    const std::optional<int> scale = WholeNumber(asked, 1, kMaxScale);
    if (scale) {
        shownScale = *scale;
    }
    return scale.has_value();
}

// The old surface goes before the new one is made, so that the two are never held at once.
void MakeSurface() {
    canvas.reset();
    pixels = {};
    pixels = view::RasterCanvas::MakeSurface(view::kBoardPixels, view::kBoardPixels, 1);
    canvas = std::make_unique<view::RasterCanvas>(pixels, view::kBoardPixels, view::kBoardPixels,
                                                  view::kTeal);
    view::PaintBoard(*canvas);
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

}  // namespace

extern "C" {

// The page is opened: the game window's creation, then the first paint.
EMSCRIPTEN_KEEPALIVE int veltor_start(double scale) {
    canvas.reset();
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
    if (!canvas || !ShowAt(scale)) {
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

// Only what was drawn since the last call is converted, into a buffer of that box's size.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* veltor_rgba() {
    changed = {};
    if (!canvas) {
        return nullptr;
    }
    changed = ScaledBox(canvas->TakeDrawnArea(), 1);
    const auto [x1, y1, w, h] = changed;
    rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    std::uint8_t* out = rgba.data();
    for (int y = y1; y < y1 + h; ++y) {
        const std::uint32_t* row = pixels.Row(y);
        for (int x = x1; x < x1 + w; ++x) {
            const std::uint32_t p = row[x];
            *out++ = static_cast<std::uint8_t>(p >> 16);
            *out++ = static_cast<std::uint8_t>(p >> 8);
            *out++ = static_cast<std::uint8_t>(p);
            *out++ = 0xff;
        }
    }
    return rgba.data();
}

// The box of board pixels (0 x, 1 y, 2 width, 3 height) that the last veltor_rgba converted.
EMSCRIPTEN_KEEPALIVE int veltor_changed(double i) {
    const std::optional<int> index = WholeNumber(i, 0, 3);
    return index ? changed[static_cast<std::size_t>(*index)] : 0;
}

// The mark for the layer over the board, drawn anew at each call.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* veltor_mark() {
    const std::optional<view::BoardBox> shown = view::ShownCursorMark();
    if (!canvas || !shown) {
        return nullptr;
    }
    mark.Draw(*shown);
    return mark.Bytes();
}

EMSCRIPTEN_KEEPALIVE int veltor_mark_box(double i) {
    const std::optional<int> index = WholeNumber(i, 0, 3);
    return index ? mark.Box()[static_cast<std::size_t>(*index)] : 0;
}

EMSCRIPTEN_KEEPALIVE void veltor_new_game() {
    if (canvas) {
        view::NewGame(*canvas);
    }
}

EMSCRIPTEN_KEEPALIVE void veltor_move(double x, double y) {
    const std::optional<int> px = Pixel(x);
    const std::optional<int> py = Pixel(y);
    if (canvas && px && py) {
        view::MovePointer(*canvas, *px, *py);
    }
}

EMSCRIPTEN_KEEPALIVE int veltor_press(double x, double y) {
    const std::optional<int> px = Pixel(x);
    const std::optional<int> py = Pixel(y);
    return canvas && px && py ? Won(view::PressPointer(*canvas, *px, *py)) : 0;
}

EMSCRIPTEN_KEEPALIVE char* veltor_text() {
    return text.data();
}

EMSCRIPTEN_KEEPALIVE int veltor_text_room() {
    return static_cast<int>(text.size());
}

EMSCRIPTEN_KEEPALIVE int veltor_board_key() {
    return BoardKey(Text()) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int veltor_key_down(double repeat) {
    const std::optional<view::Key> key = BoardKey(Text());
    const std::optional<int> repeated = WholeNumber(repeat, 0, 1);
    return canvas && key && repeated ? Won(view::PressKey(*canvas, *key, *repeated == 1)) : 0;
}

EMSCRIPTEN_KEEPALIVE void veltor_key_up() {
    if (const std::optional<view::Key> key = BoardKey(Text())) {
        view::ReleaseKey(*key);
    }
}

EMSCRIPTEN_KEEPALIVE void veltor_board_left() {
    view::BoardLostFocus();
}

EMSCRIPTEN_KEEPALIVE int veltor_position_at(double x, double y) {
    const std::optional<int> px = Pixel(x);
    const std::optional<int> py = Pixel(y);
    return px && py ? view::PositionAt(*px, *py) : 0;
}

EMSCRIPTEN_KEEPALIVE int veltor_cursor_shown() {
    return view::ShownCursorMark() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* veltor_announcement() {
    words = view::TakeAnnouncement();
    return words.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* veltor_save() {
    saved = view::SaveGame();
    return saved.c_str();
}

EMSCRIPTEN_KEEPALIVE int veltor_restore() {
    return canvas && view::RestoreGame(*canvas, Text()) ? 1 : 0;
}

// The owner code of position n, 1..41, for the page's tests.
EMSCRIPTEN_KEEPALIVE int veltor_owner(double number) {
    const std::optional<int> n = WholeNumber(number, 1, game::kPositionCount);
    return n ? game::PositionOwner[*n] : 0;
}

}  // extern "C"
