// Shows the About dialog over the game window on a real compositor, so that the script
// around it can read from the protocol log which window the dialog's toplevel belongs to.
#include <QApplication>
#include <QWindow>
#include <QtTest>

#include "tests/game_windows.h"

class TestWaylandAbout : public QObject {
    Q_OBJECT

  private slots:
    void aboutDialogHasTheGameWindowAsParent() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        GameWindows windows;
        windows.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(windows.window()));
        windows.form()->show();
        QVERIFY(QTest::qWaitForWindowExposed(windows.form()));
        QCOMPARE(windows.form()->windowHandle()->transientParent(),
                 windows.window()->windowHandle());
        windows.form()->hide();
    }
};

QTEST_MAIN(TestWaylandAbout)
#include "about_dialog.moc"
