// Playing from the keyboard, through the real window: the cursor is the hover preview, keys
// draw exactly what a pointer at the crossing points draws, and the game plays to its end.
#include <QAccessible>
#include <QApplication>
#include <QExposeEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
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
        // Tab finds it again, however the focus was lost.
        window_->PaintBox1->clearFocus();
        QTest::keyClick(window_->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window_->PaintBox1);
    }

    // The cursor's path, position by position after each key, and the moves played, from a
    // fresh board, where the hover state names position 1 (taken) in the top-left corner:
    // the first key shows the cursor at the centre, 21, and plays or moves nothing.
    void keysMoveTheCursorAndPlay_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QList<int>>("path");
        QTest::addColumn<QList<int>>("played");
        QTest::newRow("the first arrow shows the centre") << "R" << QList<int>{21} << QList<int>{};
        QTest::newRow("the first enter shows it too, and plays nothing")
            << "E" << QList<int>{21} << QList<int>{};
        QTest::newRow("then right") << "RR" << QList<int>{21, 22} << QList<int>{};
        QTest::newRow("up, the left of two as close") << "UU" << QList<int>{21, 16} << QList<int>{};
        QTest::newRow("stays at the right end")
            << "RRRR" << QList<int>{21, 22, 23, 23} << QList<int>{};
        QTest::newRow("stays at the left end")
            << "RLLL" << QList<int>{21, 20, 19, 19} << QList<int>{};
        QTest::newRow("down to the bottom, keeping the column")
            << "DDDDDD" << QList<int>{21, 25, 30, 34, 39, 39} << QList<int>{};
        QTest::newRow("up to the top, keeping the column")
            << "UUUUUU" << QList<int>{21, 16, 12, 7, 3, 3} << QList<int>{};
        QTest::newRow("down then up comes back") << "DDU" << QList<int>{21, 25, 21} << QList<int>{};
        QTest::newRow("down twice then up twice comes back")
            << "DDDUU" << QList<int>{21, 25, 30, 25, 21} << QList<int>{};
        QTest::newRow("play, then step on")
            << "RRER" << QList<int>{21, 22, 22, 23} << QList<int>{22};
        QTest::newRow("down skips the computer's reply")
            << "UUUREDD" << QList<int>{21, 16, 12, 13, 13, 18, 22} << QList<int>{13};
        QTest::newRow("a second play on the same place does nothing")
            << "RREE" << QList<int>{21, 22, 22, 22} << QList<int>{22};
        QTest::newRow("space plays as enter does")
            << "RRS" << QList<int>{21, 22, 22} << QList<int>{22};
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

        // The same path walked and played by the pointer at the crossing points (the first
        // key only moved the cursor there).
        QVERIFY(StartShown(windows_, window_));
        for (int i = 0; i < keys.size(); ++i) {
            const bool press =
                i > 0 && (keys[i] == QLatin1Char('E') || keys[i] == QLatin1Char('S'));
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
        // 11, 15, 24 and 33 give the computer its straight chain down the left; the first key
        // shows the cursor at the centre.
        for (const QChar c : QStringLiteral("UUULE"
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

    // The mark is the widget's, painted over the board: the board's own pixels stay those a
    // pointer would make, and every kind of repaint paints the mark again.
    void cursorMarkOutlivesEveryRepaint_data() {
        QTest::addColumn<QString>("repaint");
        QTest::newRow("none") << "none";
        QTest::newRow("an exposure of the window") << "expose";
        QTest::newRow("new game") << "new game";
        QTest::newRow("a menu opened over it and closed") << "menu";
        QTest::newRow("About opened and closed") << "about";
    }

    void cursorMarkOutlivesEveryRepaint() {
        QFETCH(QString, repaint);
        QVERIFY(Painted() == window_->PaintBox1->Surface());
        QTest::keyClick(window_->windowHandle(), Qt::Key_Right);
        QVERIFY(MarkIsAt(21));
        if (repaint == QLatin1String("expose")) {
            QExposeEvent expose(QRegion(QRect(QPoint(0, 0), window_->size())));
            QCoreApplication::sendEvent(window_->windowHandle(), &expose);
        } else if (repaint == QLatin1String("new game")) {
            window_->NewGame1->trigger();
        } else if (repaint == QLatin1String("menu")) {
            window_->File1->popup(window_->PaintBox1->mapToGlobal(QPoint(140, 100)));
            QVERIFY(QTest::qWaitForWindowExposed(window_->File1));
            window_->File1->close();
        } else if (repaint == QLatin1String("about")) {
            QTimer::singleShot(0, [] { Form1->Button1->click(); });
            window_->About1Click();
            // The offscreen platform has no window manager to give the window back the
            // focus.
            window_->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window_));
        }
        QTRY_VERIFY(MarkIsAt(21));
        QCOMPARE(WhitePixels(window_->PaintBox1->Surface()), 0);
    }

    // A pointer over the board hides the mark; a player who only uses the pointer never
    // sees it, and the widget paints exactly the board.
    void pointerHidesTheMark() {
        SendPointer(QEvent::MouseMove, CrossingPixel(12));
        QCOMPARE(Painted(), window_->PaintBox1->Surface());
        QTest::keyClick(window_->windowHandle(), Qt::Key_Left);
        QVERIFY(MarkIsAt(12));  // the first key shows the cursor where it stands, if free
        SendPointer(QEvent::MouseMove, CrossingPixel(13));
        QCoreApplication::processEvents();
        QCOMPARE(Painted(), window_->PaintBox1->Surface());
        SendPointer(QEvent::MouseButtonPress, CrossingPixel(13));
        QCOMPARE(Painted(), window_->PaintBox1->Surface());
    }

    // Holding Enter plays once: its repeats close no dialog, and those that reach the board
    // after one closes play nothing.
    void heldEnterPlaysOnce_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QList<int>>("played");
        QTest::newRow("with About up") << "" << QList<int>{};
        QTest::newRow("on the winning move") << "UUULEDEDDEDD" << QList<int>{11, 15, 24, 33};
    }

    void heldEnterPlaysOnce() {
        QFETCH(QString, keys);
        QFETCH(QList<int>, played);
        for (const QChar c : keys) {
            QTest::keyClick(window_->windowHandle(), KeyOf(c));
        }
        int dialogs = 0;
        bool stayedOpen = true;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            const QPointer<QWidget> modal = QApplication::activeModalWidget();
            if (modal == nullptr) {
                return;
            }
            ++dialogs;
            for (int i = 0; i < 5 && modal && modal->isVisible(); ++i) {
                HoldReturn(QApplication::focusWidget());
            }
            stayedOpen = stayedOpen && modal && modal->isVisible();
            if (auto* box = qobject_cast<QMessageBox*>(modal.data())) {
                box->button(QMessageBox::Ok)->click();
            } else if (modal == Form1) {
                Form1->Button1->click();
            }
        });
        timer.start(5);
        if (keys.isEmpty()) {
            window_->About1Click();
        } else {
            QTest::keyPress(window_->windowHandle(), Qt::Key_Return);
            QTRY_COMPARE(dialogs, 1);
        }
        timer.stop();
        // The key is still down as the dialog closes.
        for (int i = 0; i < 5; ++i) {
            HoldReturn(window_->PaintBox1);
        }
        QTest::keyRelease(window_->windowHandle(), Qt::Key_Return);
        QCOMPARE(dialogs, 1);
        QVERIFY(stayedOpen);
        QCOMPARE(HumanPositions(), played);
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
        // Before any key: the cell the first key shows the cursor on, never the taken corner
        // the hover state names.
        QCOMPARE(board->text(QAccessible::Description),
                 QStringLiteral("Column 5, row 5: free; your link would go across."));
        QTest::keyClick(window_->windowHandle(), Qt::Key_Up);
        QTest::keyClick(window_->windowHandle(), Qt::Key_Up);
        QCOMPARE(board->text(QAccessible::Description),
                 QStringLiteral("Column 4, row 4: free; your link would go down."));
        QTest::keyClick(window_->windowHandle(), Qt::Key_Return);
        QCOMPARE(board->text(QAccessible::Description),
                 QStringLiteral("Column 4, row 4: your link, down."));
        QTest::keyClick(window_->windowHandle(), Qt::Key_Right);
        QCOMPARE(board->text(QAccessible::Description),
                 QStringLiteral("Column 6, row 4: free; your link would go down."));
        // Each cell is named by what it holds, as flat review reads them.
        QCOMPARE(board->child(15)->text(QAccessible::Name),
                 QStringLiteral("Column 4, row 4: your link, down."));
        QCOMPARE(board->child(0)->text(QAccessible::Name),
                 QStringLiteral("Column 1, row 1: the computer's link, down."));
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
    // What the board widget paints, as into its window.
    QImage Painted() {
        return window_->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    static int WhitePixels(const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                count += image.pixel(x, y) == qRgb(255, 255, 255);
            }
        }
        return count;
    }

    // The mark's square outline is painted around position n's crossing point, and nowhere
    // else.
    bool MarkIsAt(int n) {
        const QImage painted = Painted();
        const QPoint c = CrossingPixel(n);
        const QRect outline(c - QPoint(8, 8), c + QPoint(8, 8));
        return WhitePixels(painted) == 4 * (outline.width() - 2) * 2 &&
               painted.pixel(outline.topLeft()) == qRgb(255, 255, 255) &&
               painted.pixel(outline.bottomRight()) == qRgb(255, 255, 255) &&
               painted.pixel(c) != qRgb(255, 255, 255);
    }

    // A repeat of a held Return, as the keyboard sends it while the key stays down.
    static void HoldReturn(QWidget* target) {
        if (target == nullptr) {
            return;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(target, &release);
    }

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
