// Writes the program's icon as PNG files, one per size, for the desktop's icon theme.
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "app/program_icon.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: veltor_icon_tool OUTPUT_PREFIX SIZE...\n", stderr);
        return EXIT_FAILURE;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const QString path =
            QStringLiteral("%1%2.png").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        if (size <= 0 || size % 16 != 0 || !ProgramIconImage(size).save(path, "PNG")) {
            std::fprintf(stderr, "veltor_icon_tool: cannot write %s\n", qPrintable(path));
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
