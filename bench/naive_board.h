#pragma once

#include <QImage>

// The whole board drawn the plain way, one QPainter call per shape, for comparison with the
// board's own canvas.
void PaintNaiveBoard(QImage& surface);
