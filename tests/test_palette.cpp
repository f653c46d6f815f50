/*
 * Measures whether the text in both windows can be read under a light and a dark application
 * palette, and that the board's colours follow neither. Each row gets new windows from init, may
 * switch the palette, shows the windows and compares text with background through TextContrast.
 * The palette belongs to the whole application, so cleanup puts the default back.
 */
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <cmath>

#include "app/Unit1.h"
#include "app/Veltor.h"
#include "tests/game_windows.h"
#include "tests/test_support.h"

namespace {

// Weighs the linearised channels into a brightness from 0 for black to 1 for white. The grey (53,
// 53, 53) comes to about 0.036.
double Luminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The contrast ratio of two colours, 1 to 21; 4.5 is what running text needs.
double Contrast(const QColor& a, const QColor& b) {
    // Sorting the two makes the argument order irrelevant, and the 0.05 keeps black from dividing
    // by zero: white on black gives 1.05 / 0.05 = 21.
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark desktop palette that, like many, leaves the link colour at its default.
QPalette DarkPalette() {
    QPalette dark;
    const QColor window(53, 53, 53);
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base}) {
        dark.setColor(role, window);
    }
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        dark.setColor(role, Qt::white);
    }
    return dark;
}

// Asks the widget for its own roles, since a button and a label can take their text and background
// from different palette entries.
double TextContrast(const QWidget* w) {
    return Contrast(w->palette().color(w->foregroundRole()),
                    w->palette().color(w->backgroundRole()));
}

}  // namespace

class TestPalette : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        windows_ = std::make_unique<GameWindows>();
        window_ = windows_->window();
        form_ = windows_->form();
    }

    void cleanup() {
        // Destroys the windows, after which window_ and form_ dangle until the next init.
        windows_.reset();
        QApplication::setPalette(QPalette());
    }

    void legibleUnderEitherPalette_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void legibleUnderEitherPalette() {
        QFETCH(bool, dark);
        if (dark) {
            // Set after the windows were built, so they have to follow a palette change and not
            // just read the palette at creation.
            QApplication::setPalette(DarkPalette());
        }
        window_->show();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_));
        const std::vector<const QWidget*> widgets{
            form_->Label1,      form_->Label2,  form_->Label4, form_->Button1,
            window_->menuBar(), window_->File1, window_->Help1};
        for (const QWidget* w : widgets) {
            QVERIFY2(TextContrast(w) >= 4.5, qPrintable(w->objectName()));
        }
        // Pure blue has a contrast of only about 1.4 on the dark grey, so the link must be blue in
        // the light palette and some other colour in the dark one.
        QCOMPARE(form_->Label4->palette().color(QPalette::WindowText) == QColor(Qt::blue), !dark);
        // The board keeps its own colours.
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        const QImage& board = window_->PaintBox1->Surface();
        QCOMPARE(board.pixel(15, 15), Pixel(view::kTeal));
        QCOMPARE(board.pixel(30, 30), Pixel(view::kLime));
    }

  private:
    std::unique_ptr<GameWindows> windows_;
    TVeltor* window_ = nullptr;
    TForm1* form_ = nullptr;
};

QTEST_MAIN(TestPalette)
#include "test_palette.moc"
