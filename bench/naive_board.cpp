/*
 * Paints the whole board from game::PositionOwner into the caller's image. The order matters:
 * links cover the grid, and the dots and crosses come last, over the link ends.
 */
#include "bench/naive_board.h"

#include <QPainter>

#include "game/lattice.h"
#include "game/tables.h"

namespace {

// One lattice step is 30 pixels: position 1's computer link, (1, 0) to (1, 2), becomes (30, 0) to
// (30, 60).
QLine SegmentLine(game::LatticeSegment s) {
    return {30 * s.from.x, 30 * s.from.y, 30 * s.to.x, 30 * s.to.y};
}

}  // namespace

void PaintNaiveBoard(QImage& surface) {
    QPainter painter(&surface);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(QColor(0, 128, 128));
    painter.setPen(QPen(Qt::black, 1));
    // The 1-pixel outline adds one to the width and height, so 299 covers pixels 0 to 299.
    painter.drawRect(0, 0, 299, 299);
    for (int i = 0; i <= 10; ++i) {
        painter.drawLine(0, 30 * i, 300, 30 * i);
        painter.drawLine(30 * i, 0, 30 * i, 300);
    }
    for (int n = 1; n <= game::kPositionCount; ++n) {
        if (game::PositionOwner[n] == game::kComputer) {
            // A flat cap ends the link at its end points; the default square cap would run past
            // them.
            painter.setPen(QPen(QColor(0, 255, 0), 3, Qt::SolidLine, Qt::FlatCap));
            const game::LatticeSegment s = game::ComputerLinkOf(n);
            painter.drawLine(SegmentLine(s));
            painter.setPen(QPen(Qt::black, 1));
            for (const game::LatticePoint p : {s.from, s.to}) {
                painter.drawLine(30 * p.x - 3, 30 * p.y - 3, 30 * p.x + 3, 30 * p.y + 3);
                painter.drawLine(30 * p.x + 3, 30 * p.y - 3, 30 * p.x - 3, 30 * p.y + 3);
            }
        } else if (game::PositionOwner[n] == game::kHuman) {
            painter.setPen(QPen(Qt::red, 3, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(SegmentLine(game::HumanLinkOf(n)));
        }
    }
    painter.setPen(QPen(Qt::black, 1));
    for (int i = 0; i <= 5; ++i) {
        for (int j = 0; j <= 4; ++j) {
            painter.drawEllipse(60 * i - 3, 60 * j + 27, 6, 6);
            painter.drawLine(60 * j + 27, 60 * i - 3, 60 * j + 33, 60 * i + 3);
            painter.drawLine(60 * j + 33, 60 * i - 3, 60 * j + 27, 60 * i + 3);
        }
    }
}
