// The game kept as text: "veltor 1", the 41 owner codes, the hover state, whether the cursor
// is shown and the column Up and Down keep (plus one, 0 for none), each field of a fixed width, so
// that the text has one length whatever the game (the pointer's pixel is signed: a pointer held
// down and dragged reaches past the board's edges, where the hit test still finds the corner
// positions):
//   veltor 1 10000...000 c r +xxxx +yyyy s k
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/lattice.h"
#include "game/tables.h"
#include "game/turn.h"
#include "view/hit_test.h"
#include "view/hover.h"
#include "view/input.h"
#include "view/keyboard.h"
#include "view/news.h"

namespace view {

namespace {

constexpr std::string_view kHeader = "veltor 1 ";

struct Snapshot {
    game::OwnerTable owners{};
    int hoverCol = 0, hoverRow = 0, hoverX = 0, hoverY = 0;
    bool cursorShown = false;
    int cursorColumn = -1;
};

// Reads `width` decimal digits at `at`, moving past them; none when one is not a digit.
std::optional<int> Digits(std::string_view text, std::size_t& at, std::size_t width) {
    if (text.size() < at + width) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    at += width;
    return value;
}

bool Skip(std::string_view text, std::size_t& at, char c) {
    if (at < text.size() && text[at] == c) {
        ++at;
        return true;
    }
    return false;
}

// A sign and four digits.
std::optional<int> SignedDigits(std::string_view text, std::size_t& at) {
    const bool minus = Skip(text, at, '-');
    if (!minus && !Skip(text, at, '+')) {
        return std::nullopt;
    }
    const std::optional<int> value = Digits(text, at, 4);
    return value && minus ? std::optional(-*value) : value;
}

// The hover state names the last preview drawn, found again by the hit test at its pixel;
// the program's start names position 1 at pixel (0, 0).
bool HoverConsistent(const Snapshot& s) {
    const int n = PositionAt(s.hoverX, s.hoverY);
    if (n == 0) {
        return false;
    }
    const game::DecodedPosition d = game::DecodePosition(n);
    return d.row == s.hoverRow && d.column == s.hoverCol;
}

std::optional<Snapshot> Parse(std::string_view text) {
    if (text.substr(0, kHeader.size()) != kHeader) {
        return std::nullopt;
    }
    Snapshot s;
    std::size_t at = kHeader.size();
    for (int n = 1; n <= game::kPositionCount; ++n) {
        const std::optional<int> owner = Digits(text, at, 1);
        if (!owner || *owner > game::kHuman) {
            return std::nullopt;
        }
        s.owners[n] = *owner;
    }
    std::array<int, 6> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const bool pixel = i == 2 || i == 3;
        const std::optional<int> field = !Skip(text, at, ' ') ? std::nullopt
                                         : pixel              ? SignedDigits(text, at)
                                                              : Digits(text, at, 1);
        if (!field) {
            return std::nullopt;
        }
        fields[i] = *field;
    }
    if (at != text.size() || fields[4] > 1) {
        return std::nullopt;
    }
    s.hoverCol = fields[0];
    s.hoverRow = fields[1];
    s.hoverX = fields[2];
    s.hoverY = fields[3];
    s.cursorShown = fields[4] == 1;
    s.cursorColumn = fields[5] - 1;
    if (!HoverConsistent(s)) {
        return std::nullopt;
    }
    return s;
}

// The hit test finds a position only within a few cells of the board, so a hover pixel always
// has four digits or fewer.
void AppendPixel(std::string& out, int v) {
    out += v < 0 ? " -" : " +";
    const int magnitude = v < 0 ? -v : v;
    for (int unit = 1000; unit > 0; unit /= 10) {
        out += static_cast<char>('0' + magnitude / unit % 10);
    }
}

}  // namespace

std::string SaveGame() {
    std::string out(kHeader);
    for (int n = 1; n <= game::kPositionCount; ++n) {
        out += static_cast<char>('0' + game::PositionOwner[n]);
    }
    out += ' ';
    out += static_cast<char>('0' + HoverCol);
    out += ' ';
    out += static_cast<char>('0' + HoverRow);
    AppendPixel(out, HoverX);
    AppendPixel(out, HoverY);
    out += CursorShown ? " 1 " : " 0 ";
    out += static_cast<char>('0' + CursorColumn + 1);
    return out;
}

bool RestoreGame(Canvas& canvas, std::string_view saved) {
    // The board is game/'s to check: one that no play reaches is refused there.
    const std::optional<Snapshot> s = Parse(saved);
    if (!s || !game::RestoreBoard(s->owners)) {
        return false;
    }
    HoverCol = s->hoverCol;
    HoverRow = s->hoverRow;
    HoverX = s->hoverX;
    HoverY = s->hoverY;
    CursorShown = s->cursorShown;
    CursorColumn = s->cursorColumn;
    TellCellNext();
    PaintBoard(canvas);
    return true;
}

}  // namespace view
