#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "app/program_icon.h"

// The icon theme's PNGs, the hand-written SVG and the window icon are one design.
class TestIcon : public QObject {
    Q_OBJECT

  private slots:
    void sizes_data() {
        QTest::addColumn<int>("size");
        for (const int size : {16, 32, 48, 64, 128, 256}) {
            QTest::addRow("%d", size) << size;
        }
    }

    void sizes() {
        QFETCH(int, size);
        const QImage drawn = ProgramIconImage(size);
        const QImage installed(
            QStringLiteral(VELTOR_ICON_DIR "/org.example.veltor.Veltor-%1.png").arg(size));
        QCOMPARE(installed.convertToFormat(QImage::Format_ARGB32), drawn);
    }

#ifdef VELTOR_RSVG_CONVERT
    // The hand-written SVG, as a renderer of the icon theme draws it.
    void svgMatches_data() {
        sizes_data();
    }

    void svgMatches() {
        QFETCH(int, size);
        const QImage drawn = ProgramIconImage(size);
        QTemporaryDir dir;
        const QString rendered = dir.filePath(QStringLiteral("icon.png"));
        QProcess rsvg;
        rsvg.start(QStringLiteral(VELTOR_RSVG_CONVERT),
                   {QStringLiteral("-w"), QString::number(size), QStringLiteral("-h"),
                    QString::number(size), QStringLiteral(VELTOR_ICON_SVG), QStringLiteral("-o"),
                    rendered});
        QVERIFY2(rsvg.waitForFinished() && rsvg.exitCode() == 0, "rsvg-convert failed");
        QCOMPARE(QImage(rendered).convertToFormat(QImage::Format_ARGB32), drawn);
    }
#endif

    void sixteenPixelDesign() {
        const QImage icon = ProgramIconImage(16);
        QCOMPARE(icon.pixel(0, 0), qRgba(0, 0, 0, 0));  // transparent ground
        QCOMPARE(icon.pixel(7, 7), qRgb(255, 0, 0));    // red bar on top at the centre
        QCOMPARE(icon.pixel(7, 0), qRgb(0, 255, 0));    // lime cap of the red bar
        QCOMPARE(icon.pixel(3, 7), qRgb(0, 255, 0));    // lime bar
        QCOMPARE(icon.pixel(0, 7), qRgb(255, 0, 0));    // red cap of the lime bar
        QCOMPARE(icon.pixel(15, 15), qRgba(0, 0, 0, 0));
    }

    // A size no image can be made at, as a huge screen scale asks for: no icon, no crash.
    void sizeTooLargeGivesNoIcon() {
        QVERIFY(ProgramIconImage(1 << 20).isNull());
        QVERIFY(ProgramIconImage(-16).isNull());
    }
};

QTEST_APPLESS_MAIN(TestIcon)
#include "test_icon.moc"
