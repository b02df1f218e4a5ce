/*
 * Checks a provider that turns a percent-encoded id into a small picture of a colour symbol and
 * keeps it as a PNG in a folder. The symbolOf rows cover the decoding and the ids that must give
 * nothing. Each drawing test has its own temporary folder and looks at the returned image, the
 * file kept under fileNameOf(), or both. Two of them put a red picture there first, to see whether
 * it is used or replaced.
 */
#include "app/EmojiImageProvider.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

// The interface's colour symbols as kept pictures: drawn once, then read back.
class TestEmojiImage : public QObject
{
    Q_OBJECT

private slots:
    void symbolOf_data();
    void symbolOf();
    void drawsAndKeepsTheSymbol();
    void readsTheKeptPicture();
    void redrawsAKeptPictureOfAnotherSize();
    void drawsWithoutACacheFolder();

private:
    static bool hasColour(const QImage &image);
    static const QString WAVE;
};

// The ids below spell this symbol, U+1F44B, as its UTF-8 bytes F0 9F 91 8B; the kept file's name
// starts with the code point instead.
const QString TestEmojiImage::WAVE = QStringLiteral("\U0001F44B");

// One pixel that is not fully transparent is enough to tell a drawn glyph from an empty picture.
bool TestEmojiImage::hasColour(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

void TestEmojiImage::symbolOf_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("symbol");
    QTest::newRow("wave") << "%F0%9F%91%8B" << WAVE;
    QTest::newRow("with variation selector") << "%E2%8F%B1%EF%B8%8F" << QStringLiteral("\u23F1\uFE0F");
    QTest::newRow("query dropped") << "%F0%9F%91%8B?x=1" << WAVE;
    QTest::newRow("empty") << ""
                           << "";
    // U+2139 is a letter to Unicode; with the emoji selector it is the symbol of "About".
    QTest::newRow("information source") << "%E2%84%B9%EF%B8%8F" << QStringLiteral("\u2139\uFE0F");
    QTest::newRow("keycap digit") << "1%EF%B8%8F%E2%83%A3" << QStringLiteral("1\uFE0F\u20E3");
    QTest::newRow("a word") << "Hello"
                            << "";
    QTest::newRow("a letter without the selector") << "%E2%84%B9"
                                                   << "";
    QTest::newRow("a word with a selector at the end") << "ab%EF%B8%8F"
                                                       << "";
    // %2F decodes to a slash, so this id would become ../../etc. Symbols end up in file names,
    // where a path must not get in.
    QTest::newRow("a path") << "..%2F..%2Fetc"
                            << "";
    // Twenty copies of one symbol: the length alone has to be enough for a refusal.
    QTest::newRow("too long") << QString(QStringLiteral("%E2%9C%85")).repeated(20) << "";
}

void TestEmojiImage::symbolOf()
{
    QFETCH(QString, id);
    QFETCH(QString, symbol);
    QCOMPARE(EmojiImageProvider::symbolOf(id), symbol);
}

void TestEmojiImage::drawsAndKeepsTheSymbol()
{
    QTemporaryDir cache;
    // This folder does not exist yet, so the provider has to make it before it can keep the
    // picture.
    const QString folder = cache.filePath(QStringLiteral("emoji"));
    EmojiImageProvider provider(folder, QStringLiteral("Noto Color Emoji"));
    QSize size;
    const QImage image = provider.requestImage(QStringLiteral("%F0%9F%91%8B"), &size, QSize(28, 28));
    QCOMPARE(size, QSize(28, 28));
    QCOMPARE(image.size(), QSize(28, 28));
    QVERIFY(hasColour(image));
    const QString kept = QDir(folder).filePath(EmojiImageProvider::fileNameOf(WAVE, 28));
    QCOMPARE(QFileInfo(kept).fileName(), QStringLiteral("1f44b_28.png"));
    QImage read;
    QVERIFY(read.load(kept));
    QCOMPARE(read.size(), QSize(28, 28));
}

// A kept picture is what the next start shows, without drawing the glyph.
void TestEmojiImage::readsTheKeptPicture()
{
    QTemporaryDir cache;
    QImage marker(20, 20, QImage::Format_ARGB32);
    // The drawn wave is not a plain red square, so red at the centre shows that the file was read.
    marker.fill(QColor(255, 0, 0));
    QVERIFY(marker.save(cache.filePath(EmojiImageProvider::fileNameOf(WAVE, 20)), "PNG"));
    EmojiImageProvider provider(cache.path(), QStringLiteral("Noto Color Emoji"));
    const QImage image = provider.requestImage(QStringLiteral("%F0%9F%91%8B"), nullptr, QSize(20, 20));
    QCOMPARE(image.pixelColor(10, 10), QColor(255, 0, 0));
}

void TestEmojiImage::redrawsAKeptPictureOfAnotherSize()
{
    QTemporaryDir cache;
    // The file bears the name for size 20 but is 5 by 5. The name alone is not enough: both the
    // answer and the file have to end up 20 by 20.
    QImage wrong(5, 5, QImage::Format_ARGB32);
    wrong.fill(QColor(255, 0, 0));
    const QString path = cache.filePath(EmojiImageProvider::fileNameOf(WAVE, 20));
    QVERIFY(wrong.save(path, "PNG"));
    EmojiImageProvider provider(cache.path(), QStringLiteral("Noto Color Emoji"));
    QCOMPARE(provider.requestImage(QStringLiteral("%F0%9F%91%8B"), nullptr, QSize(20, 20)).size(), QSize(20, 20));
    QImage read;
    QVERIFY(read.load(path));
    QCOMPARE(read.size(), QSize(20, 20));
}

void TestEmojiImage::drawsWithoutACacheFolder()
{
    QTemporaryDir cache;
    QFile blocker(cache.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A folder that cannot be made, below a plain file.
    EmojiImageProvider provider(cache.filePath(QStringLiteral("file/emoji")), QStringLiteral("Noto Color Emoji"));
    const QImage image = provider.requestImage(QStringLiteral("%F0%9F%91%8B"), nullptr, QSize(16, 16));
    // Failing to keep the picture must not cost the picture itself.
    QCOMPARE(image.size(), QSize(16, 16));
    QVERIFY(hasColour(image));
}

QTEST_MAIN(TestEmojiImage)
#include "tst_emojiimage.moc"
