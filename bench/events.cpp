// The cost of each thing the game does in answer to an event, with the targets beside them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <array>
#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "app/Veltor.h"
#include "bench/naive_board.h"
#include "game/tables.h"
#include "game/turn.h"
#include "game/win.h"
#include "view/board_painting.h"
#include "view/hit_test.h"
#include "view/hover.h"
#include "view/raster_canvas.h"

namespace {

void FreshBoard() {
    game::ResetGame();
}

// Every position 1..41 taken, the computer's chain complete.
void WonBoard() {
    game::ResetGame();
    for (const int n :
         {2, 3, 4, 5, 10, 12, 13, 14, 15, 20, 22, 23, 24, 25, 30, 32, 33, 34, 35, 40}) {
        game::PlayMove(n);
    }
}

// The hardest board for the search: every link of the computer's but the five into the
// bottom edge, so all 25 crosses above it are entered through dense links and no chain ends
// the search early.
void WorstBoard() {
    game::ResetGame();
    // Rows with odd y get 5 links and rows with even y get 4, so the eight rows hold 36. Row 9
    // would add the five that complete chains to the bottom edge.
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 9; ++x) {
            if ((x + y) % 2 == 0) {
                game::ComputerLinks[y][x] = 1;
            }
        }
    }
}

void BM_PositionAt(benchmark::State& state) {
    view::UseGameCellSize();
    std::array<std::pair<int, int>, 1024> pixels{};
    // The fixed seed gives each run the same pixels. They are drawn before the loop, so the
    // generator's cost is not timed.
    std::mt19937 random(1);
    for (auto& p : pixels) {
        // Gives -20 to 319, so some points fall outside a 300-pixel board. The cast comes before
        // the subtraction, which in unsigned arithmetic would wrap round for values under 20.
        p = {static_cast<int>(random() % 340) - 20, static_cast<int>(random() % 340) - 20};
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const auto [x, y] = pixels[i++ % pixels.size()];
        benchmark::DoNotOptimize(view::PositionAt(x, y));
    }
}
BENCHMARK(BM_PositionAt)->Name("PositionAt");

// The board is a template argument, so one body serves three registered benchmarks. It is set up
// once, outside the timing, and every iteration searches it again.
template <void (*Board)()>
void BM_ComputerHasWon(benchmark::State& state) {
    Board();
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::ComputerHasWon());
    }
    // Read after the loop, so it is the count left by the last search.
    state.counters["entered"] = game::VisitedCount;
}
BENCHMARK(BM_ComputerHasWon<FreshBoard>)->Name("ComputerHasWon/fresh");
BENCHMARK(BM_ComputerHasWon<WonBoard>)->Name("ComputerHasWon/won");
BENCHMARK(BM_ComputerHasWon<WorstBoard>)->Name("ComputerHasWon/worst");

void BM_FullRepaint(benchmark::State& state) {
    WonBoard();
    const double ratio = static_cast<double>(state.range(0));
    view::PixelBuffer surface = view::RasterCanvas::MakeSurface(300, 300, ratio);
    // Surface and canvas are made once, so the loop times painting alone. The benchmark's argument
    // is the device pixel ratio.
    view::RasterCanvas canvas(surface, 300, 300, view::kTeal);
    for (auto _ : state) {
        view::PaintBox1Paint(canvas);
        // Makes the compiler treat the painted pixels as read, so that it cannot drop the writes.
        benchmark::ClobberMemory();
    }
}
// The library adds each Arg to the name, giving "PaintBox1Paint/1" and "PaintBox1Paint/2", the
// names that main looks up.
BENCHMARK(BM_FullRepaint)->Name("PaintBox1Paint")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The yardstick for BM_FullRepaint: the same position at the same size and ratios, so that main
// can divide one time by the other.
void BM_NaiveRepaint(benchmark::State& state) {
    WonBoard();
    const double ratio = static_cast<double>(state.range(0));
    QImage surface(view::RasterCanvas::DeviceExtent(300, ratio),
                   view::RasterCanvas::DeviceExtent(300, ratio), QImage::Format_RGB32);
    surface.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        PaintNaiveBoard(surface);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NaiveRepaint)->Name("NaiveRepaint")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Borrowed from main, which sets it before the benchmarks run and keeps the window alive until
// they have ended.
TVeltor* window = nullptr;

void BM_Press(benchmark::State& state) {
    for (auto _ : state) {
        window->PaintBox1MouseDown(Qt::LeftButton, Qt::NoModifier, 150, 90);
        // The reset after each press stays out of the timing; without it the next press would meet
        // the position this one left.
        state.PauseTiming();
        game::ResetGame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Press)->Name("PaintBox1MouseDown")->Unit(benchmark::kMicrosecond);

void BM_Hover(benchmark::State& state) {
    game::ResetGame();
    bool there = false;
    for (auto _ : state) {
        // Switches between two points, so that no call repeats the pixel of the one before.
        there = !there;
        window->PaintBox1MouseMove(Qt::NoButton, Qt::NoModifier, there ? 150 : 120,
                                   there ? 90 : 120);
    }
}
BENCHMARK(BM_Hover)->Name("PaintBox1MouseMove")->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's time per iteration, in microseconds, for the table of targets.
class Collector final : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const double perUnit = run.GetAdjustedRealTime();
            // The benchmarks here report in nanoseconds, the library's default, or in
            // microseconds: 500 ns is kept as 0.5.
            const double toMicro = run.time_unit == benchmark::kNanosecond    ? 1e-3
                                   : run.time_unit == benchmark::kMicrosecond ? 1.0
                                                                              : 1e3;
            micros[run.benchmark_name()] = perUnit * toMicro;
        }
    }
    std::map<std::string, double> micros;
};

void PrintTarget(const Collector& c, const std::string& name, double target) {
    const auto found = c.micros.find(name);
    // A benchmark left out by a command-line filter has no time, so its line is skipped.
    if (found == c.micros.end()) {
        return;
    }
    std::printf("%-26s %10.3f us   target <= %6.1f us   %s\n", name.c_str(), found->second, target,
                found->second <= target ? "met" : "NOT MET");
}

}  // namespace

int main(int argc, char** argv) {
    // Lets the benchmarks run without a display, unless the caller has chosen a platform. Qt reads
    // the variable when the application object is made, so it is set before that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    TVeltor veltor;
    veltor.show();
    // Handles the events already waiting from showing the window, so that they do not fall into
    // the first timing.
    QApplication::processEvents();
    window = &veltor;

    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    std::printf("\n");
    PrintTarget(collector, "ComputerHasWon/fresh", 2);
    PrintTarget(collector, "ComputerHasWon/won", 2);
    PrintTarget(collector, "ComputerHasWon/worst", 2);
    PrintTarget(collector, "PaintBox1Paint/1", 100);
    PrintTarget(collector, "PaintBox1Paint/2", 300);
    PrintTarget(collector, "PaintBox1MouseDown", 30);
    PrintTarget(collector, "PaintBox1MouseMove", 15);
    // Below 1 the game's painting is the faster: 25 us against 100 us prints 0.25.
    const auto ratio = [&](const char* a, const char* b) {
        std::printf("%-26s %10.2f x the naive QPainter repaint\n", a,
                    collector.micros[a] / collector.micros[b]);
    };
    ratio("PaintBox1Paint/1", "NaiveRepaint/1");
    ratio("PaintBox1Paint/2", "NaiveRepaint/2");
    benchmark::Shutdown();
    return 0;
}
