// The program takes no command line: Qt's own options change nothing.
#include <QApplication>
#include <QMenuBar>
#include <QWindow>
#include <QtTest>

#include "app/application.h"
#include "tests/game_windows.h"

class TestCommandLine : public QObject {
    Q_OBJECT

  private slots:
    void qtOptionsChangeNothing() {
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        GameWindows windows;
        windows.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(windows.window()));
        QCOMPARE(windows.window()->windowHandle()->title(), QStringLiteral("Veltor "));
        QCOMPARE(windows.window()->MainMenu1->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(QCoreApplication::arguments(), QStringList{QStringLiteral("veltor")});
    }

    void desktopIdNamesTheProgram() {
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.example.veltor.Veltor"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Veltor"));
    }
};

int main(int, char**) {
    char program[] = "veltor";
    char reverse[] = "-reverse";
    char title[] = "-qwindowtitle";
    char x[] = "X";
    char* argv[] = {program, reverse, title, x, nullptr};
    const auto application = StartApplication(4, argv);
    TestCommandLine test;
    char* testArguments[] = {program, nullptr};
    return QTest::qExec(&test, 1, testArguments);
}

#include "test_command_line.moc"
