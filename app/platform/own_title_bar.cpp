#include "app/platform/own_title_bar.h"

#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QSpacerItem>
#include <QWindow>

namespace {

// A compositor's decorations are outside the surface, so Qt reports no margins for them.
bool QtDrawsTitleBar(const QWindow& window) {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
           window.frameMargins().top() > 0;
}

}  // namespace

// Qt's title bar centres the caption over the whole window and keeps three buttons (minimise,
// maximise, close), each about as wide as the bar is tall, at its right end; the caption is
// whole when there is that much room on either side of it.
void MakeRoomForCaption(QDialog& dialog, const QWindow& shown) {
    if (!QtDrawsTitleBar(shown)) {
        return;
    }
    QLayout* layout = dialog.layout();
    if (layout == nullptr) {
        return;
    }
    constexpr int kButtons = 3;
    const int caption = QFontMetrics(dialog.font()).horizontalAdvance(dialog.windowTitle());
    const QMargins margins = layout->contentsMargins();
    const int width =
        caption + 2 * kButtons * shown.frameMargins().top() - margins.left() - margins.right();
    // A spacer in the dialog's own layout, since a dialog that fixes its size from its layout
    // ignores a minimum width set on it.
    auto* spacer = new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
    } else {
        layout->addItem(spacer);
    }
}
