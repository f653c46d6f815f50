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

QString Out(const char* text) {
    return text == nullptr ? QStringLiteral("(none)") : QString::fromUtf8(text);
}

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { view::UseTranslations(nullptr); }

    void lines_data() {
        QTest::addColumn<QByteArray>("catalog");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("fiveLinks");
        QTest::newRow("whole") << QByteArray(kCatalog) << "&Plik"
                               << "%d połączeń";
        QTest::newRow("an empty translation") << QByteArray("&File\t\n") << "(none)"
                                              << "(none)";
        QTest::newRow("three fields") << QByteArray("&File\t&Plik\textra\n") << "(none)"
                                      << "(none)";
        QTest::newRow("a form index out of range")
            << QByteArray("%d link\t%d links\t0,3\tone\ttwo\n") << "(none)"
            << "(none)";
        QTest::newRow("an index that is no number")
            << QByteArray("%d link\t%d links\t0,x\tone\ttwo\n") << "(none)"
            << "(none)";
        QTest::newRow("no final newline") << QByteArray("&File\t&Plik") << "&Plik"
                                          << "(none)";
    }

    void lines() {
        QFETCH(QByteArray, catalog);
        QFETCH(QString, file);
        QFETCH(QString, fiveLinks);
        const view::CatalogText text(catalog.toStdString());
        QCOMPARE(Out(text.Text("&File")), file);
        QCOMPARE(Out(text.Plural("%d link", "%d links", 5)), fiveLinks);
    }

    void textsComeFromTheCatalogInUse() {
        const view::CatalogText text(kCatalog);
        view::UseTranslations(&text);
        QCOMPARE(QString::fromUtf8(view::TextOf(view::Text::kMenuFile).data()),
                 QStringLiteral("&Plik"));
        QCOMPARE(QString::fromStdString(view::Links(1)), QStringLiteral("1 połączenie"));
        QCOMPARE(QString::fromStdString(view::Links(4)), QStringLiteral("4 połączenia"));
        // Beyond the counts the catalog was made for, and where it has no text: English.
        QCOMPARE(QString::fromStdString(view::Links(6)), QStringLiteral("6 links"));
        QCOMPARE(QString::fromUtf8(view::TextOf(view::Text::kMenuHelp).data()),
                 QStringLiteral("&Help"));
        QVERIFY(view::PageTexts().find("menu-file\tPlik") == std::string::npos);
        QVERIFY(view::PageTexts().find("menu-file\t&Plik\n") != std::string::npos);
        view::UseTranslations(nullptr);
        QCOMPARE(QString::fromStdString(view::Links(1)), QStringLiteral("1 link"));
    }
};

QTEST_APPLESS_MAIN(TestTranslations)
#include "test_translations.moc"
