/*
 * Drives the real game window with mouse, menu and paint events, then checks the board's kept
 * surface, the game's global tables and the message boxes. Each test gets its own shown window
 * from init and gives it up in cleanup. Expected pictures come from a separate BoardImage painted
 * by the same view functions, so the comparisons show what the window adds or loses. Most events
 * are delivered synchronously, which lets a test look at the result on the next line; message
 * boxes are the exception and are answered from a timer.
 */
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include "app/Unit1.h"
#include "app/Veltor.h"
#include "game/tables.h"
#include "tests/game_windows.h"
#include "tests/test_support.h"
#include "view/hover.h"

namespace {

// Reads the surface the board keeps, in board pixels, and not what is on the screen, so no repaint
// has to happen first.
view::Rgb SurfaceAt(const TVeltor& window, int x, int y) {
    const QRgb p = window.PaintBox1->Surface().pixel(x, y);
    return {static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
            static_cast<std::uint8_t>(qBlue(p))};
}

QStringList Captions(const QList<QAction*>& actions) {
    QStringList out;
    for (const QAction* a : actions) {
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    return out;
}

// What a message box showed, read while it is up, before it is dismissed.
struct MessageSeen {
    int count = 0;
    QString title;
    QString text;
    // Starts as an icon the win message does not have, so the NoIcon check can pass only after a
    // box was really read.
    QMessageBox::Icon icon = QMessageBox::Warning;
    int buttons = 0;
    QString button;
    bool modal = false;
    bool bothLinksOnBoard = false;
};

// From a timer, finds each message box as it opens, records it and presses its OK button.
void CloseMessageBoxes(MessageSeen& seen, const TVeltor& window, int human, int computer) {
    // The timer is a child of the window and is deleted with it; until then it goes on ticking, so
    // seen has to outlive any event processing in between. The cast is there because a QObject
    // parent cannot be const.
    auto* timer = new QTimer(const_cast<TVeltor*>(&window));
    QObject::connect(timer, &QTimer::timeout, [&seen, &window, human, computer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Most ticks find no box open and leave the record alone.
        if (box == nullptr) {
            return;
        }
        ++seen.count;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = static_cast<int>(box->buttons().size());
        seen.button = box->button(QMessageBox::Ok)->text();
        seen.modal = box->windowModality() == Qt::ApplicationModal;
        // Reads each link 15 pixels, half a cell, from its crossing. The human's links lie flat on
        // even decoded rows and upright on odd ones; the computer's are the other way round, so
        // the two offsets are swapped.
        const QPoint h = CrossingPixel(human) +
                         (game::DecodePosition(human).row % 2 == 0 ? QPoint(15, 0) : QPoint(0, 15));
        const QPoint c =
            CrossingPixel(computer) +
            (game::DecodePosition(computer).row % 2 == 0 ? QPoint(0, 15) : QPoint(15, 0));
        // Taken while the box is still open, so it proves that the winning move and its reply were
        // both drawn before the message came up.
        seen.bothLinksOnBoard = SurfaceAt(window, h.x(), h.y()) == view::kRed &&
                                SurfaceAt(window, c.x(), c.y()) == view::kLime;
        // Closes the box so that the mouse click that opened it can return to the test. It has to
        // come last, after everything has been read from the box.
        box->button(QMessageBox::Ok)->click();
    });
    timer->start(10);
}

}  // namespace

class TestWindow : public QObject {
    Q_OBJECT

  private slots:
    // Runs before each test and each data row. If it fails, QtTest skips the test's body, so no
    // test works on a window that did not come up.
    void init() { QVERIFY(StartShown(windows_, window_)); }

    // Deletes the windows, after which window_ points to nothing valid until the next init.
    void cleanup() { windows_.reset(); }

    void captionSizesAndPlace() {
        QCOMPARE(window_->windowTitle(), QStringLiteral("Veltor "));
        QCOMPARE(window_->centralWidget()->size(), QSize(310, 320));
        QCOMPARE(window_->PaintBox1->geometry(), QRect(5, 13, 300, 300));
        // The board sits 13 pixels down in the central widget, which itself starts below the menu
        // bar.
        QCOMPARE(window_->PaintBox1->mapTo(window_, QPoint(0, 0)).y(),
                 window_->menuBar()->height() + 13);
        QCOMPARE(view::CellWidth, 30);
        QCOMPARE(view::CellHeight, 30);
        const QRect screen = window_->screen()->geometry();
        const QRect frame = window_->frameGeometry();
        QCOMPARE(frame.x(), (screen.width() - frame.width()) / 2);
        QCOMPARE(frame.y(), (screen.height() - frame.height()) / 2);
    }

