#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QtTest>

#include "app/Unit1.h"
#include "app/Veltor.h"
#include "game/tables.h"
#include "tests/test_support.h"

namespace {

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

}  // namespace

class TestWindow : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        window_ = std::make_unique<TVeltor>();
        Veltor = window_.get();
        form_ = std::make_unique<TForm1>();
        Form1 = form_.get();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanup() {
        Form1 = nullptr;
        Veltor = nullptr;
        form_.reset();
        window_.reset();
    }

    void captionSizesAndPlace() {
        QCOMPARE(window_->windowTitle(), QStringLiteral("Veltor "));
        QCOMPARE(window_->centralWidget()->size(), QSize(310, 320));
        QCOMPARE(window_->PaintBox1->geometry(), QRect(5, 13, 300, 300));
        QCOMPARE(window_->PaintBox1->mapTo(window_.get(), QPoint(0, 0)).y(),
                 window_->menuBar()->height() + 13);
        QCOMPARE(game::CellWidth, 30);
        QCOMPARE(game::CellHeight, 30);
        const QRect screen = window_->screen()->geometry();
        const QRect frame = window_->frameGeometry();
        QCOMPARE(frame.x(), (screen.width() - frame.width()) / 2);
        QCOMPARE(frame.y(), (screen.height() - frame.height()) / 2);
    }

    void windowCannotBeResizedOrMaximised() {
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
        for (QAction* a : {window_->NewGame1, window_->Exit1, window_->About1}) {
            QVERIFY(a->shortcut().isEmpty());
        }
    }

    void boardShowsTheFreshGame() {
        QCOMPARE(window_->PaintBox1->Surface().size(), QSize(300, 300));
        QCOMPARE(SurfaceAt(*window_, 30, 30), view::kLime);
        QCOMPARE(SurfaceAt(*window_, 15, 15), view::kTeal);
        QCOMPARE(SurfaceAt(*window_, 0, 0), view::kBlack);
    }

    void newGameRepaintsAtOnce() {
        BoardImage fresh;
        view::PaintBox1Paint(fresh.canvas);
        game::PositionOwner[12] = game::kHuman;
        view::DrawHumanLink(window_->PaintBox1->Canvas(), 12);
        QCOMPARE(SurfaceAt(*window_, 150, 90), view::kRed);
        window_->NewGame1->trigger();
        QCOMPARE(game::PositionOwner[12], 0);
        QCOMPARE(window_->PaintBox1->Surface(), fresh.image);
        window_->NewGame1->trigger();
        QCOMPARE(window_->PaintBox1->Surface(), fresh.image);
    }

    void exitEndsTheEventLoopWithStatusZero() {
        QTimer::singleShot(0, window_->Exit1, &QAction::trigger);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!window_->isVisible());
    }

  private:
    std::unique_ptr<TVeltor> window_;
    std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(TestWindow)
#include "test_window.moc"
