#include "app/session_checks/scale_check.h"

#include "app/session_checks/session_variables.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <string>

namespace {

// The variables that set the scale, as "NAME=value" for each that is set, or "no scale
// setting" when none is.
std::string ScaleSettings() {
    std::string out;
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
                             "QT_USE_PHYSICAL_DPI", "QT_ENABLE_HIGHDPI_SCALING"}) {
        if (qEnvironmentVariableIsSet(name)) {
            out += out.empty() ? "" : ", ";
            out += name;
            out += "=";
            out += qgetenv(name).toStdString();
        }
    }
    return out.empty() ? "no scale setting" : out;
}

// A decimal number as Qt reads one: digits with at most one point, an optional sign and
// exponent; no hexadecimal, no words.
bool IsDecimal(const QByteArray& text) {
    qsizetype i = 0;
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
        }
        return i - from;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    qsizetype mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        if (digits() == 0) {
            return false;
        }
    }
    return i == text.size();
}

// The one rule for a scale factor: a decimal number from kSmallestScale to kLargestScale. Any
// other text is none (a number too large or too small to hold is out of that range too).
std::optional<double> ScaleFactorIn(const QByteArray& text) {
    if (!IsDecimal(text)) {
        return std::nullopt;
    }
    const double factor = std::strtod(text.constData(), nullptr);
    return factor >= kSmallestScale && factor <= kLargestScale ? std::optional(factor)
                                                               : std::nullopt;
}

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
    const std::optional<double> factor = ScaleFactorIn(text);
    if (!factor) {
        const QByteArray what = "QT_SCALE_FACTOR=" + text;
        Refuse(what.constData(), kSmallestScale);
    }
    if (*factor < 1) {
        SetForTheProgram("QT_SCALE_FACTOR", QByteArray("1"));
    }
}

void CheckScreenScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double scale = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    if (!std::isfinite(scale) || scale < 1 || scale > kLargestScale) {
        char what[160];
        std::snprintf(what, sizeof what, "the screen's scale %g (%s)", scale,
                      ScaleSettings().c_str());
        Refuse(what, 1);
    }
}

// The icon's images at the screen's scale, and the list of them all that Qt builds, with room
// for that list's growth, are asked for at once, and given back at once.
void CheckMemoryForShowing(const QWidget& window) {
    const QScreen* screen = window.screen();
    const double ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    std::size_t images = 0;
    std::size_t largest = 0;
    for (const QSize& size : QApplication::windowIcon().availableSizes()) {
        const auto side = static_cast<std::size_t>(std::ceil(size.width() * ratio));
        images += side * side * 4;
        largest = std::max(largest, side * side * 4);
    }
    // The window's backing store, four bytes a device pixel, made as it first shows.
    const QSize laidOut = window.sizeHint();
    const auto across = static_cast<std::size_t>(std::ceil(laidOut.width() * ratio));
    const auto down = static_cast<std::size_t>(std::ceil(laidOut.height() * ratio));
    const std::size_t backingStore = across * down * 4;
    const std::unique_ptr<char[]> room(
        new (std::nothrow) char[2 * images + 2 * largest + backingStore + 1]);
    if (!room) {
        std::fprintf(stderr,
                     "veltor: not enough memory to show the window (its icon and its image) at "
                     "scale %g\n",
                     ratio);
        std::_Exit(EXIT_FAILURE);
    }
}

void CheckWindowFits(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return;
    }
    const QSize room = screen->availableGeometry().size();
    // Before it is first shown the window has its laid-out size only as its size hint.
    const QSize size = window.sizeHint();
    if (size.width() <= room.width() && size.height() <= room.height()) {
        return;
    }
    // In the sizes Qt lays the window out in: a screen's own pixels divided by the scale are
    // rounded, so multiplied back they would name a screen larger than it is.
    std::fprintf(stderr,
                 "veltor: the game window would be %d x %d at scale %g, larger than the %d x %d "
                 "the screen offers at that scale (%s); smaller settings would fit\n",
                 size.width(), size.height(), screen->devicePixelRatio(), room.width(),
                 room.height(), ScaleSettings().c_str());
    std::_Exit(EXIT_FAILURE);
}