    void windowCannotBeResizedOrMaximised() {
        // Equal minimum and maximum sizes are what fix the window's size; the resize further down
        // is clamped back to them.
        QCOMPARE(window_->minimumSize(), window_->maximumSize());
        const Qt::WindowFlags flags = window_->windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        window_->resize(600, 600);
        QCOMPARE(window_->centralWidget()->size(), QSize(310, 320));
    }

    void menuTree() {
        QCOMPARE(Captions(window_->MainMenu1->actions()),
                 (QStringList{QStringLiteral("&File"), QStringLiteral("&Help")}));
        QCOMPARE(Captions(window_->File1->actions()),
                 (QStringList{QStringLiteral("&New Game"), QStringLiteral("-"),
                              QStringLiteral("&Exit")}));
        QCOMPARE(Captions(window_->Help1->actions()), QStringList{QStringLiteral("&About")});
    }

    void boardShowsTheFreshGame() {
        QCOMPARE(window_->PaintBox1->Surface().size(), QSize(300, 300));
        // One pixel for each part of the picture: the opening link, the empty ground and the
        // board's edge.
        QCOMPARE(SurfaceAt(*window_, 30, 30), view::kLime);
        QCOMPARE(SurfaceAt(*window_, 15, 15), view::kTeal);
        QCOMPARE(SurfaceAt(*window_, 0, 0), view::kBlack);
    }

    // The first paint shows the fresh board, and the surface the board keeps holds it.
    void firstPaintIsTheFreshBoard() {
        BoardImage fresh;
        view::PaintBox1Paint(fresh.canvas);
        // Two QImages are equal only if their formats are too, so the grabbed picture is converted
        // to the format of the BoardImage.
        const QImage painted =
            window_->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(painted, fresh.image);
        QCOMPARE(window_->PaintBox1->Surface(), fresh.image);
    }

    // Rendered into an image, the board lands at the painter's offset, and only inside the
    // area asked for, whatever the image's format.
    void renderIntoAnImage_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QRect>("area");
        const QRect whole(0, 0, view::kBoardPixels, view::kBoardPixels);
        QTest::newRow("whole") << int{QImage::Format_RGB32} << QPoint(0, 0) << whole;
        QTest::newRow("premultiplied")
            << int{QImage::Format_ARGB32_Premultiplied} << QPoint(0, 0) << whole;
        QTest::newRow("offset") << int{QImage::Format_RGB32} << QPoint(7, 5) << whole;
        // The area's own corner lands on the offset: board pixel (40, 30) goes to (3, 2) in the
        // target, and everything outside the 100 x 60 pixels from there keeps its fill.
        QTest::newRow("part") << int{QImage::Format_RGB32} << QPoint(3, 2)
                              << QRect(40, 30, 100, 60);
        // A 16-bit image holds fewer shades, so the expected picture is drawn into the same format
        // and loses the same bits.
        QTest::newRow("16-bit") << int{QImage::Format_RGB16} << QPoint(3, 2) << whole;
    }

    void renderIntoAnImage() {
        QFETCH(int, format);
        QFETCH(QPoint, offset);
        QFETCH(QRect, area);
        BoardImage fresh;
        view::PaintBox1Paint(fresh.canvas);
        constexpr QRgb kUntouched = 0xffff00ff;
        // The target is 20 pixels larger than the board each way, which leaves a margin at every
        // offset used, where stray painting would show.
        QImage target(view::kBoardPixels + 20, view::kBoardPixels + 20,
                      static_cast<QImage::Format>(format));
        target.fill(kUntouched);
        window_->PaintBox1->render(&target, offset, QRegion(area));
        QImage expected(target.size(), target.format());
        expected.fill(kUntouched);
        // The temporary painter ends with this statement, so the expected image is finished before
        // it is compared.
        QPainter(&expected).drawImage(offset, fresh.image, area);
        QCOMPARE(target.convertToFormat(QImage::Format_RGB32),
                 expected.convertToFormat(QImage::Format_RGB32));
    }

    void newGameRepaintsAtOnce() {
        BoardImage fresh;
        view::PaintBox1Paint(fresh.canvas);
        // Sets up a human link by hand, in the table and on the surface, so that no reply is
        // played and New Game has exactly one link to remove.
        game::PositionOwner[12] = game::kHuman;
        view::DrawHumanLink(window_->PaintBox1->UpToDateCanvas(), 12);
        QCOMPARE(SurfaceAt(*window_, 150, 90), view::kRed);
        window_->NewGame1->trigger();
        QCOMPARE(game::PositionOwner[12], 0);
        // No events are processed after the trigger, so the board must have been redrawn within
        // it.
        QCOMPARE(window_->PaintBox1->Surface(), fresh.image);
        window_->NewGame1->trigger();
        QCOMPARE(window_->PaintBox1->Surface(), fresh.image);
    }

