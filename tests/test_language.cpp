// The program in the player's language, as the session gives it. Run once per language under
// that language's locale (LC_ALL, from locales the tests generate), and under the C locale,
// English and a language without a catalog, which keep the program's own English: each run
// checks the rows of tests/languages.txt for the language it names (VELTOR_TEST_LANGUAGE).
#include <QAccessible>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "app/Unit1.h"
#include "app/Veltor.h"
#include "app/language/session_language.h"
#include "tests/game_windows.h"
#include "view/texts.h"
#include "view/words.h"

namespace {

// What the win message showed, read from a timer while it is up, then closed with its OK.
QString WinMessageSeen(TVeltor& window) {
    // Expects a board where 11, 15, 24 and 33 are still free, and returns a null string if no
    // message comes up.
    QString seen;
    QTimer timer;
    // The lambda holds `seen` by reference. That is sound because the timer is a local declared
    // after it, so it is destroyed first and cannot fire into a dead string.
    QObject::connect(&timer, &QTimer::timeout, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr) {
            seen = QStringList{box->windowTitle(), box->text(),
                               box->button(QMessageBox::Ok)->text(), box->accessibleDescription()}
                       .join(QLatin1Char('|'));
            box->button(QMessageBox::Ok)->click();
        }
    });
    // The timer has to run before the first click: the message is modal, so the winning click does
    // not return until something inside its event loop presses OK.
    timer.start(10);
    for (const int n : {11, 15, 24, 33}) {
        QTest::mouseClick(window.PaintBox1, Qt::LeftButton, Qt::NoModifier, CrossingPixel(n));
    }
    return seen;
}

// The view's texts are UTF-8 in std::string, which is how fromStdString decodes them.
QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

class TestLanguage : public QObject {
    Q_OBJECT

  private slots:
    // Runs once, ahead of the first init(), so the language is set before any window is built.
    void initTestCase() { UseSessionLanguage(VELTOR_BUILD_LOCALEDIR); }

    void init() { QVERIFY(StartShown(windows_, window_)); }

    void cleanup() { windows_.reset(); }

    void playerReadsAndHears_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("expected");
        const QByteArray language = qgetenv("VELTOR_TEST_LANGUAGE");
        QFile table(QStringLiteral(VELTOR_LANGUAGE_TABLE));
        QVERIFY(table.open(QIODevice::ReadOnly));
        int rows = 0;
        while (!table.atEnd()) {
            // chopped(1) drops the line's last byte whatever it is, so the table's last row needs
            // its newline too. Lines that do not split into exactly three fields, blank ones among
            // them, are passed over.
            const QList<QByteArray> row = table.readLine().chopped(1).split('\t');
            if (row.size() == 3 && row[0] == language) {
                // The second field is both the row's tag in the test output and the key that
                // Seen() looks up.
                QTest::newRow(row[1].constData())
                    << QString::fromUtf8(row[1]) << QString::fromUtf8(row[2]);
                ++rows;
            }
        }
        // A language name that matches nothing in the table fails here instead of passing with
        // nothing compared.
        QVERIFY2(rows > 0, "no rows for the language");
    }

    void playerReadsAndHears() {
        QFETCH(QString, what);
        QFETCH(QString, expected);
        QCOMPARE(Seen(what), expected);
    }

  private:
    // Gives the text for one key of the table, with several texts joined by '|' to fit one field.
    // Some keys play moves, which is harmless to other rows because init() starts new windows for
    // each.
    QString Seen(const QString& what) {
        TForm1& about = *windows_->form();
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(window_->PaintBox1);
        if (what == "caption") {
            return window_->windowTitle();
        }
        if (what == "menus") {
            return QStringList{window_->File1->title(), window_->NewGame1->text(),
                               window_->Exit1->text(), window_->Help1->title(),
                               window_->About1->text()}
                .join(QLatin1Char('|'));
        }
        if (what == "about") {
            return QStringList{about.windowTitle(), about.Label1->text(), about.Label2->text(),
                               about.Button1->text()}
                .join(QLatin1Char('|'));
        }
        if (what == "win") {
            return WinMessageSeen(*window_);
        }
        if (what == "board") {
            return board->text(QAccessible::Name) + QLatin1Char('|') +
                   board->text(QAccessible::Description);
        }
        if (what == "opening") {
            return Text(view::DescribeOpening());
        }
        if (what == "move") {
            // The move is really played first, so the description is asked for with 12 and the
            // computer's reply on the board.
            QTest::mouseClick(window_->PaintBox1, Qt::LeftButton, Qt::NoModifier,
                              CrossingPixel(12));
            return Text(view::DescribeMove(12));
        }
        if (what == "blocked") {
            return Text(view::DescribeBlocked(view::Key::kRight));
        }
        if (what == "summary") {
            return Text(view::DescribeBoard());
        }
        // Any key not matched above ends here, so a misspelt one fails on the comparison. The
        // numbers reach different plural forms: in Polish 1 has its own, 2 and 22 share one, and 0
        // and 5 share another.
        QStringList links;
        for (const int n : {0, 1, 2, 5, 22}) {
            links << Text(view::Links(n));
        }
        return links.join(QLatin1Char('|'));
    }

    // Owns the windows; `window_` is a plain pointer set along with it, and is to be used only
    // between init() and cleanup().
    std::unique_ptr<GameWindows> windows_;
    TVeltor* window_ = nullptr;
};

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
