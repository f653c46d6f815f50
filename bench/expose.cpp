// Work for the instruction counts that scripts/bench takes with callgrind, on Qt's offscreen
// platform at the scale QT_SCALE_FACTOR sets: a full exposure of the game window (the board
// repainted from the tables and shown), or a hover step with the repaint of what it drew.
// Only the functions named Measured... are counted.
//
// usage: veltor_expose expose|hover ROUNDS
#include <QApplication>
#include <QExposeEvent>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/Veltor.h"

namespace {

void Expose(TVeltor& window) {
    QExposeEvent expose(QRegion(QRect(QPoint(0, 0), window.size())));
    QCoreApplication::sendEvent(window.windowHandle(), &expose);
    QCoreApplication::processEvents();
}

// Between two free positions, so each step wipes one preview and draws the other.
void Hover(TVeltor& window, int step) {
    const bool odd = step % 2 != 0;
    window.PaintBox1MouseMove(Qt::NoButton, Qt::NoModifier, odd ? 150 : 120, odd ? 90 : 120);
    QCoreApplication::processEvents();
}

[[gnu::noinline]] void MeasuredExposes(TVeltor& window, int rounds) {
    for (int i = 0; i < rounds; ++i) {
        Expose(window);
    }
}

[[gnu::noinline]] void MeasuredHovers(TVeltor& window, int rounds) {
    for (int i = 0; i < rounds; ++i) {
        Hover(window, i);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "expose") != 0 && std::strcmp(argv[1], "hover") != 0)) {
        std::fprintf(stderr, "usage: veltor_expose expose|hover ROUNDS\n");
        return 2;
    }
    const int rounds = std::atoi(argv[2]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TVeltor window;
    window.show();
    QCoreApplication::processEvents();
    // One step before counting, so that what is made once (the surface) is not counted.
    if (std::strcmp(argv[1], "expose") == 0) {
        Expose(window);
        MeasuredExposes(window, rounds);
    } else {
        Hover(window, 1);
        MeasuredHovers(window, rounds);
    }
    return 0;
}
