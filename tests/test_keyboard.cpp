// Playing from the keyboard, through the real window: the cursor is the hover preview, keys
// draw exactly what a pointer at the crossing points draws, and the game plays to its end.
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

#include "game/tables.h"
#include "tests/game_windows.h"
#include "view/board_geometry.h"
#include "view/keyboard.h"

namespace {

// "R L U D E S" stand for Right, Left, Up, Down, Enter and Space.
Qt::Key KeyOf(QChar c) {
    switch (c.toLatin1()) {
        case 'R':
            return Qt::Key_Right;
        case 'L':
            return Qt::Key_Left;
        case 'U':
            return Qt::Key_Up;
        case 'D':
            return Qt::Key_Down;
        case 'E':
            return Qt::Key_Return;
        default:
            return Qt::Key_Space;
    }
}

QList<int> HumanPositions() {
    QList<int> out;
    for (int n = 1; n <= game::kPositionCount; ++n) {
        if (game::PositionOwner[n] == game::kHuman) {
            out << n;
        }
    }
    return out;
}

// Counts the win messages, checking each, and closes them.
struct WinMessages {
    int count = 0;
    int humanMovesWhenShown = -1;
    QTimer timer;

    WinMessages() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            ++count;
            humanMovesWhenShown = static_cast<int>(HumanPositions().size());
            // Keys sent now meet the modal message, not the board.
            QTest::keyClick(Veltor->windowHandle(), Qt::Key_Right);
            QTest::keyClick(Veltor->windowHandle(), Qt::Key_Space);
            box->button(QMessageBox::Ok)->click();
        });
        timer.start(5);
    }
};

}  // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

  private slots:
    void init() { QVERIFY(StartShown(windows_, window_)); }

    void cleanup() { windows_.reset(); }

    void boardHasTheFocus() {
        QCOMPARE(QApplication::focusWidget(), window_->PaintBox1);
        QVERIFY(window_->PaintBox1->focusPolicy() & Qt::TabFocus);
    }

    // The cursor's path, position by position after each key, and the moves played, from a
    // fresh board, where the hover state names position 1 in the top-left corner.
    void keysMoveTheCursorAndPlay_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QList<int>>("path");
        QTest::addColumn<QList<int>>("played");
        QTest::newRow("right") << "R" << QList<int>{2} << QList<int>{};
        QTest::newRow("down, the closer column") << "D" << QList<int>{6} << QList<int>{};
        QTest::newRow("nothing left of a taken start: the centre")
            << "L" << QList<int>{21} << QList<int>{};
        QTest::newRow("enter on a taken start: nothing") << "E" << QList<int>{1} << QList<int>{};
        QTest::newRow("nothing up from a taken start: the centre, then up")
            << "UU" << QList<int>{21, 16} << QList<int>{};
        QTest::newRow("stays at the right end")
            << "RRRRR" << QList<int>{2, 3, 4, 5, 5} << QList<int>{};
        QTest::newRow("stays at the left end") << "RLL" << QList<int>{2, 2, 2} << QList<int>{};
        QTest::newRow("down to the bottom, left on ties")
            << "DDDDDDDDD" << QList<int>{6, 10, 15, 19, 24, 28, 33, 37, 37} << QList<int>{};
        QTest::newRow("stays at the top") << "RU" << QList<int>{2, 2} << QList<int>{};
        QTest::newRow("play, then step on") << "RER" << QList<int>{2, 2, 3} << QList<int>{2};
        QTest::newRow("up skips the computer's reply")
            << "DEU" << QList<int>{6, 6, 3} << QList<int>{6};
        QTest::newRow("down skips a taken position")
            << "RRSDD" << QList<int>{2, 3, 3, 8, 12} << QList<int>{3};
        QTest::newRow("a second play on the same place does nothing")
            << "RREE" << QList<int>{2, 3, 3, 3} << QList<int>{3};
        QTest::newRow("space plays as enter does")
            << "DDRS" << QList<int>{6, 10, 11, 11} << QList<int>{11};
    }

    void keysMoveTheCursorAndPlay() {
        QFETCH(QString, keys);
        QFETCH(QList<int>, path);
        QFETCH(QList<int>, played);
        QCOMPARE(keys.size(), path.size());
        for (int i = 0; i < keys.size(); ++i) {
            QTest::keyClick(window_->windowHandle(), KeyOf(keys[i]));
            QCOMPARE(view::CursorPosition(), path[i]);
        }
        QCOMPARE(HumanPositions(), played);
        const QImage byKeys = window_->PaintBox1->Surface().copy();
        const game::OwnerTable owners = game::PositionOwner;

        // The same path walked and played by the pointer at the crossing points.
        QVERIFY(StartShown(windows_, window_));
        for (int i = 0; i < keys.size(); ++i) {
            const bool press = keys[i] == QLatin1Char('E') || keys[i] == QLatin1Char('S');
            SendPointer(press ? QEvent::MouseButtonPress : QEvent::MouseMove,
                        CrossingPixel(path[i]));
            if (press) {
                SendPointer(QEvent::MouseButtonRelease, CrossingPixel(path[i]));
            }
        }
        QVERIFY(game::PositionOwner == owners);
        const QImage& byPointer = window_->PaintBox1->Surface();
        for (int y = 0; y < byKeys.height(); ++y) {
            for (int x = 0; x < byKeys.width(); ++x) {
                if (byKeys.pixel(x, y) != byPointer.pixel(x, y)) {
                    QFAIL(qPrintable(QStringLiteral("board pixel (%1, %2): %3 by keys, %4 by "
                                                    "pointer")
                                         .arg(x)
                                         .arg(y)
                                         .arg(byKeys.pixel(x, y), 0, 16)
                                         .arg(byPointer.pixel(x, y), 0, 16)));
                }
            }
        }
    }

    void aWholeGameFromTheKeyboard() {
        WinMessages messages;
        // 11, 15, 24 and 33 give the computer its straight chain down the left.
        for (const QChar c : QStringLiteral("DDRE"
                                            "DE"
                                            "DDE"
                                            "DDE")) {
            QTest::keyClick(window_->windowHandle(), KeyOf(c));
        }
        QCOMPARE(HumanPositions(), (QList<int>{11, 15, 24, 33}));
        QCOMPARE(messages.count, 1);
        QCOMPARE(messages.humanMovesWhenShown, 4);
        // The keys sent while the message was up changed nothing, and the board has the
        // focus again.
        QCOMPARE(view::CursorPosition(), 33);
        QCOMPARE(window_->focusWidget(), window_->PaintBox1);
    }

    void keysDoNothingWhileAboutIsUp() {
        const QImage board = window_->PaintBox1->Surface().copy();
        QTimer::singleShot(0, [] {
            QTest::keyClick(Veltor->windowHandle(), Qt::Key_Right);
            QTest::keyClick(Veltor->windowHandle(), Qt::Key_Return);
            Form1->Button1->click();
        });
        window_->About1Click();
        QCOMPARE(window_->PaintBox1->Surface(), board);
        QCOMPARE(view::CursorPosition(), 1);
        QVERIFY(HumanPositions().isEmpty());
    }

    void modifiedKeysAreNotTheBoards_data() {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("shift") << int{Qt::ShiftModifier};
        QTest::newRow("control") << int{Qt::ControlModifier};
        QTest::newRow("alt") << int{Qt::AltModifier};
    }

    void modifiedKeysAreNotTheBoards() {
        QFETCH(int, modifiers);
        const QImage board = window_->PaintBox1->Surface().copy();
        QTest::keyClick(window_->windowHandle(), Qt::Key_Right, Qt::KeyboardModifiers(modifiers));
        QTest::keyClick(window_->windowHandle(), Qt::Key_Space, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(window_->PaintBox1->Surface(), board);
        QVERIFY(HumanPositions().isEmpty());
    }

    void noMenuItemHasAShortcut() {
        for (QAction* a : {window_->NewGame1, window_->Exit1, window_->About1}) {
            QVERIFY(a->shortcut().isEmpty());
        }
    }

    void boardTellsAssistiveTechnologyWhereTheCursorIs() {
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(window_->PaintBox1);
        QVERIFY(board != nullptr);
        QCOMPARE(board->role(), QAccessible::Canvas);
        QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Board"));
        QVERIFY(board->state().focusable);
        QTest::keyClick(window_->windowHandle(), Qt::Key_Right);
        QCOMPARE(board->text(QAccessible::Description),
                 QStringLiteral("Row 1, column 3: free. Your link would join the dots at (2, 1) "
                                "and (4, 1)."));
        QTest::keyClick(window_->windowHandle(), Qt::Key_Return);
        QCOMPARE(board->text(QAccessible::Description),
                 QStringLiteral("You linked the dots at (2, 1) and (4, 1); the computer "
                                "answered, linking the crosses at (1, 2) and (3, 2)."));
        QTest::keyClick(window_->windowHandle(), Qt::Key_Right);
        QCOMPARE(board->text(QAccessible::Description),
                 QStringLiteral("Row 1, column 5: free. Your link would join the dots at (4, 1) "
                                "and (6, 1)."));
    }

    void linkIsALinkWithAnActionAndNoFocus() {
        QAccessibleInterface* link = QAccessible::queryAccessibleInterface(Form1->Label4);
        QVERIFY(link != nullptr);
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), Form1->Label4->text());
        QVERIFY(!link->state().focusable);
        QCOMPARE(Form1->Label4->focusPolicy(), Qt::NoFocus);
        QAccessibleActionInterface* actions = link->actionInterface();
        QVERIFY(actions != nullptr);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    }

  private:
    void SendPointer(QEvent::Type type, QPoint at) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, QPointF(at), window_->PaintBox1->mapToGlobal(QPointF(at)), button,
                          held, Qt::NoModifier);
        QCoreApplication::sendEvent(window_->PaintBox1, &event);
    }

    std::unique_ptr<GameWindows> windows_;
    TVeltor* window_ = nullptr;
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
