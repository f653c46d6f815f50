/*
 * Looks up the kind's first row in kQtMessages and matches its text case-sensitively, as prefix or
 * substring.
 */
#include "app/session_checks/qt_messages.h"

#include <QString>

bool QtSaid(QtSays what, const QString& message) {
    for (const QtMessage& m : kQtMessages) {
        if (m.what == what) {
            const QLatin1String text(m.text);
            return m.atStart ? message.startsWith(text) : message.contains(text);
        }
    }
    return false;
}
