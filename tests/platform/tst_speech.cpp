/*
 * Checks when the speech object creates its engine and when it reports a change of speaking. Most
 * tests need no sound: they pass blank text, stop while silent, or feed engine states straight
 * into handleEngineState() and count the speakingChanged signals. Only the last test lets a real
 * engine speak, and it is skipped where none can.
 */
#include "TestDataDirectory.h"
#include "platform/SpeechLibrary.h"

#include <QSignalSpy>
#include <QtTest>

class TestSpeech : public QObject
{
    Q_OBJECT

private slots:
    void blankTextCreatesNoEngine_data();
    void blankTextCreatesNoEngine();
    void stopWhileSilentEmitsNothing();
    void engineStates_data();
    void engineStates();
    void speaksWithTheMachinesEngine();

private:
    TestDataDirectory m_directory;
};

void TestSpeech::blankTextCreatesNoEngine_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
    QTest::newRow("white space") << " \t\n ";
}

void TestSpeech::blankTextCreatesNoEngine()
{
    QFETCH(QString, text);
    SpeechLibrary speech;
    QSignalSpy spy(&speech, &SpeechLibrary::speakingChanged);
    speech.say(text);
    // The engine is looked up as a child object of the library, so finding none shows that blank
    // text did not create one.
    QVERIFY(!speech.findChild<QTextToSpeech *>());
    QVERIFY(!speech.speaking());
    QCOMPARE(spy.count(), 0);
    QVERIFY(speech.available());
}

void TestSpeech::stopWhileSilentEmitsNothing()
{
    SpeechLibrary speech;
    QSignalSpy spy(&speech, &SpeechLibrary::speakingChanged);
    speech.stop();
    QVERIFY(!speech.speaking());
    QCOMPARE(spy.count(), 0);
}

void TestSpeech::engineStates_data()
{
    // The first two lists run in parallel: speaking[i] is the value expected after states[i]. The
    // last column counts changes of that value, not states. Speaking twice goes false, true, true,
    // which is one signal, and an error while silent stays false, which is none.
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<QList<bool>>("speaking");
    QTest::addColumn<int>("emitted");
    using S = QTextToSpeech;
    QTest::newRow("speak and finish") << QList<int>{S::Speaking, S::Ready} << QList<bool>{true, false} << 2;
    QTest::newRow("speaking twice signals once")
        << QList<int>{S::Speaking, S::Speaking} << QList<bool>{true, true} << 1;
    QTest::newRow("pause") << QList<int>{S::Speaking, S::Paused} << QList<bool>{true, false} << 2;
    QTest::newRow("error while silent") << QList<int>{S::Error} << QList<bool>{false} << 0;
    QTest::newRow("error while speaking") << QList<int>{S::Speaking, S::Error} << QList<bool>{true, false} << 2;
}

void TestSpeech::engineStates()
{
    QFETCH(QList<int>, states);
    QFETCH(QList<bool>, speaking);
    QFETCH(int, emitted);
    SpeechLibrary speech;
    QSignalSpy spy(&speech, &SpeechLibrary::speakingChanged);
    for (int i = 0; i < states.size(); ++i) {
        // Called directly, so each state arrives in a fixed order without an engine or its timing.
        speech.handleEngineState(QTextToSpeech::State(states.at(i)));
        QCOMPARE(speech.speaking(), speaking.at(i));
    }
    QCOMPARE(spy.count(), emitted);
    speech.stop();
    QVERIFY(!speech.speaking());
}

void TestSpeech::speaksWithTheMachinesEngine()
{
    SpeechLibrary speech;
    QSignalSpy spy(&speech, &SpeechLibrary::speakingChanged);
    speech.say(QStringLiteral("Please give me some quiet."));
    // Asks again without waiting, so the second text may arrive while the first is still being
    // spoken.
    speech.say(QStringLiteral("I will get back to you."));
    auto *engine = speech.findChild<QTextToSpeech *>();
    QVERIFY(engine);
    // Ready alone would not do, as an engine is also ready before it begins. Two signals, one for
    // the start and one for the end, show that speech took place; an error ends the wait too.
    QTRY_VERIFY_WITH_TIMEOUT(engine->state() == QTextToSpeech::Error
                                 || (spy.count() >= 2 && engine->state() == QTextToSpeech::Ready),
                             20000);
    QVERIFY(!speech.speaking());
    // An engine in the error state has spoken nothing, so nothing was shown here.
    if (engine->state() == QTextToSpeech::Error)
        QSKIP(qPrintable(QStringLiteral("no engine can speak on this machine (\"%1\" of %2 ended in the error state)")
                             .arg(engine->engine(), QTextToSpeech::availableEngines().join(QStringLiteral(", ")))));
    // Speech starts silent and ends silent, so the changes come in pairs: 2 for one stretch of
    // speech, 4 for two, and never an odd number.
    QCOMPARE(spy.count() % 2, 0);
}

QTEST_GUILESS_MAIN(TestSpeech)
#include "tst_speech.moc"
