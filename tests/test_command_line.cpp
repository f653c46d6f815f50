// The program takes no command line: Qt's own options change nothing.
#include <QApplication>
#include <QMenuBar>
#include <QToolButton>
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

    // Qt was started without an input method, and the user's choice is there again for what
    // the program starts.
    void inputMethodSettingIsTheUsers() {
        QCOMPARE(qgetenv("QT_IM_MODULE"), QByteArray("user-choice"));
    }

    // The menu bar's extension button is only drawn on overflow; its icon is loaded then.
    void menuBarExtensionIconLoadsWhenDrawn() {
        GameWindows windows;
        auto* extension = windows.window()->MainMenu1->findChild<QToolButton*>(
            QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(extension != nullptr);
        QVERIFY(!extension->icon().isNull());
        QVERIFY(!extension->icon().pixmap(16, 16).isNull());
    }
};

int main(int, char**) {
    char program[] = "veltor";
    char reverse[] = "-reverse";
    char title[] = "-qwindowtitle";
    char x[] = "X";
    char* argv[] = {program, reverse, title, x, nullptr};
    qputenv("QT_IM_MODULE", "user-choice");
    const auto application = StartApplication(4, argv);
    TestCommandLine test;
    char* testArguments[] = {program, nullptr};
    return QTest::qExec(&test, 1, testArguments);
}

#include "test_command_line.moc"
