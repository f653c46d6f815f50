// The page's catalog as text (view/translations.h), and the texts taken through it: what a
// malformed line or a count beyond its table leaves in English.
#include <QtTest>

#include "view/texts.h"
#include "view/translations.h"

namespace {

// Polish's three forms, for the counts 0 to 5.
constexpr char kCatalog[] =
    "&File\t&Plik\n"
    "%d link\t%d links\t2,0,1,1,1,2\t%d połączenie\t%d połączenia\t%d połączeń\n";

// Turns an empty view, which is how a missing translation comes back, into a visible "(none)", so
// that the data rows can name that case and a failed comparison prints something readable.
QString Out(std::string_view text) {
    return text.empty() ? QStringLiteral("(none)")
                        : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT

  private slots:
    // QtTest runs this after each test and each data row. A failed QCOMPARE returns from its
    // function at once, so without this step a catalog local to that function could still be in
    // use after it is gone.
    void cleanup() { view::UseTranslations(nullptr); }

    void lines_data() {
        QTest::addColumn<QByteArray>("catalog");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("oneLink");
        // Count 1 has index 0 in the table 2,0,1,1,1,2, which picks the first form.
        QTest::newRow("whole") << QByteArray(kCatalog) << "&Plik"
                               << "%d połączenie";
        QTest::newRow("an empty translation") << QByteArray("&File\t\n") << "(none)"
                                              << "(none)";
        QTest::newRow("three fields") << QByteArray("&File\t&Plik\textra\n") << "(none)"
                                      << "(none)";
        // Count 1 is given form 3, but only forms 0 and 1 follow the table, so the pair gives
        // nothing.
        QTest::newRow("a form index out of range")
            << QByteArray("%d link\t%d links\t0,3\tone\ttwo\n") << "(none)"
            << "(none)";
        QTest::newRow("an index that is no number")
            << QByteArray("%d link\t%d links\t0,x\tone\ttwo\n") << "(none)"
            << "(none)";
        QTest::newRow("no final newline") << QByteArray("&File\t&Plik") << "&Plik"
                                          << "(none)";
        QTest::newRow("a pair with nothing after its plural")
            << QByteArray("%d link\t%d links\n") << "(none)"
            << "(none)";
        // The line has five fields, so it is a pair with "&File" as its singular, and asking for
        // the plain text "&File" must not find "&Plik".
        QTest::newRow("a text's English that is a pair's start")
            << QByteArray("&File\t&Plik\t0\tx\ty\n") << "(none)"
            << "(none)";
    }

    void lines() {
        QFETCH(QByteArray, catalog);
        QFETCH(QString, file);
        QFETCH(QString, oneLink);
        const view::CatalogText text(catalog.toStdString());
        QCOMPARE(Out(text.Text("&File")), file);
        QCOMPARE(Out(text.Plural("%d link", "%d links", 1)), oneLink);
    }

    void textsComeFromTheCatalogInUse() {
        const view::CatalogText text(kCatalog);
        view::UseTranslations(&text);
        QCOMPARE(Out(view::TextOf(view::Text::kMenuFile)), QStringLiteral("&Plik"));
        // In the table, one link has form 0 and four links have form 1; the form's %d becomes the
        // count.
        QCOMPARE(QString::fromStdString(view::Links(1)), QStringLiteral("1 połączenie"));
        QCOMPARE(QString::fromStdString(view::Links(4)), QStringLiteral("4 połączenia"));
        // Beyond the counts the catalog was made for, and where it has no text: English.
        QCOMPARE(QString::fromStdString(view::Links(6)), QStringLiteral("6 links"));
        QCOMPARE(Out(view::TextOf(view::Text::kMenuHelp)), QStringLiteral("&Help"));
        // The ampersand of the menu caption has to stay in the page's line, which also ends with a
        // newline.
        QVERIFY(view::PageTexts().find("menu-file\tPlik") == std::string::npos);
        QVERIFY(view::PageTexts().find("menu-file\t&Plik\n") != std::string::npos);
        view::UseTranslations(nullptr);
        QCOMPARE(QString::fromStdString(view::Links(1)), QStringLiteral("1 link"));
    }
};

QTEST_APPLESS_MAIN(TestTranslations)
#include "test_translations.moc"
