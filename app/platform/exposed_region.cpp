// The rest of the program is built without Qt's deprecated API. Reading an exposure's area is
// deprecated because widgets normally get it as a paint event; the board answers the
// exposure itself, so this one file keeps the call.
#undef QT_DISABLE_DEPRECATED_BEFORE
#define QT_DISABLE_DEPRECATED_BEFORE 0x050000

#include "app/platform/exposed_region.h"

#include <QExposeEvent>

QRegion ExposedRegion(const QExposeEvent& event) {
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return event.region();
    QT_WARNING_POP
}
