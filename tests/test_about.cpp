/*
 * Tests the About dialog, Form1: its layout, focus, closing keys and link, and that it leaves the
 * game as it was. Every test starts with fresh windows from init and drops them in cleanup, so
 * Form1 and window_ must not be kept from one test to the next. About1Click shows the dialog
 * modally and returns only when it has closed, so a test first queues its checks with WhileShown
 * and then opens the dialog. Tests that need no modal loop call show() and send events directly.
 */
#include <QApplication>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "app/Unit1.h"
#include "app/Veltor.h"
#include "game/tables.h"
#include "tests/game_windows.h"

// Receives the addresses that the dialog hands over to the web browser.
class UrlCatcher : public QObject {
    Q_OBJECT

  public:
    // A list rather than the last address, so that a second hand-over shows up in the count.
    QList<QUrl> urls;

  public slots:
    // QDesktopServices calls the handler by its name, "open", so this has to stay a slot that
    // takes one QUrl.
    void open(const QUrl& url) { urls << url; }
};

namespace {

// Delivers the move straight to the widget, before returning and without the real pointer; the
// point is in the widget's own coordinates.
void SendMove(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

bool Underlined() {
    return Form1->Label4->font().underline();
}

// Runs checks while the dialog is shown modally, and closes it whatever they find.
void WhileShown(const std::function<void()>& checks) {
    // The timer cannot fire until an event loop runs, which is the dialog's own, so this must be
    // called before the dialog opens. The checks are copied because this function has returned by
    // then; locals they capture by reference live on, since the test is still waiting in the call
    // that opened the dialog.
    QTimer::singleShot(0, [checks] {
        checks();
        // The checks may have closed the dialog themselves. If not, it is closed here, or the test
        // would wait for ever; a failed QCOMPARE leaves only the checks, so this is still reached.
        if (Form1->isVisible()) {
            Form1->done(0);
        }
    });
}

}  // namespace

class TestAbout : public QObject {
    Q_OBJECT

  private slots:
    void init() { QVERIFY(StartShown(windows_, window_)); }

    void cleanup() { windows_.reset(); }

    void layoutAndTexts() {
        QVERIFY(Form1->isHidden());
        // Shown, the dialog keeps its size whatever it is asked, and the group's frame lies
        // 8 pixels in from its corner.
        Form1->show();
        Form1->resize(500, 400);
        QCOMPARE(Form1->size(), QSize(321, 171));
        // Probes just inside and just outside the frame, at its left edge and its bottom right
        // corner; childAt gives null where the dialog is bare.
        QCOMPARE(Form1->childAt(8, 60), Form1->GroupBox1);
        QCOMPARE(Form1->childAt(7, 60), nullptr);
        QCOMPARE(Form1->childAt(312, 112), Form1->GroupBox1);
        QCOMPARE(Form1->childAt(313, 113), nullptr);
        Form1->hide();
        QVERIFY(Form1->GroupBox1->title().isEmpty());
        QCOMPARE(Form1->Label1->text(), QStringLiteral("Product Name: Veltor"));
        QCOMPARE(Form1->Label2->text(), QStringLiteral("Version " VELTOR_VERSION));
        QCOMPARE(Form1->Label4->text(), TForm1::HomePage().host());
        QVERIFY(!Form1->Label4->text().isEmpty());
        // The labels take their text's size when the dialog opens.
        WhileShown([] {
            QCOMPARE(Form1->Label1->pos(), QPoint(16, 24));
            QCOMPARE(Form1->Label2->pos(), QPoint(16, 48));
            QCOMPARE(Form1->Label4->pos(), QPoint(112, 72));
            for (const QLabel* label : {Form1->Label1, Form1->Label2, Form1->Label4}) {
                // A label's geometry is relative to the group box, so the box's own rectangle is
                // taken from (0, 0).
                QVERIFY(QRect(QPoint(0, 0), Form1->GroupBox1->size()).contains(label->geometry()));
            }
        });
        window_->About1Click();
        QCOMPARE(Form1->Label4->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(Form1->Label4->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!Underlined());
        QCOMPARE(Form1->Button1->text(), QStringLiteral("Ok"));
        QCOMPARE(Form1->Button1->geometry(), QRect(224, 128, 75, 25));
        QVERIFY(!Form1->Button1->isDefault());
        QVERIFY(!Form1->Button1->autoDefault());
        const Qt::WindowFlags flags = Form1->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    }

    void showingPlaceCaptionAndFocus() {
        // A different caption beforehand shows that opening the dialog sets it again.
        Form1->setWindowTitle(QStringLiteral("something else"));
        bool checked = false;
        WhileShown([&] {
            QCOMPARE(QApplication::activeModalWidget(), Form1);
            QCOMPARE(Form1->windowTitle(), QStringLiteral("About"));
            QCOMPARE(Form1->frameGeometry().topLeft(), QPoint(195, 99));
            QCOMPARE(Form1->focusWidget(), Form1->Button1);
            // Reached only if every comparison above held, so the flag also proves that the checks
            // ran at all.
            checked = true;
            Form1->close();
        });
        // Goes through the menu action rather than its handler, so the connection between them is
        // tested too.
        window_->About1->trigger();
        QVERIFY(checked);
        QVERIFY(Form1->isHidden());
    }

    void placeTheUserMovedItToCarriesOver() {
        WhileShown([] { Form1->move(300, 200); });
        window_->About1Click();
        QPoint place;
        // Read during the second showing, after the first was closed with the dialog at its new
        // place.
        WhileShown([&] { place = Form1->frameGeometry().topLeft(); });
        window_->About1Click();
        QCOMPARE(place, QPoint(300, 200));
    }

    void closingKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Enter") << int{Qt::Key_Return} << true;
        QTest::newRow("keypad Enter") << int{Qt::Key_Enter} << true;
        QTest::newRow("Space") << int{Qt::Key_Space} << true;
        // QDialog by itself closes on Escape, so this row holds the dialog to the opposite.
        QTest::newRow("Escape") << int{Qt::Key_Escape} << false;
    }

