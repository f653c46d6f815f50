#include "app/program_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <algorithm>
#include <array>

namespace {

struct GridRect {
    int x, y, width, height;
    QRgb colour;
};

constexpr QRgb kIconRed = qRgb(255, 0, 0);
constexpr QRgb kIconLime = qRgb(0, 255, 0);

// In painting order, on the 16 x 16 grid; the red bar lies on top where the bars cross.
constexpr std::array kDesign{
    GridRect{2, 7, 12, 2, kIconLime},  // horizontal bar
    GridRect{0, 6, 2, 4, kIconRed},    // its caps
    GridRect{14, 6, 2, 4, kIconRed},   //
    GridRect{7, 2, 2, 12, kIconRed},   // vertical bar
    GridRect{6, 0, 4, 2, kIconLime},   // its caps
    GridRect{6, 14, 4, 2, kIconLime},  //
};

// Draws the icon when a size is asked for, so start-up renders only what the window system
// takes, and every size is drawn sharp rather than scaled.
class ProgramIconEngine final : public QIconEngine {
  public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->drawImage(rect, ProgramIconImage(std::min(rect.width(), rect.height())));
    }

    // The image stays in the format the window system's icon is sent in (32-bit ARGB), so
    // nothing converts it: a conversion of a large image hands the work to threads, and a
    // process short of memory that cannot start them waits for them for good.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        return QPixmap::fromImage(ProgramIconImage(std::min(size.width(), size.height())),
                                  Qt::NoFormatConversion);
    }

    QIconEngine* clone() const override { return new ProgramIconEngine; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(16, 16), QSize(32, 32), QSize(48, 48)};
    }
};

}  // namespace

// A size too large for memory gives no image: the window system then shows no icon, and the
// program goes on.
QImage ProgramIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    if (image.isNull()) {
        return image;
    }
    image.fill(Qt::transparent);
    for (const GridRect& r : kDesign) {
        // Edges fall on whole pixels at every multiple of 16, so each size stays sharp.
        const int left = r.x * size / 16;
        const int top = r.y * size / 16;
        const int right = (r.x + r.width) * size / 16;
        const int bottom = (r.y + r.height) * size / 16;
        for (int y = top; y < bottom; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            std::fill(line + left, line + right, r.colour);
        }
    }
    return image;
}

QIcon ProgramIcon() {
    return QIcon(new ProgramIconEngine);
}
