// The web edition's entry points, called from the page's script (web/page.js): the same rules
// and the same board drawing as the desktop, with the page doing what the game window does
// there. Every function of the extern "C" block below is exported, and only those:
//
//   veltor_start(ratio)      the game window's creation and first paint, at a device pixel ratio
//   veltor_width/height()    the board's size in device pixels
//   veltor_rgba()            the board's pixels as RGBA bytes, brought up to date where drawn
//   veltor_changed(i)        the device box (0 x, 1 y, 2 width, 3 height) veltor_rgba updated
//   veltor_new_game()        File > New Game
//   veltor_move(x, y)        pointer movement at a board pixel
//   veltor_press(x, y)       a press at a board pixel            -> an outcome
//   veltor_key(key)          a key                               -> an outcome
//   veltor_description()     the cursor in words, for the page's live region
//   veltor_owner(n)          the owner code of position n, for the page's tests
//
// The numbers the script passes and reads are view::Key's and view::PressOutcome's:
// key 0 left, 1 right, 2 up, 3 down, 4 play; outcome 0 nothing played, 1 played, 2 played
// and the computer has won.
#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/tables.h"
#include "view/board_geometry.h"
#include "view/board_painting.h"
#include "view/hover.h"
#include "view/input.h"
#include "view/keyboard.h"
#include "view/pixel_buffer.h"
#include "view/raster_canvas.h"

namespace {

view::PixelBuffer pixels;
std::unique_ptr<view::RasterCanvas> canvas;
std::vector<std::uint8_t> rgba;  // the pixels in the byte order of the page's canvas
std::array<int, 4> changed{};    // device box x, y, width, height of the last veltor_rgba
std::string description;

static_assert(static_cast<int>(view::Key::kPlay) == 4 &&
              static_cast<int>(view::PressOutcome::kComputerWins) == 2);

}  // namespace

extern "C" {

// The page is opened: the game window's creation, then the first paint.
EMSCRIPTEN_KEEPALIVE void veltor_start(double devicePixelRatio) {
    view::UseGameCellSize();
    game::ResetGame();
    pixels =
        view::RasterCanvas::MakeSurface(view::kBoardPixels, view::kBoardPixels, devicePixelRatio);
    canvas = std::make_unique<view::RasterCanvas>(pixels, view::kBoardPixels, view::kBoardPixels,
                                                  view::kTeal);
    view::PaintBox1Paint(*canvas);
}

EMSCRIPTEN_KEEPALIVE int veltor_width() {
    return pixels.Width();
}

EMSCRIPTEN_KEEPALIVE int veltor_height() {
    return pixels.Height();
}

// The board as red, green, blue and alpha bytes, row by row; only what was drawn since the
// last call is brought up to date, and veltor_changed tells which device box that was.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* veltor_rgba() {
    const std::size_t width = static_cast<std::size_t>(pixels.Width());
    rgba.resize(width * static_cast<std::size_t>(pixels.Height()) * 4);
    const view::RasterCanvas::Area drawn = canvas->TakeDrawnArea();
    const double ratio = pixels.DevicePixelRatio();
    const int x1 = view::RasterCanvas::DeviceExtent(drawn.x1, ratio);
    const int y1 = view::RasterCanvas::DeviceExtent(drawn.y1, ratio);
    const int x2 = drawn.IsEmpty() ? x1 : view::RasterCanvas::DeviceExtent(drawn.x2, ratio);
    const int y2 = drawn.IsEmpty() ? y1 : view::RasterCanvas::DeviceExtent(drawn.y2, ratio);
    for (int y = y1; y < y2; ++y) {
        const std::uint32_t* row = pixels.Row(y);
        std::uint8_t* out =
            rgba.data() + (static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x1)) * 4;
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

// The device box (0 x, 1 y, 2 width, 3 height) that the last veltor_rgba brought up to date.
EMSCRIPTEN_KEEPALIVE int veltor_changed(int i) {
    return changed[static_cast<std::size_t>(i)];
}

EMSCRIPTEN_KEEPALIVE void veltor_new_game() {
    game::ResetGame();
    view::PaintBox1Paint(*canvas);
}

EMSCRIPTEN_KEEPALIVE void veltor_move(int x, int y) {
    view::MovePointer(*canvas, x, y);
}

EMSCRIPTEN_KEEPALIVE int veltor_press(int x, int y) {
    return static_cast<int>(view::PressPointer(*canvas, x, y));
}

// A key number out of range plays nothing.
EMSCRIPTEN_KEEPALIVE int veltor_key(int key) {
    if (key < static_cast<int>(view::Key::kLeft) || key > static_cast<int>(view::Key::kPlay)) {
        return static_cast<int>(view::PressOutcome::kIgnored);
    }
    return static_cast<int>(view::PressKey(*canvas, static_cast<view::Key>(key)));
}

// What the cursor stands on, in words, for the page's live region.
EMSCRIPTEN_KEEPALIVE const char* veltor_description() {
    description = view::DescribeCursor();
    return description.c_str();
}

// The owner code of position n, 1..41, for the page's tests.
EMSCRIPTEN_KEEPALIVE int veltor_owner(int n) {
    return game::PositionOwner[n];
}

}  // extern "C"