    void closingKeys() {
        QFETCH(int, key);
        QFETCH(bool, closes);
        bool stillShown = false;
        WhileShown([&] {
            QTest::keyClick(Form1->Button1, static_cast<Qt::Key>(key));
            // Noted before WhileShown closes whatever is still open; afterwards the dialog is
            // hidden whichever key was pressed.
            stillShown = Form1->isVisible();
        });
        window_->About1Click();
        QCOMPARE(stillShown, !closes);
        QVERIFY(Form1->isHidden());
    }

    void underlineFollowsThePointerAndCarriesOver() {
        Form1->show();
        SendMove(Form1->Label4, QPoint(2, 2));
        QVERIFY(Underlined());
        QVERIFY(!Form1->Label4->font().bold() && !Form1->Label4->font().italic());
        // Leaving the link is not enough to clear the underline: over another label or outside the
        // group box it stays. Only the later move to a bare spot of the box, (290, 95), removes
        // it.
        SendMove(Form1->GroupBox1, Form1->Label1->geometry().center());  // over Label1
        QVERIFY(Underlined());
        SendMove(Form1, QPoint(3, 160));  // outside the group box
        QVERIFY(Underlined());
        Form1->hide();
        bool underlinedWhenShown = false;
        WhileShown([&] {
            // Must be read before the move below, which clears the underline that was carried over
            // from the earlier showing.
            underlinedWhenShown = Underlined();
            SendMove(Form1->GroupBox1, QPoint(290, 95));
        });
        window_->About1Click();
        QVERIFY(underlinedWhenShown);
        QVERIFY(!Underlined());
    }

    void linkHandsOverTheHomePageOnce() {
        UrlCatcher catcher;
        const QString scheme = TForm1::HomePage().scheme();
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");
        Form1->show();
        QTest::mouseClick(Form1->Label4, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        // Removed before the comparisons, since a failed one returns at once and would leave the
        // handler pointing at a destroyed catcher.
        QDesktopServices::unsetUrlHandler(scheme);
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral(VELTOR_HOME_PAGE))});
        QVERIFY(Form1->isVisible());
        QCOMPARE(Form1->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(Form1->Label4->cursor().shape(), Qt::PointingHandCursor);
    }

