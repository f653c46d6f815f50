// The web edition's entry points, called from the page's script: the same rules and the same
// board drawing as the desktop, with the page doing what the game window does there.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/tables.h"
#include "game/turn.h"
#include "view/board_geometry.h"
#include "view/board_painting.h"
#include "view/hit_test.h"
#include "view/hover.h"
#include "view/image_canvas.h"
#include "view/keyboard.h"
#include "view/pixel_buffer.h"
#include "view/press.h"

namespace {

view::PixelBuffer pixels;
std::unique_ptr<view::ImageCanvas> canvas;
std::vector<std::uint8_t> rgba;  // the pixels in the byte order of the page's canvas
std::string description;

void Describe(std::string text) {
    description = std::move(text);
}

void DescribeCursor() {
    Describe(view::DescribePosition(view::CursorPosition()));
}

int Press(int x, int y) {
    const view::PressOutcome outcome = view::PlayPressAt(*canvas, x, y);
    if (outcome == view::PressOutcome::kIgnored) {
        DescribeCursor();
        return 0;
    }
    const int human = view::PositionAt(x, y);
    Describe(view::DescribeMove(human, game::PartnerOf(human)));
    return outcome == view::PressOutcome::kComputerWins ? 2 : 1;
}

void Move(int x, int y) {
    view::PaintBox1MouseMove(*canvas, x, y);
    DescribeCursor();
}

}  // namespace

extern "C" {

// The page is opened: the game window's creation, then the first paint.
EMSCRIPTEN_KEEPALIVE void veltor_start(double devicePixelRatio) {
    view::CellWidth = view::kCellPixels;
    view::CellHeight = view::kCellPixels;
    game::ResetGame();
    pixels =
        view::ImageCanvas::MakeSurface(view::kBoardPixels, view::kBoardPixels, devicePixelRatio);
    canvas = std::make_unique<view::ImageCanvas>(pixels, view::kBoardPixels, view::kBoardPixels,
                                                 view::kTeal);
    view::PaintBox1Paint(*canvas);
    DescribeCursor();
}

EMSCRIPTEN_KEEPALIVE int veltor_width() {
    return pixels.Width();
}

EMSCRIPTEN_KEEPALIVE int veltor_height() {
    return pixels.Height();
}

// The board as red, green, blue and alpha bytes, row by row.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* veltor_rgba() {
    rgba.resize(static_cast<std::size_t>(pixels.Width()) *
                static_cast<std::size_t>(pixels.Height()) * 4);
    std::uint8_t* out = rgba.data();
    for (int y = 0; y < pixels.Height(); ++y) {
        const std::uint32_t* row = pixels.Row(y);
        for (int x = 0; x < pixels.Width(); ++x) {
            const std::uint32_t p = row[x];
            *out++ = static_cast<std::uint8_t>(p >> 16);
            *out++ = static_cast<std::uint8_t>(p >> 8);
            *out++ = static_cast<std::uint8_t>(p);
            *out++ = 0xff;
        }
    }
    return rgba.data();
}

// A request to paint the board: the full repaint from the tables.
EMSCRIPTEN_KEEPALIVE void veltor_repaint() {
    view::PaintBox1Paint(*canvas);
}

EMSCRIPTEN_KEEPALIVE void veltor_new_game() {
    game::ResetGame();
    view::PaintBox1Paint(*canvas);
    DescribeCursor();
}

EMSCRIPTEN_KEEPALIVE void veltor_move(int x, int y) {
    Move(x, y);
}

// 0: nothing played, 1: played, 2: played and the computer has won.
EMSCRIPTEN_KEEPALIVE int veltor_press(int x, int y) {
    return Press(x, y);
}

// key: 0 left, 1 right, 2 up, 3 down, 4 play. Returns as veltor_press.
EMSCRIPTEN_KEEPALIVE int veltor_key(int key) {
    const view::PointerStep step = view::StepForKey(static_cast<view::Key>(key));
    if (step.kind == view::PointerStep::Kind::kMove) {
        Move(step.x, step.y);
    } else if (step.kind == view::PointerStep::Kind::kPress) {
        return Press(step.x, step.y);
    }
    return 0;
}

EMSCRIPTEN_KEEPALIVE const char* veltor_description() {
    return description.c_str();
}

// The owner code of position n, 1..41, for the page's tests.
EMSCRIPTEN_KEEPALIVE int veltor_owner(int n) {
    return game::PositionOwner[n];
}

}  // extern "C"
