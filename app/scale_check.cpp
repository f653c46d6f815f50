/*
 * Both checks end the process through Refuse when the scale is unusable. The first reads and may
 * rewrite an environment variable, the second asks Qt for its primary screen.
 */
#include "app/scale_check.h"

#include <QGuiApplication>
#include <QScreen>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Refuse(const char* what, double lowest) {
    std::fprintf(stderr,
                 "veltor: %s cannot show the board: a scale factor must be a number from %g to "
                 "%g\n",
                 what, lowest, kLargestScale);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

void CheckScaleFactor() {
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        return;
    }
    const QByteArray text = qgetenv("QT_SCALE_FACTOR").trimmed();
    if (text.isEmpty()) {
        return;  // as unset, for Qt too
    }
    char* end = nullptr;
    errno = 0;
    const double factor = std::strtod(text.constData(), &end);
    // strtod stops at the first character it cannot use, so "2x" leaves end on the x. "nan" parses
    // whole and passes both range comparisons; only isfinite catches it.
    if (end == text.constData() || *end != '\0' || errno == ERANGE || !std::isfinite(factor) ||
        factor < kSmallestScale || factor > kLargestScale) {
        const QByteArray what = "QT_SCALE_FACTOR=" + text;
        Refuse(what.constData(), kSmallestScale);
    }
    if (factor < 1) {
        qputenv("QT_SCALE_FACTOR", "1");
    }
}

void CheckScreenScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen the scale counts as 1 and passes; CheckHasScreen reports that case.
    const double scale = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    if (!std::isfinite(scale) || scale < 1 || scale > kLargestScale) {
        char what[64];
        std::snprintf(what, sizeof what, "the screen's scale %g", scale);
        Refuse(what, 1);
    }
}