    // The second press of a double click is no click of its own.
    void doubleClickOpensTheHomePageOnce() {
        UrlCatcher catcher;
        const QString scheme = TForm1::HomePage().scheme();
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");
        Form1->show();
        // The events Qt delivers for a double click.
        for (const QEvent::Type type :
             {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            // A mouse event carries the buttons held after it, so a release reports none.
            const bool down = type != QEvent::MouseButtonRelease;
            QMouseEvent event(type, QPointF(3, 3), Form1->Label4->mapToGlobal(QPointF(3, 3)),
                              Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(Form1->Label4, &event);
        }
        QDesktopServices::unsetUrlHandler(scheme);
        QCOMPARE(catcher.urls.size(), 1);
    }

    // The dialog's text is fixed in size, so a large desktop font cannot break its layout.
    void labelsKeepTheirPlacesUnderALargeDesktopFont() {
        // Assigning alone would build the new windows before destroying the old ones, whose end
        // clears the module-level references.
        windows_.reset();
        const QFont desktop = QApplication::font();
        QFont large = desktop;
        large.setPointSize(16);
        QApplication::setFont(large);
        windows_ = std::make_unique<GameWindows>();
        // The large font is in force only while the windows are built, and is put back before any
        // check can fail and leave it to later tests.
        QApplication::setFont(desktop);
        Form1->show();

        const QRect inside = Form1->GroupBox1->contentsRect();
        const QList<QLabel*> labels{Form1->Label1, Form1->Label2, Form1->Label4};
        for (const QLabel* label : labels) {
            QVERIFY2(inside.contains(label->geometry()), qPrintable(label->objectName()));
            // pixelSize() is -1 for a font set in points, so this also shows that the size is
            // given in pixels.
            QCOMPARE(label->font().pixelSize(), 11);
            QCOMPARE(label->height(), 13);
            for (const QLabel* other : labels) {
                QVERIFY(label == other || !label->geometry().intersects(other->geometry()));
            }
        }
        QCOMPARE(Form1->Button1->font().pixelSize(), 11);
        QVERIFY(!Form1->font().bold() && !Form1->font().italic() && !Form1->font().underline());
    }

    // Qt's offscreen platform has no web browser, so the hand-over fails.
    void failedHandOverChangesNothing() {
        Form1->show();
        SendMove(Form1->Label4, QPoint(2, 2));
        // An error box would appear as one more top-level widget, so the list must be the same
        // after the call.
        const QList<QWidget*> before = QApplication::topLevelWidgets();
        Form1->Label4Click();
        QCOMPARE(QApplication::topLevelWidgets(), before);
        QVERIFY(Form1->isVisible());
        QVERIFY(Underlined());
        QCOMPARE(Form1->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(Form1->Label4->cursor().shape(), Qt::PointingHandCursor);
    }

    void dialogLeavesTheGameAlone() {
        // A move first, so that the comparison is not made on the opening board: (150, 90) is
        // crossing (5, 3), position 12, whose partner is 16.
        QTest::mouseClick(window_->PaintBox1, Qt::LeftButton, Qt::NoModifier, QPoint(150, 90));
        const game::OwnerTable owners = game::PositionOwner;
        const game::ComputerLinkGrid links = game::ComputerLinks;
        // The copy has its own pixels, so later painting on the surface cannot change what it is
        // compared with.
        const QImage board = window_->PaintBox1->Surface().copy();
        WhileShown([] { Form1->Button1->click(); });
        window_->About1Click();
        QVERIFY(game::PositionOwner == owners);
        QVERIFY(game::ComputerLinks == links);
        QCOMPARE(window_->PaintBox1->Surface(), board);
    }

  private:
    std::unique_ptr<GameWindows> windows_;
    // Points into windows_, which owns the window; init sets both together.
    TVeltor* window_ = nullptr;
};

// The classes with Q_OBJECT are defined in this source file, so their moc output has to be
// included after them.
QTEST_MAIN(TestAbout)
#include "test_about.moc"
