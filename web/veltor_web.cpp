// The web edition's entry points, called from the page's script (web/page.js): the same rules
// and the same board drawing as the desktop, with the page doing what the game window does
// there. Every function of the extern "C" block below is exported, and only those:
//
//   veltor_start(scale)      the game window's creation and first paint; 1 if it could be made
//   veltor_rescale(scale)    the board drawn anew at another scale, the game kept; 1 if made
//   veltor_width/height()    the board's size in device pixels
//   veltor_rgba()            what was drawn since the last call, as RGBA bytes, row by row
//   veltor_changed(i)        the device box (0 x, 1 y, 2 width, 3 height) of those bytes
//   veltor_new_game()        File > New Game
//   veltor_move(x, y)        pointer movement at a board pixel
//   veltor_press(x, y)       a press at a board pixel            -> an outcome
//   veltor_key(key)          a key                               -> an outcome
//   veltor_cursor_shown()    1 while the keyboard cursor is shown
//   veltor_position_at(x, y) the position under a board pixel, 0 for none (a touch's target)
//   veltor_description()     the cursor in words, for the page's live region
//   veltor_owner(n)          the owner code of position n, for the page's tests; 0 out of range
//
// A scale is the whole number of device pixels per board pixel, 1 to kMaxScale. Every number
// is checked: one out of range, not whole or not finite is ignored. The numbers
// the script passes and reads are view::Key's and view::PressOutcome's: key 0 left, 1 right,
// 2 up, 3 down, 4 play; outcome 0 nothing played, 1 played, 2 played and the computer has won.
// Nothing plays before a start has succeeded.
#include <emscripten/emscripten.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/tables.h"
#include "view/board_geometry.h"
#include "view/board_painting.h"
#include "view/hit_test.h"
#include "view/hover.h"
#include "view/input.h"
#include "view/keyboard.h"
#include "view/pixel_buffer.h"
#include "view/raster_canvas.h"

namespace {

constexpr int kMaxScale = 16;

view::PixelBuffer pixels;
std::unique_ptr<view::RasterCanvas> canvas;
std::vector<std::uint8_t> rgba;  // the last changed box, in the byte order of the page's canvas
std::array<int, 4> changed{};    // device box x, y, width, height of the last veltor_rgba
std::string description;

static_assert(static_cast<int>(view::Key::kPlay) == 4 &&
              static_cast<int>(view::PressOutcome::kComputerWins) == 2);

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

bool MakeSurface(double asked) {
    const std::optional<int> scale = WholeNumber(asked, 1, kMaxScale);
    if (!scale) {
        return false;
    }
    pixels = view::RasterCanvas::MakeSurface(view::kBoardPixels, view::kBoardPixels, *scale);
    canvas = std::make_unique<view::RasterCanvas>(pixels, view::kBoardPixels, view::kBoardPixels,
                                                  view::kTeal);
    view::PaintBox1Paint(*canvas);
    return true;
}

}  // namespace

extern "C" {

// The page is opened: the game window's creation, then the first paint.
EMSCRIPTEN_KEEPALIVE int veltor_start(double scale) {
    canvas.reset();
    view::UseGameCellSize();
    game::ResetGame();
    return MakeSurface(scale) ? 1 : 0;
}

// The screen's scale or the room for the board changed: a new surface, given the full repaint.
EMSCRIPTEN_KEEPALIVE int veltor_rescale(double scale) {
    return canvas && MakeSurface(scale) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int veltor_width() {
    return pixels.Width();
}

EMSCRIPTEN_KEEPALIVE int veltor_height() {
    return pixels.Height();
}

// Only what was drawn since the last call is converted, into a buffer of that box's size, so
// the board is held once however large it is.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* veltor_rgba() {
    changed = {};
    if (!canvas) {
        return nullptr;
    }
    const view::RasterCanvas::Area drawn = canvas->TakeDrawnArea();
    const double ratio = pixels.DevicePixelRatio();
    const int x1 = view::RasterCanvas::DeviceExtent(drawn.x1, ratio);
    const int y1 = view::RasterCanvas::DeviceExtent(drawn.y1, ratio);
    const int x2 = drawn.IsEmpty() ? x1 : view::RasterCanvas::DeviceExtent(drawn.x2, ratio);
    const int y2 = drawn.IsEmpty() ? y1 : view::RasterCanvas::DeviceExtent(drawn.y2, ratio);
    rgba.resize(static_cast<std::size_t>(x2 - x1) * static_cast<std::size_t>(y2 - y1) * 4);
    std::uint8_t* out = rgba.data();
    for (int y = y1; y < y2; ++y) {
        const std::uint32_t* row = pixels.Row(y);
        for (int x = x1; x < x2; ++x) {
            const std::uint32_t p = row[x];
            *out++ = static_cast<std::uint8_t>(p >> 16);
            *out++ = static_cast<std::uint8_t>(p >> 8);
            *out++ = static_cast<std::uint8_t>(p);
            *out++ = 0xff;
        }
    }
    changed = {x1, y1, x2 - x1, y2 - y1};
    return rgba.data();
}

// The device box (0 x, 1 y, 2 width, 3 height) that the last veltor_rgba converted.
EMSCRIPTEN_KEEPALIVE int veltor_changed(double i) {
    const std::optional<int> index = WholeNumber(i, 0, 3);
    return index ? changed[static_cast<std::size_t>(*index)] : 0;
}

EMSCRIPTEN_KEEPALIVE void veltor_new_game() {
    if (canvas) {
        game::ResetGame();
        view::PaintBox1Paint(*canvas);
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
    if (!canvas || !px || !py) {
        return static_cast<int>(view::PressOutcome::kIgnored);
    }
    return static_cast<int>(view::PressPointer(*canvas, *px, *py));
}

// A key number out of range plays nothing.
EMSCRIPTEN_KEEPALIVE int veltor_key(double number) {
    const std::optional<int> key =
        WholeNumber(number, static_cast<int>(view::Key::kLeft), static_cast<int>(view::Key::kPlay));
    if (!canvas || !key) {
        return static_cast<int>(view::PressOutcome::kIgnored);
    }
    return static_cast<int>(view::PressKey(*canvas, static_cast<view::Key>(*key)));
}

EMSCRIPTEN_KEEPALIVE int veltor_position_at(double x, double y) {
    const std::optional<int> px = Pixel(x);
    const std::optional<int> py = Pixel(y);
    return px && py ? view::PositionAt(*px, *py) : 0;
}

EMSCRIPTEN_KEEPALIVE int veltor_cursor_shown() {
    return view::CursorShown ? 1 : 0;
}

// What the cursor stands on, in words, for the page's live region.
EMSCRIPTEN_KEEPALIVE const char* veltor_description() {
    description = view::DescribeCursor();
    return description.c_str();
}

// The owner code of position n, 1..41, for the page's tests.
EMSCRIPTEN_KEEPALIVE int veltor_owner(double number) {
    const std::optional<int> n = WholeNumber(number, 1, game::kPositionCount);
    return n ? game::PositionOwner[*n] : 0;
}

}  // extern "C"
