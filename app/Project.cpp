// Program entry: the game window, then the About dialog, then the event loop.
#include <QApplication>
#include <memory>

#include "app/Unit1.h"
#include "app/Veltor.h"
#include "app/display_check.h"
#include "app/program_icon.h"

int main(int argc, char** argv) {
    std::unique_ptr<QApplication> application;
    {
        const DisplayCheck check;
        application = std::make_unique<QApplication>(argc, argv);
    }
    QApplication::setApplicationName(QStringLiteral("Veltor"));
    QApplication::setApplicationVersion(QStringLiteral(VELTOR_VERSION));
    QApplication::setWindowIcon(ProgramIcon());

    const auto veltor = std::make_unique<TVeltor>();
    Veltor = veltor.get();
    const auto form1 = std::make_unique<TForm1>();
    Form1 = form1.get();

    Veltor->show();
    const int status = QApplication::exec();
    Form1 = nullptr;
    Veltor = nullptr;
    return status;
}
