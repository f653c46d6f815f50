#include "app/session_checks/font_check.h"

#include "app/session_checks/session_variables.h"

#include <QByteArray>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QtGlobal>
#include <cstdio>

void CheckFontSettings() {
    // A relative name is looked up in fontconfig's own folders, which are its to search.
    if (qgetenv("FONTCONFIG_FILE").startsWith('/')) {
        EndUnlessReadableFile("FONTCONFIG_FILE", "so the fonts cannot be found");
    }
    bool number = false;
    const int dpi = qgetenv("QT_FONT_DPI").trimmed().toInt(&number);
    if (number && dpi > 0 && dpi < kLeastFontDpi) {
        SetForTheProgram("QT_FONT_DPI", QByteArray::number(kLeastFontDpi));
    }
}

// Without a font Qt draws every letter as an empty box: the menus' first letter is asked for.
void CheckFontsFound() {
    if (!QFontMetrics(QGuiApplication::font()).inFont(QLatin1Char('F'))) {
        std::fputs(
            "veltor: no font was found (fontconfig offers none), so the menus and "
            "dialogs show no text\n",
            stderr);
    }
}
