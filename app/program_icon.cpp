#include "app/program_icon.h"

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

}  // namespace

QImage ProgramIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (const GridRect& r : kDesign) {
        // Edges fall on whole pixels at every multiple of 16, so each size stays sharp.
        const int left = r.x * size / 16;
        const int top = r.y * size / 16;
        const int right = (r.x + r.width) * size / 16;
        const int bottom = (r.y + r.height) * size / 16;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                image.setPixel(x, y, r.colour);
            }
        }
    }
    return image;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
    }
    return icon;
}
