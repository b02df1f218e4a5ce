/*
 * Holds the output of JsonTextWriter against Qt's own for numbers, texts and a nested document.
 * Both helpers put the same value into an array of one element, so a difference can only come from
 * the way the value is written. The expected text is computed by Qt at run time and not spelled
 * out.
 */
#include "insights/JsonTextWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <cmath>
#include <limits>

// The writer must give exactly the characters QJsonDocument gives for the same values.
class TestJsonTextWriter : public QObject
{
    Q_OBJECT

private slots:
    void numbers_data();
    void numbers();
    void texts_data();
    void texts();
    void nesting();
};

namespace {
QByteArray qtText(const QJsonValue &value)
{
    // The array is needed because a QJsonDocument holds an array or an object, not a bare value.
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
}

// As a template it passes the value on with its own type, so an int is not turned into a double on
// the way.
template <typename Value> QByteArray writerText(const Value &value)
{
    JsonTextWriter writer;
    writer.beginArray();
    writer.value(value);
    writer.endArray();
    return writer.json();
}
}

void TestJsonTextWriter::numbers_data()
{
    QTest::addColumn<double>("number");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative zero") << -0.0;
    QTest::newRow("whole") << 62.0;
    QTest::newRow("one decimal") << 47.5;
    QTest::newRow("rounded tenth") << 0.1;
    QTest::newRow("long fraction") << 55.00000000000001;
    QTest::newRow("negative fraction") << -3.3;
    QTest::newRow("small") << 1e-7;
    QTest::newRow("large") << 1e21;
    QTest::newRow("2^53") << 9007199254740992.0;
    // JSON has no notation for infinity or not-a-number; Qt writes null for both.
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    QTest::newRow("not a number") << std::nan("");
}

void TestJsonTextWriter::numbers()
{
    QFETCH(double, number);
    QCOMPARE(writerText(number), qtText(number));
    // Whole numbers are checked as int as well. The bound keeps the cast within the range of int,
    // which ends near 2.147e9: 62 is checked both ways, 1e21 and 2^53 only as double.
    if (std::isfinite(number) && std::fabs(number) < 2e9 && number == std::trunc(number))
        QCOMPARE(writerText(int(number)), qtText(int(number)));
}

void TestJsonTextWriter::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("day") << QStringLiteral("2025-03-02");
    QTest::newRow("quote and backslash") << QStringLiteral("say \"no\" \\ now");
    QTest::newRow("slash") << QStringLiteral("a/b");
    QTest::newRow("line breaks and tab") << QStringLiteral("a\nb\r\tc\b\f");
    QTest::newRow("control characters") << QString::fromUtf16(u"\u0001\u001f\u007f");
    QTest::newRow("umlaut") << QStringLiteral("Geräusche");
    QTest::newRow("emoji") << QStringLiteral("🙂 ok");
    // Half of a surrogate pair has no valid UTF-8 form, so this row compares how both sides
    // replace it.
    QTest::newRow("lone surrogate") << QString(QChar(0xd800));
    QTest::newRow("line separator") << QString::fromUtf16(u"a\u2028b");
}

void TestJsonTextWriter::texts()
{
    QFETCH(QString, text);
    QCOMPARE(writerText(text), qtText(text));
}

void TestJsonTextWriter::nesting()
{
    JsonTextWriter writer;
    writer.beginObject();
    // The expected QJsonObject sorts its keys, so the calls here name them alphabetically: days,
    // done, summary. The empty containers are followed by a sibling or a closing bracket, the
    // places where a comma could be missing or left over.
    writer.key(QLatin1String("days"));
    writer.beginArray();
    for (int day = 1; day <= 2; ++day) {
        writer.beginObject();
        writer.key(QLatin1String("count"));
        writer.value(day);
        writer.key(QLatin1String("empty"));
        writer.beginArray();
        writer.endArray();
        writer.key(QLatin1String("nothing"));
        writer.beginObject();
        writer.endObject();
        writer.endObject();
    }
    writer.endArray();
    writer.key(QLatin1String("done"));
    writer.value(true);
    writer.key(QLatin1String("summary"));
    // Hands over finished JSON, which must end up as a nested object and not as a quoted text.
    writer.encoded(QJsonDocument(QJsonObject{{"a", 1}, {"b", false}}).toJson(QJsonDocument::Compact));
    writer.endObject();

    const QJsonObject day{{"count", 1}, {"empty", QJsonArray()}, {"nothing", QJsonObject()}};
    QJsonObject second = day;
    second.insert("count", 2);
    const QJsonObject expected{
        {"days", QJsonArray{day, second}}, {"done", true}, {"summary", QJsonObject{{"a", 1}, {"b", false}}}};
    QCOMPARE(writer.text(), QString::fromUtf8(QJsonDocument(expected).toJson(QJsonDocument::Compact)));
}

QTEST_GUILESS_MAIN(TestJsonTextWriter)
#include "tst_jsontextwriter.moc"
