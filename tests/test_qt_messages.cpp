// Each message of Qt's that the program recognises is still written by the Qt it is built
// with: its text is in the library that says it, beside the QtCore this test runs on.
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <dlfcn.h>

#include "app/session_checks/qt_messages.h"

namespace {

// The folder of the QtCore this program has loaded.
QString QtLibraryFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&qVersion), &info) == 0 || info.dli_fname == nullptr) {
        return {};
    }
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalPath();
}

}  // namespace

class TestQtMessages : public QObject {
    Q_OBJECT

  private slots:
    void textIsInTheLibrary_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("library");
        for (const QtMessage& m : kQtMessages) {
            QTest::newRow(m.text) << QString::fromLatin1(m.text) << QString::fromLatin1(m.library);
        }
    }

    void textIsInTheLibrary() {
        QFETCH(QString, text);
        QFETCH(QString, library);
        QFile file(QtLibraryFolder() + QLatin1Char('/') + library);
        if (!file.exists()) {
            QSKIP(qPrintable(file.fileName() + QStringLiteral(" is not installed (qt6-wayland)")));
        }
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QVERIFY2(file.readAll().contains(text.toLatin1()),
                 qPrintable(QStringLiteral("Qt %1 no longer says \"%2\" in %3")
                                .arg(QString::fromLatin1(qVersion()), text, file.fileName())));
    }

    // What the program recognises is a piece of what Qt writes, where Qt writes it.
    void whatQtWritesIsRecognised_data() {
        QTest::addColumn<int>("what");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("recognised");
        const auto row = [](const char* name, QtSays what, const char* message, bool yes) {
            QTest::newRow(name) << static_cast<int>(what) << QString::fromLatin1(message) << yes;
        };
        row("no X11 display", QtSays::kNoX11Display, "qt.qpa.xcb: could not connect to display :9",
            true);
        row("X11 broke", QtSays::kX11Broke,
            "The X11 connection broke (error 1). Did the X11 server die?", true);
        row("Wayland broke", QtSays::kWaylandBroke,
            "The Wayland connection broke. Did the Wayland compositor die?", true);
        row("a thread failed", QtSays::kThreadFailed,
            "QThread::start: Thread creation error (Resource temporarily unavailable)", true);
        row("a thread failed, quoted", QtSays::kThreadFailed,
            "note: QThread::start: Thread creation error", false);
        row("another message", QtSays::kX11Broke, "The X11 connection is fine", false);
    }

    void whatQtWritesIsRecognised() {
        QFETCH(int, what);
        QFETCH(QString, message);
        QFETCH(bool, recognised);
        QCOMPARE(QtSaid(static_cast<QtSays>(what), message), recognised);
    }
};

QTEST_APPLESS_MAIN(TestQtMessages)
#include "test_qt_messages.moc"
