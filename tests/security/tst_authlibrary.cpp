/*
 * Checks how an authentication result reaches its receiver. Without a fingerprint service a
 * request fails, but only through a signal sent after the call has returned, and a result handed
 * in from another thread is emitted on the object's own thread. initTestCase has to set the bus
 * address before the first object is made.
 */
#include "security/AuthLibrary.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <memory>

class TestAuthLibrary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noBiometricsWithoutTheService();
    void failureArrivesAfterAuthenticateReturned();
    void deliverResultIsQueuedToOwnThread_data();
    void deliverResultIsQueuedToOwnThread();
    void instanceIsTheNewestObject();
};

// No fingerprint service answers there; the real system bus stays out of the tests.
void TestAuthLibrary::initTestCase()
{
    qputenv("TOVELIN_FPRINTD_BUS", "unix:path=/nonexistent/tovelin-test-bus");
}

void TestAuthLibrary::noBiometricsWithoutTheService()
{
    AuthLibrary auth;
    QVERIFY(!auth.isBiometricAvailable());
}

void TestAuthLibrary::failureArrivesAfterAuthenticateReturned()
{
    AuthLibrary auth;
    QSignalSpy spy(&auth, &AuthLibrary::authenticationFinished);
    auth.authenticate(QStringLiteral("Unlock Tovelin"));
    // No signal may have come yet; the wait below runs the event loop that brings it.
    QCOMPARE(spy.count(), 0);
    QVERIFY(spy.wait(5000));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    QVERIFY(!spy.at(0).at(1).toString().isEmpty());
}

void TestAuthLibrary::deliverResultIsQueuedToOwnThread_data()
{
    QTest::addColumn<bool>("fromOtherThread");
    QTest::addColumn<bool>("success");
    QTest::newRow("same thread, success") << false << true;
    QTest::newRow("other thread, failure") << true << false;
}

void TestAuthLibrary::deliverResultIsQueuedToOwnThread()
{
    QFETCH(bool, fromOtherThread);
    QFETCH(bool, success);
    AuthLibrary auth;
    QThread *emittedOn = nullptr;
    QList<QPair<bool, QString>> results;
    // A direct connection runs the lambda on the emitting thread. A queued one would move to the
    // object's thread first and hide an emission on the wrong one.
    connect(
        &auth, &AuthLibrary::authenticationFinished, &auth,
        [&](bool ok, const QString &message) {
            emittedOn = QThread::currentThread();
            results.append({ok, message});
        },
        Qt::DirectConnection);
    const QString message = success ? QString() : QStringLiteral("cancelled");
    if (fromOtherThread) {
        std::unique_ptr<QThread> thread(QThread::create([&] { auth.deliverResult(success, message); }));
        thread->start();
        QVERIFY(thread->wait(5000));
    } else {
        auth.deliverResult(success, message);
    }
    // The event loop has not run since the delivery, and QThread::wait handles no events, so a
    // result here would mean a direct emission.
    QVERIFY(results.isEmpty());
    QTRY_COMPARE(results.size(), 1);
    QCOMPARE(results.at(0), qMakePair(success, message));
    QCOMPARE(emittedOn, auth.thread());
}

void TestAuthLibrary::instanceIsTheNewestObject()
{
    auto first = std::make_unique<AuthLibrary>();
    QCOMPARE(AuthLibrary::instance(), first.get());
    auto second = std::make_unique<AuthLibrary>();
    QCOMPARE(AuthLibrary::instance(), second.get());
    second.reset();
    // The first object still lives, yet the accessor does not fall back to it.
    QCOMPARE(AuthLibrary::instance(), nullptr);
}

QTEST_GUILESS_MAIN(TestAuthLibrary)
#include "tst_authlibrary.moc"