    void exitEndsTheEventLoopWithStatusZero() {
        // The zero timer fires only once exec is running, so Exit is triggered inside the loop it
        // has to end.
        QTimer::singleShot(0, window_->Exit1, &QAction::trigger);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!window_->isVisible());
    }

    void pressPlaysAMoveAndTheReply_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("left") << int{Qt::LeftButton} << int{Qt::NoModifier};
        QTest::newRow("right") << int{Qt::RightButton} << int{Qt::NoModifier};
        QTest::newRow("middle") << int{Qt::MiddleButton} << int{Qt::NoModifier};
        QTest::newRow("shift") << int{Qt::LeftButton} << int{Qt::ShiftModifier};
        QTest::newRow("control alt")
            << int{Qt::RightButton} << int{Qt::ControlModifier | Qt::AltModifier};
    }

    void pressPlaysAMoveAndTheReply() {
        QFETCH(int, button);
        QFETCH(int, modifiers);
        // Only a press is sent, with no release, so the move has to be played on the press itself.
        QTest::mousePress(window_->PaintBox1, static_cast<Qt::MouseButton>(button),
                          Qt::KeyboardModifiers(modifiers), QPoint(150, 90));
        QCOMPARE(game::PositionOwner[12], int{game::kHuman});
        QCOMPARE(game::PositionOwner[16], int{game::kComputer});
        // Row 4, column 4 is position 16's lattice point, at board pixel (120, 120) with 30 pixels
        // to a cell.
        QCOMPARE(game::ComputerLinks[4][4], 1);
        QCOMPARE(SurfaceAt(*window_, 150, 90), view::kRed);
        QCOMPARE(SurfaceAt(*window_, 100, 120), view::kLime);
        QCOMPARE(SurfaceAt(*window_, 90, 120), view::kBlack);  // its cross on top
    }

    void doubleClickPlaysOneMove() {
        QTest::mouseDClick(window_->PaintBox1, Qt::LeftButton, Qt::NoModifier, QPoint(150, 90));
        int taken = 0;
        for (int n = 1; n <= game::kPositionCount; ++n) {
            taken += game::PositionOwner[n] != game::kFree;
        }
        // The opening position, the human's 12 and the reply at 16; the rest of the double click
        // finds 12 taken.
        QCOMPARE(taken, 3);
    }

    void pressesOnTakenOrNoPositionChangeNothing_data() {
        QTest::addColumn<QPoint>("at");
        QTest::newRow("opening position") << QPoint(30, 30);
        QTest::newRow("played position") << QPoint(150, 90);
        QTest::newRow("its reply") << QPoint(120, 120);
        QTest::newRow("edge dot") << QPoint(0, 30);
        QTest::newRow("bottom-right corner") << QPoint(299, 299);
    }

    void pressesOnTakenOrNoPositionChangeNothing() {
        QFETCH(QPoint, at);
        QTest::mouseClick(window_->PaintBox1, Qt::LeftButton, Qt::NoModifier, QPoint(150, 90));
        const game::OwnerTable owners = game::PositionOwner;
        const game::ComputerLinkGrid links = game::ComputerLinks;
        // The deep copy keeps later drawing on the surface from changing the picture it is
        // compared with.
        const QImage board = window_->PaintBox1->Surface().copy();
        QTest::mouseClick(window_->PaintBox1, Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(game::PositionOwner == owners);
        QVERIFY(game::ComputerLinks == links);
        QCOMPARE(window_->PaintBox1->Surface(), board);
    }

    void winMessageShowsAfterEveryMoveOnceWon() {
        MessageSeen seen;
        // 33 is the move that completes the computer's chain and 37 the reply to it; their links
        // are looked for while the box is up.
        CloseMessageBoxes(seen, *window_, 33, 37);
        for (const int n : {11, 15, 24}) {
            QTest::mouseClick(window_->PaintBox1, Qt::LeftButton, Qt::NoModifier, CrossingPixel(n));
        }
        QCOMPARE(seen.count, 0);
        QTest::mouseClick(window_->PaintBox1, Qt::LeftButton, Qt::NoModifier, CrossingPixel(33));
        // The count is read straight after the click, so the box was opened, recorded and closed
        // within it.
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.title, QStringLiteral("I win"));
        QCOMPARE(seen.text, QStringLiteral("I'm sorry but I win"));
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons, 1);
        QCOMPARE(seen.button, QStringLiteral("OK"));
        QVERIFY(seen.modal);
        QVERIFY(seen.bothLinksOnBoard);
        // The game goes on after the win: 12 is still free, its reply is still played, and the
        // finished chain brings the message up again.
        QTest::mouseClick(window_->PaintBox1, Qt::LeftButton, Qt::NoModifier, CrossingPixel(12));
        QCOMPARE(seen.count, 2);
        QCOMPARE(game::PositionOwner[16], int{game::kComputer});
        QTest::mouseClick(window_->PaintBox1, Qt::LeftButton, Qt::NoModifier, CrossingPixel(12));
        QCOMPARE(seen.count, 2);  // a taken position plays nothing, so no message

        window_->NewGame1->trigger();
        // The same move as before, now on a fresh board without the chain, so it must bring no
        // message.
        QTest::mouseClick(window_->PaintBox1, Qt::LeftButton, Qt::NoModifier, CrossingPixel(12));
        QCOMPARE(seen.count, 2);
        QCOMPARE(game::PositionOwner[12], int{game::kHuman});
        QCOMPARE(game::PositionOwner[33], int{game::kFree});
    }

    void hoverFollowsThePointerWithoutAButton() {
        QMouseEvent move(QEvent::MouseMove, QPointF(150, 90),
                         window_->PaintBox1->mapToGlobal(QPointF(150, 90)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window_->PaintBox1, &move);
        // This point lies 15 pixels left of position 12's crossing, on the flat link the preview
        // draws.
        QCOMPARE(SurfaceAt(*window_, 135, 90), view::kRed);
        QCOMPARE(game::PositionOwner[12], int{game::kFree});
        // Without mouse tracking Qt sends a widget move events only while a button is held, so
        // there would be no preview.
        QVERIFY(window_->PaintBox1->hasMouseTracking());
    }

    // Under screen scaling a press arrives between pixels; it plays the board pixel whose
    // block holds it (floor), not the one toward zero or the nearest.
    void fractionalPressPlaysThePixelHoldingIt_data() {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<int>("played");  // 0: nothing
        // The floor of -0.5 is -1, above the board; rounding toward zero would give row 0 and play
        // position 2.
        QTest::newRow("just above position 2's top corner") << QPointF(90.0, -0.5) << 0;
        QTest::newRow("inside position 2's top corner") << QPointF(90.4, 0.6) << 2;
        QTest::newRow("left of the board, bottom row") << QPointF(-0.5, 299.7) << 0;
        // The floor of 119.99 is 119, still in position 20; the nearest pixel, 120, already
        // belongs to 25, as the next row shows.
        QTest::newRow("last pixel of position 20") << QPointF(119.99, 150.0) << 20;
        QTest::newRow("first pixel of position 25") << QPointF(120.0, 150.5) << 25;
        QTest::newRow("position 21") << QPointF(150.9, 150.2) << 21;
    }

    void fractionalPressPlaysThePixelHoldingIt() {
        QFETCH(QPointF, at);
        QFETCH(int, played);
        QMouseEvent press(QEvent::MouseButtonPress, at, window_->PaintBox1->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window_->PaintBox1, &press);
        // Stays 0 if the press played nothing; on a fresh board one press gives the human one
        // position at most.
        int human = 0;
        for (int n = 1; n <= game::kPositionCount; ++n) {
            if (game::PositionOwner[n] == game::kHuman) {
                human = n;
            }
        }
        QCOMPARE(human, played);
    }

    void backForwardAndOtherButtonsDoNothing_data() {
        QTest::addColumn<int>("button");
        QTest::newRow("back") << int{Qt::BackButton};
        QTest::newRow("forward") << int{Qt::ForwardButton};
        QTest::newRow("task") << int{Qt::TaskButton};
        QTest::newRow("extra 5") << int{Qt::ExtraButton5};
    }

    void backForwardAndOtherButtonsDoNothing() {
        const game::OwnerTable owners = game::PositionOwner;
        const QImage board = window_->PaintBox1->Surface().copy();
        QTest::mouseClick(window_->PaintBox1, static_cast<Qt::MouseButton>(button()),
                          Qt::NoModifier, QPoint(150, 90));
        QVERIFY(game::PositionOwner == owners);
        QCOMPARE(window_->PaintBox1->Surface(), board);
    }

    // A paint request redraws the board from the tables, but only inside the area it names:
    // the preview and the grid line its wipe broke go there, and stay everywhere else.
    void paintRequestRepaintsOnlyTheAreaItNames_data() {
        QTest::addColumn<QRect>("area");  // board pixels
        QTest::newRow("whole board") << QRect(0, 0, 300, 300);
        QTest::newRow("left half") << QRect(0, 0, 150, 300);
        QTest::newRow("a small box") << QRect(100, 80, 90, 25);
        QTest::newRow("beyond the board") << QRect(-40, -40, 1000, 1000);
    }

    void paintRequestRepaintsOnlyTheAreaItNames() {
        QFETCH(QRect, area);
        Hover(QPoint(150, 90));  // preview of 12
        // The surface now differs from a fresh board in two ways, the preview and the broken line,
        // so repainted and untouched pixels can be told apart.
        Hover(QPoint(210, 90));  // preview of 13; 12's wipe breaks the line at x = 150
        const QImage before = window_->PaintBox1->Surface().copy();
        BoardImage fresh;
        view::PaintBox1Paint(fresh.canvas);

        RequestPaint(area);

        const QImage& after = window_->PaintBox1->Surface();
        // Clips the request to the board: the area from (-40, -40) with sides of 1000 becomes the
        // whole 300 x 300.
        const QRect repainted = area & QRect(0, 0, 300, 300);
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 300; ++x) {
                const QRgb expected =
                    repainted.contains(x, y) ? fresh.image.pixel(x, y) : before.pixel(x, y);
                if (after.pixel(x, y) != expected) {
                    QFAIL(qPrintable(QStringLiteral("board pixel (%1, %2)").arg(x).arg(y)));
                }
            }
        }
        QCOMPARE(view::HoverCol, 6);  // the state still names the last preview
    }

    // The window's own updates after a hover step are not paint requests.
    void ownUpdatesKeepThePreview() {
        Hover(QPoint(150, 90));
        // Lets the update queued by the hover happen, and the next line forces one more; neither
        // may redraw the board from the tables, which would lose the preview.
        QCoreApplication::processEvents();
        window_->PaintBox1->repaint();
        QCOMPARE(SurfaceAt(*window_, 135, 90), view::kRed);
    }

    void boardIsPaintedOnceAtStart() {
        // Replaces init's window, which has already been painted, with one not yet shown. The old
        // one is deleted first so that two sets of windows, which share globals such as Form1, do
        // not exist together.
        windows_.reset();
        windows_ = std::make_unique<GameWindows>();
        window_ = windows_->window();
        int paints = 0;
        // Counts the paint and then passes it on to the window's own handler; without that call
        // the board would stay undrawn and the last check would fail.
        window_->PaintBox1->OnPaint = [this, &paints] {
            ++paints;
            window_->PaintBox1Paint();
        };
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        // Lets any paint still waiting in the queue arrive, so that a second one would be counted.
        QCoreApplication::processEvents();
        QCOMPARE(paints, 1);
        QCOMPARE(SurfaceAt(*window_, 30, 30), view::kLime);
    }

    void aboutDialogBelongsToTheGameWindow() {
        QCOMPARE(Form1->parentWidget(), window_);
        QVERIFY(Form1->isWindow());
        Form1->show();
        // The dialog has its native window by the time it is exposed, and the next check needs
        // that window's handle.
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QCOMPARE(Form1->windowHandle()->transientParent(), window_->windowHandle());
        QCOMPARE(Form1->pos(), QPoint(195, 99));
        Form1->hide();
    }

  private:
    // Wrapped in a method because QFETCH declares a local variable, which lets the caller use the
    // column's value inside an expression.
    int button() {
        QFETCH(int, button);
        return button;
    }

    // Moves the pointer to a board pixel with no button held, as a plain hover does.
    void Hover(QPoint at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at),
                         window_->PaintBox1->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(window_->PaintBox1, &move);
    }

    // What a window system sends when part of the window is uncovered.
    void RequestPaint(const QRect& boardArea) {
        // The event goes to the native window, so the board's area is moved into window
        // coordinates first: 5 to the right, and down by the menu bar's height plus 13.
        QExposeEvent expose(
            QRegion(boardArea.translated(window_->PaintBox1->mapTo(window_, QPoint()))));
        QCoreApplication::sendEvent(window_->windowHandle(), &expose);
    }

    // Owns the windows; window_ only points to the game window among them and must not be deleted
    // by itself.
    std::unique_ptr<GameWindows> windows_;
    TVeltor* window_ = nullptr;
};

// Creates the QApplication that widgets need before any test runs.
QTEST_MAIN(TestWindow)
#include "test_window.moc"
