// Start-up time and memory, watched from outside: for each run the program is started, and
// XDamage on the root window reports every drawing on the screen; only the damaged areas are
// read back, until the first teal pixel of a board appears. The time from exec to that
// moment and the program's peak resident memory then are recorded; the program is then
// stopped. Programs alternate run by run, after one warm-up run each, and the first program
// is compared with each other one round by round.
//
// usage: veltor_startup RUNS PROGRAM...
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned long kTeal = 0x008080;

struct Sample {
    double milliseconds;
    long peakKilobytes;
};

long PeakResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

bool AreaHasTeal(Display* display, Window root, const XRectangle& area) {
    XImage* image =
        XGetImage(display, root, area.x, area.y, area.width, area.height, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    bool found = false;
    for (int y = 0; y < area.height && !found; ++y) {
        for (int x = 0; x < area.width && !found; ++x) {
            found = (XGetPixel(image, x, y) & 0xffffff) == kTeal;
        }
    }
    XDestroyImage(image);
    return found;
}

class DamageWatch {
  public:
    explicit DamageWatch(Display* display) : display_(display), root_(DefaultRootWindow(display)) {
        int error = 0;
        if (!XDamageQueryExtension(display, &eventBase_, &error)) {
            std::fputs("veltor_startup: the X server has no DAMAGE extension\n", stderr);
            std::exit(EXIT_FAILURE);
        }
        damage_ = XDamageCreate(display, root_, XDamageReportRawRectangles);
    }

    void Drain() {
        XSync(display_, False);
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
        }
    }

    // Waits until a damaged area of the screen shows teal; false after the time limit.
    bool WaitForTeal(Clock::time_point limit) {
        const int fd = ConnectionNumber(display_);
        while (Clock::now() < limit) {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type != eventBase_ + XDamageNotify) {
                    continue;
                }
                const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
                if (AreaHasTeal(display_, root_, notify.area)) {
                    return true;
                }
            }
            fd_set read;
            FD_ZERO(&read);
            FD_SET(fd, &read);
            timeval wait{0, 20000};
            select(fd + 1, &read, nullptr, nullptr, &wait);
        }
        return false;
    }

  private:
    Display* display_;
    Window root_;
    int eventBase_ = 0;
    Damage damage_ = 0;
};

Sample RunOnce(DamageWatch& watch, const char* program) {
    watch.Drain();
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    const bool seen = watch.WaitForTeal(start + std::chrono::seconds(30));
    const Clock::time_point end = Clock::now();
    const long peak = PeakResidentKilobytes(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    // The server and the session bus clean up after the program; the next start waits for
    // that rather than competing with it.
    usleep(50000);
    if (!seen) {
        std::fprintf(stderr, "veltor_startup: %s never showed a teal pixel\n", program);
        std::exit(EXIT_FAILURE);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(), peak};
}

template <typename T>
T Quantile(std::vector<T> values, double q) {
    std::sort(values.begin(), values.end());
    const auto i = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
    return values[i];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: veltor_startup RUNS PROGRAM...\n", stderr);
        return EXIT_FAILURE;
    }
    const int runs = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("veltor_startup: cannot open the X display\n", stderr);
        return EXIT_FAILURE;
    }
    DamageWatch watch(display);
    // The server starts with the pointer at the middle of the screen, where a window centred on
    // the screen opens and one placed at the corner does not; the window under the pointer
    // handles its entry before it paints. Parked at the far corner, the pointer is outside
    // every program's window, so each starts as it would with the pointer elsewhere.
    const Window root = DefaultRootWindow(display);
    XWarpPointer(display, None, root, 0, 0, 0, 0, DisplayWidth(display, DefaultScreen(display)) - 1,
                 DisplayHeight(display, DefaultScreen(display)) - 1);
    XSync(display, False);
    const int programs = argc - 2;
    std::vector<std::vector<Sample>> samples(static_cast<std::size_t>(programs));
    for (int p = 0; p < programs; ++p) {
        RunOnce(watch, argv[2 + p]);  // warm-up: caches, fonts, the dynamic loader
    }
    // Each round runs every program once, the first to start moving on by one each round,
    // so that no program always follows the same one.
    for (int r = 0; r < runs; ++r) {
        for (int i = 0; i < programs; ++i) {
            const int p = (r + i) % programs;
            samples[static_cast<std::size_t>(p)].push_back(RunOnce(watch, argv[2 + p]));
        }
    }
    for (int p = 0; p < programs; ++p) {
        std::vector<double> times;
        std::vector<long> peaks;
        for (const Sample& s : samples[static_cast<std::size_t>(p)]) {
            times.push_back(s.milliseconds);
            peaks.push_back(s.peakKilobytes);
        }
        // One line per program: name, runs, median, quartiles and extremes of the time in
        // milliseconds, then the median peak memory in kilobytes.
        std::printf("%s %d %.2f %.2f %.2f %.2f %.2f %ld\n", argv[2 + p], runs, Quantile(times, 0.5),
                    Quantile(times, 0.25), Quantile(times, 0.75), Quantile(times, 0.0),
                    Quantile(times, 1.0), Quantile(peaks, 0.5));
    }
    // Then, for each program after the first, the first's time and peak memory over its own
    // in the same round, as the median and quartiles over the rounds: a paired figure, which
    // holds from run to run where a ratio of two medians swings with the machine's load.
    for (int p = 1; p < programs; ++p) {
        std::vector<double> ratios;
        std::vector<long> memory;
        for (int r = 0; r < runs; ++r) {
            const Sample& a = samples[0][static_cast<std::size_t>(r)];
            const Sample& b = samples[static_cast<std::size_t>(p)][static_cast<std::size_t>(r)];
            ratios.push_back(a.milliseconds / b.milliseconds);
            memory.push_back(a.peakKilobytes - b.peakKilobytes);
        }
        std::printf("ratio %s %.4f %.4f %.4f %ld\n", argv[2 + p], Quantile(ratios, 0.5),
                    Quantile(ratios, 0.25), Quantile(ratios, 0.75), Quantile(memory, 0.5));
    }
    XCloseDisplay(display);
    return EXIT_SUCCESS;
}
