/*
 * Checks how TintedIconProvider turns an id made of a colour and a path into a resource path and
 * then into an image. The parse rows pin down which ids are accepted and which are refused. The
 * two drawing tests call requestImage with such ids: an accepted one must give fully opaque pixels
 * of exactly the asked colour, a refused one a transparent picture of the asked size.
 */
#include "app/TintedIconProvider.h"

#include <QColor>
#include <QImage>
#include <QtTest>

// The pictures of the interface drawn in a theme colour, and nothing outside them.
class TestTintedIcon : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void drawsOnlyInTheColour_data();
    void drawsOnlyInTheColour();
    void refusedIdsGiveAnEmptyPicture();
};

void TestTintedIcon::parse_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("path");
    QTest::newRow("icon") << "1d1d1b/icons/ok.svg" << true << ":/images/icons/ok.svg";
    QTest::newRow("smiley") << "ffffff/smileys/good.svg" << true << ":/images/smileys/good.svg";
    QTest::newRow("query dropped") << "00ff00/icons/ok.svg?x=1" << true << ":/images/icons/ok.svg";
    QTest::newRow("short colour") << "fff/icons/ok.svg" << false << "";
    QTest::newRow("not a colour") << "zzzzzz/icons/ok.svg" << false << "";
    QTest::newRow("out of the pictures") << "000000/../qml/gui/Main.qml" << false << "";
    // Starts in icons like a good id, but the two steps up would lead to
    // :/system/share/viewer.html.
    QTest::newRow("climbing") << "000000/icons/../../system/share/viewer.html" << false << "";
    QTest::newRow("not a picture") << "000000/system/Icon.png" << false << "";
    QTest::newRow("missing") << "000000/icons/none.svg" << false << "";
    QTest::newRow("empty") << "" << false << "";
}

void TestTintedIcon::parse()
{
    QFETCH(QString, id);
    QFETCH(bool, accepted);
    QFETCH(QString, path);
    QString parsedPath;
    QColor colour;
    QCOMPARE(TintedIconProvider::parse(id, &parsedPath, &colour), accepted);
    // Refused rows carry an empty path as filler, so the path is compared only for accepted ids.
    if (accepted)
        QCOMPARE(parsedPath, path);
}

void TestTintedIcon::drawsOnlyInTheColour_data()
{
    QTest::addColumn<QString>("colour");
    QTest::newRow("dark text") << "1d1d1b";
    QTest::newRow("light text") << "f2f2f4";
    QTest::newRow("accent") << "2e7d32";
}

void TestTintedIcon::drawsOnlyInTheColour()
{
    QFETCH(QString, colour);
    TintedIconProvider provider;
    QSize size;
    const QImage image = provider.requestImage(colour + "/icons/tab_home.svg", &size, QSize(48, 48))
                             .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(size, QSize(48, 48));
    const QColor expected(QLatin1Char('#') + colour);
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Smoothed edges are partly transparent, and their colour can be rounded, so only full
            // pixels are compared.
            if (pixel.alpha() < 255)
                continue;
            ++opaque;
            QCOMPARE(pixel.rgb(), expected.rgb());
        }
    }
    // Without this count an empty image would pass, since the loop would have compared nothing.
    QVERIFY2(opaque > 20, "the house is drawn");
}

void TestTintedIcon::refusedIdsGiveAnEmptyPicture()
{
    TintedIconProvider provider;
    QSize size;
    const QImage image = provider.requestImage("000000/../qml/gui/Main.qml", &size, QSize(16, 16));
    QCOMPARE(size, QSize(16, 16));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(qAlpha(image.pixel(x, y)), 0);
}

QTEST_MAIN(TestTintedIcon)
#include "tst_tintedicon.moc"
