#pragma once

#include <QRegion>

class QExposeEvent;

// The area of the window that an exposure asks to have painted, in the window's own pixels.
QRegion ExposedRegion(const QExposeEvent& event);
