// Plays each sequence of tests/web/sequences.txt on the real game window, offscreen, and
// writes what it ends with (the board as PNG, the owner of every position) for the web
// edition's test to compare against. VELTOR_WEB_REFERENCE names the folder written to.
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QExposeEvent>
#include <QFile>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "game/tables.h"
#include "tests/game_windows.h"
#include "view/input.h"

namespace {

// An empty or unlisted name counts as the left button, so a press written with no button name
// still works.
Qt::MouseButton ButtonNamed(const QString& name) {
    return name == QLatin1String("right")    ? Qt::RightButton
           : name == QLatin1String("middle") ? Qt::MiddleButton
                                             : Qt::LeftButton;
}

// Here summary stands for the S key, and a name that matches none of the tests falls through to
// Return.
Qt::Key KeyNamed(const QString& name) {
    if (name == QLatin1String("left")) {
        return Qt::Key_Left;
    }
    if (name == QLatin1String("right")) {
        return Qt::Key_Right;
    }
    if (name == QLatin1String("up")) {
        return Qt::Key_Up;
    }
    if (name == QLatin1String("down")) {
        return Qt::Key_Down;
    }
    if (name == QLatin1String("summary")) {
        return Qt::Key_S;
    }
    return name == QLatin1String("space") ? Qt::Key_Space : Qt::Key_Return;
}

// Builds the event by hand and delivers it straight to the board; sendEvent returns only once the
// handlers have run, so the caller can read the result at once. By Qt's convention the pressed
// button is among the held ones during a press but not on its release, and a move names no button.
void SendMouse(TVeltor& window, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), window.PaintBox1->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(window.PaintBox1, &event);
}

// Opens About from the menu and closes it with its button, from a timer: what a screen reader
// is told as it opens, its name and its description.
QString AboutHeard(TVeltor& window) {
    QString heard;
    QTimer::singleShot(0, &window, [&heard] {
        heard = QStringLiteral("About: ") + Form1->windowTitle() + QStringLiteral(" | ") +
                Form1->accessibleDescription();
        Form1->Button1->click();
    });
    window.About1->trigger();
    return heard;
}

// The win message the next event opens is closed with its OK from a timer, as the player
// would close it: what a screen reader reads of it beside the move, its title and its
// description. The message is modal, so the timer is set before the event. What the board
// then says as the focus comes back is heard as after any event.
void CloseWinMessageSoon(QObject* owner, QString& heard) {
    auto* timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &heard] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        heard = QStringLiteral("Win: ") + box->windowTitle() + QStringLiteral(" | ") +
                box->accessibleDescription();
        timer->stop();
        timer->deleteLater();
        box->button(QMessageBox::Ok)->click();
    });
    timer->start(0);
}

}  // namespace

class TestWebReference : public QObject {
    Q_OBJECT

  private slots:
    // Makes one data row per line, split at the first colon: "a: p 150 90; k space" gives the row
    // a with the events "p 150 90; k space". The row name later becomes the base name of the
    // output files, so two lines with the same name would write over each other.
    void sequences_data() {
        QTest::addColumn<QString>("events");
        QFile file(QStringLiteral(VELTOR_WEB_SEQUENCES));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
                continue;
            }
            const qsizetype colon = line.indexOf(QLatin1Char(':'));
            QTest::newRow(qPrintable(line.left(colon))) << line.mid(colon + 1).trimmed();
        }
    }

    void sequences() {
        QFETCH(QString, events);
        GameWindows windows;
        TVeltor& window = *windows.window();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // With no screen reader on, the words are taken as the page takes them: at the start
        // and after every input.
        QStringList heard;
        const auto hear = [&heard] {
            if (const std::string words = view::TakeAnnouncement(); !words.empty()) {
                heard << QString::fromStdString(words);
            }
        };
        hear();
        const QStringList all = events.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        QString win;
        for (qsizetype i = 0; i < all.size(); ++i) {
            const QString& event = all[i];
            const QStringList words = event.simplified().split(QLatin1Char(' '));
            if (all.value(i + 1).trimmed() == QLatin1String("w")) {
                CloseWinMessageSoon(&window, win);
            }
            const QPoint at =
                words.size() >= 3 ? QPoint(words[1].toInt(), words[2].toInt()) : QPoint();
            if (words[0] == QLatin1String("m")) {
                SendMouse(window, QEvent::MouseMove, at, Qt::NoButton);
            } else if (words[0] == QLatin1String("p") || words[0] == QLatin1String("t")) {
                const Qt::MouseButton button =
                    words[0] == QLatin1String("t") ? Qt::LeftButton : ButtonNamed(words.value(3));
                SendMouse(window, QEvent::MouseButtonPress, at, button);
                SendMouse(window, QEvent::MouseButtonRelease, at, button);
            } else if (words[0] == QLatin1String("k")) {
                QTest::keyClick(window.windowHandle(), KeyNamed(words[1]));
            } else if (words[0] == QLatin1String("n")) {
                window.NewGame1->trigger();
            } else if (words[0] == QLatin1String("a")) {
                heard << AboutHeard(window);
                // The offscreen platform activates no window when a dialog closes, as a window
                // system would.
                window.activateWindow();
                QVERIFY(QTest::qWaitFor([&window] { return window.PaintBox1->hasFocus(); }));
            } else if (words[0] == QLatin1String("w")) {
                QVERIFY2(!win.isEmpty(), "no win message came");
                heard << win;
                window.activateWindow();
                QVERIFY(QTest::qWaitFor([&window] { return window.PaintBox1->hasFocus(); }));
            } else if (words[0] == QLatin1String("r")) {
                QExposeEvent expose(QRegion(QRect(QPoint(0, 0), window.size())));
                QCoreApplication::sendEvent(window.windowHandle(), &expose);
            } else {
                QFAIL(qPrintable(QStringLiteral("unknown event: ") + event));
            }
            hear();
        }
        const QDir out(
            qEnvironmentVariable("VELTOR_WEB_REFERENCE", QStringLiteral("web-reference")));
        QVERIFY(QDir().mkpath(out.path()));
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        QVERIFY(window.PaintBox1->Surface().save(out.filePath(name + QStringLiteral(".png"))));
        QFile owners(out.filePath(name + QStringLiteral(".txt")));
        QVERIFY(owners.open(QIODevice::WriteOnly | QIODevice::Text));
        QStringList codes;
        for (int n = 1; n <= game::kPositionCount; ++n) {
            codes << QString::number(game::PositionOwner[n]);
        }
        owners.write(codes.join(QLatin1Char(' ')).toUtf8() + '\n');
        // What a screen reader is given: the name of the board's focused cell.
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(window.PaintBox1);
        QVERIFY(board != nullptr && board->focusChild() != nullptr);
        QFile words(out.filePath(name + QStringLiteral(".words")));
        QVERIFY(words.open(QIODevice::WriteOnly | QIODevice::Text));
        words.write(heard.join(QLatin1Char('\n')).toUtf8() + '\n');
    }
};

QTEST_MAIN(TestWebReference)
#include "test_web_reference.moc"
