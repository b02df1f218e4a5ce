#include "PrivateSessionBus.h"
#include "TestDataDirectory.h"
#include "platform/SystemColorScheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QPalette>
#include <QtTest>

namespace {
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString colorScheme = QStringLiteral("color-scheme");
const QString markerNamespace = QStringLiteral("org.example.tovelin.test");

// Each call adds one D-Bus variant layer. variant(1u) is what ReadOne returns,
// variant(variant(1u)) the doubly wrapped form that Read returns.
QVariant variant(const QVariant &value)
{
    return QVariant::fromValue(QDBusVariant(value));
}

// The palette belongs to the whole application and outlives a test, which is why init() sets it
// back to light. Only the window colour changes: near black for dark, near white for light.
void setPaletteDark(bool dark)
{
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Window, dark ? QColor(0x20, 0x20, 0x22) : QColor(0xf0, 0xf0, 0xee));
    QGuiApplication::setPalette(palette);
}

// Builds the same message whichever connection sends it, so a receiver can tell portal from
// impostor only by the sender. The value gets its one variant layer here; callers pass it bare
// unless they want nesting.
QDBusMessage settingChanged(const QString &space, const QString &key, const QVariant &value)
{
    QDBusMessage signal = QDBusMessage::createSignal(portalPath, settingsInterface, QStringLiteral("SettingChanged"));
    signal << space << key << variant(value);
    return signal;
}

// The desktop portal's settings as the test wants them, answered from the test's own connection.
class StandInPortal : public QDBusVirtualObject
{
public:
    QVariant answer; // the reply's argument; none means the setting is not found
    bool offersReadOne = true;
    bool silent = false; // keeps the calls without answering
    QStringList calls;
    // Calls kept back while silent is set, so that a test can answer them later through replyTo().
    QList<QDBusMessage> held;

    // Returning false leaves calls to other interfaces to Qt's own handling. The member name is
    // recorded before silent is looked at, so calls also lists those that got no answer.
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.interface() != settingsInterface)
            return false;
        calls << message.member();
        if (silent)
            held << message;
        else
            connection.send(replyTo(message));
        return true;
    }

    // Reads answer and offersReadOne at the moment of replying, not when the call came in. A test
    // can therefore hold a call, change answer and only then build the reply.
    QDBusMessage replyTo(const QDBusMessage &message) const
    {
        const QString method = message.member();
        // Read is accepted in every case; ReadOne can be switched off to act as an older portal
        // that knows only Read.
        if (method != QStringLiteral("Read") && !(method == QStringLiteral("ReadOne") && offersReadOne))
            return message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method"));
        // The arguments must be exactly the namespace and the key, in that order. A read of
        // another setting gets the not-found error even when answer is set.
        if (!answer.isValid() || message.arguments() != QVariantList{appearance, colorScheme})
            return message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                            QStringLiteral("Requested setting not found"));
        return message.createReply(answer);
    }

    QString introspect(const QString &) const override { return QString(); }
};

// Counts the marker signals, which reach the client connection after everything sent before them.
class MarkerCounter : public QObject
{
    Q_OBJECT

public:
    int count = 0;

public slots:
    // Connected without a sender filter, so it sees the real setting changes too; the namespace in
    // the first argument picks out the markers. A message without arguments yields an empty string
    // and isn't counted.
    void settingChanged(const QDBusMessage &message)
    {
        if (message.arguments().value(0).toString() == markerNamespace)
            ++count;
    }
};

struct Change
{
    // Portal and Impostor changes are sent as signals from the connection of that name; a Palette
    // change happens inside this process and sends nothing.
    enum Source { Portal, Impostor, Palette };
    Source source = Portal;
    QString space;
    QString key;
    QVariant value;
    // Read for a Palette change only, just as space, key and value matter for the other two only.
    bool darkPalette = false;
};

// The defaults name the one setting the scheme follows; the rows for another key or namespace
// override them.
Change portalSays(const QVariant &value, const QString &space = appearance, const QString &key = colorScheme)
{
    return {Change::Portal, space, key, value, false};
}

Change impostorSays(const QVariant &value)
{
    return {Change::Impostor, appearance, colorScheme, value, false};
}

Change paletteBecomes(bool dark)
{
    return {Change::Palette, QString(), QString(), QVariant(), dark};
}
}

// Lets the type travel in a QVariant, as test data columns need. The macro specialises a Qt
// template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Change)

class TestColorScheme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void startingValue_data();
    void startingValue();
    void followsChanges_data();
    void followsChanges();
    void changeBeforeAnswerWins();
    void portalStartedLaterIsAsked();

private:
    void waitForMarkers();

    TestDataDirectory m_directory;
    PrivateSessionBus m_bus;
    // Registered on the "portal" connection by plain pointer, so that connection has to be closed
    // before this object goes; cleanupTestCase() does so.
    StandInPortal m_portal;
    MarkerCounter m_markers;
};

// The bus must run before anything can connect to it. The connections stay open under their names,
// and the tests fetch them again with QDBusConnection(name).
void TestColorScheme::initTestCase()
{
    QVERIFY(m_directory.isValid());
    QVERIFY2(m_bus.start(), qPrintable(m_bus.errorString()));
    // The default constructor's session bus is the private one too.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address().toUtf8());

    QDBusConnection portalBus = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("portal"));
    QVERIFY(portalBus.isConnected());
    // The object is in place before the service name is taken, so a client that sees the name
    // appear finds something to call.
    QVERIFY(portalBus.registerVirtualObject(portalPath, &m_portal));
    QVERIFY(portalBus.registerService(portalService));
    // Takes no service name, which is all that sets its signals apart from the portal's.
    QVERIFY(QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("impostor")).isConnected());
    QDBusConnection client = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("client"));
    QVERIFY(client.isConnected());
    // The empty service name matches any sender, so markers from both the portal and the impostor
    // are counted.
    QVERIFY(client.connect(QString(), portalPath, settingsInterface, QStringLiteral("SettingChanged"), &m_markers,
                           SLOT(settingChanged(QDBusMessage))));
}

void TestColorScheme::cleanupTestCase()
{
    QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    QDBusConnection::disconnectFromBus(QStringLiteral("impostor"));
    QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    m_bus.stop();
}

// Runs before each data row as well, so a row can change the portal's fields freely. After this
// the portal answers "not found" and the palette is light.
void TestColorScheme::init()
{
    m_portal.answer = QVariant();
    m_portal.offersReadOne = true;
    m_portal.silent = false;
    m_portal.calls.clear();
    m_portal.held.clear();
    m_markers.count = 0;
    setPaletteDark(false);
    // Takes the name back after tests that gave it up. If the connection still owns it, the call
    // succeeds and changes nothing.
    QVERIFY(QDBusConnection(QStringLiteral("portal")).registerService(portalService));
}

// Sends a marker behind the changes already sent. Once both are counted, whatever these two
// senders sent before has reached the client connection too, so a missing change is really missing
// and not just late.
void TestColorScheme::waitForMarkers()
{
    // One from each sender, as a bus keeps the order of one sender's messages only.
    const QDBusMessage marker = settingChanged(markerNamespace, colorScheme, 0u);
    QVERIFY(QDBusConnection(QStringLiteral("portal")).send(marker));
    QVERIFY(QDBusConnection(QStringLiteral("impostor")).send(marker));
    // The count starts at 0 in init() and isn't reset here, so a test can call this only once.
    QTRY_COMPARE(m_markers.count, 2);
}

// The peer column picks the connection for the scheme, and calls lists the methods the portal must
// have seen. Where the portal gives no usable preference, dark follows darkPalette. The rows that
// expect a preference to win mostly set the palette the other way, so that a scheme which just
// copies the palette fails.
void TestColorScheme::startingValue_data()
{
    QTest::addColumn<QString>("peer");
    QTest::addColumn<QVariant>("answer");
    QTest::addColumn<bool>("offersReadOne");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<bool>("darkPalette");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("dark");
    const QStringList readOne{"ReadOne"};
    const QStringList both{"ReadOne", "Read"};
    QTest::newRow("dark") << "portal" << variant(1u) << true << false << false << readOne << true;
    QTest::newRow("light over a dark palette") << "portal" << variant(2u) << true << false << true << readOne << false;
    QTest::newRow("no preference, light palette")
        << "portal" << variant(0u) << true << false << false << readOne << false;
    QTest::newRow("no preference, dark palette") << "portal" << variant(0u) << true << false << true << readOne << true;
    // With offersReadOne off, ReadOne gets UnknownMethod and the scheme must try Read next, hence
    // both names in calls. Two variant layers have to be opened to reach the number 1.
    QTest::newRow("dark through Read, nested")
        << "portal" << variant(variant(1u)) << false << false << false << both << true;
    QTest::newRow("light through Read, nested, over a dark palette")
        << "portal" << variant(variant(2u)) << false << false << true << both << false;
    QTest::newRow("a string is no preference")
        << "portal" << variant("1") << true << false << false << readOne << false;
    // Text "2" parsed as a number would mean light; the expected dark shows that it is dropped and
    // the palette decides.
    QTest::newRow("a string over a dark palette")
        << "portal" << variant("2") << true << false << true << readOne << true;
    QTest::newRow("a fraction is no preference")
        << "portal" << variant(1.0) << true << false << false << readOne << false;
    QTest::newRow("an unknown number is no preference")
        << "portal" << variant(7u) << true << false << true << readOne << true;
    QTest::newRow("setting not found") << "portal" << QVariant() << true << false << true << readOne << true;
    // The portal records the call but never answers. The scheme has to give up waiting by itself,
    // within the five seconds QTRY_VERIFY allows by default, and use the palette.
    QTest::newRow("portal silent") << "portal" << variant(2u) << true << true << true << readOne << true;
    QTest::newRow("no portal") << "none" << variant(2u) << true << false << true << QStringList() << true;
    QTest::newRow("no bus") << "no bus" << variant(2u) << true << false << true << QStringList() << true;
    QTest::newRow("the session bus") << "session" << variant(1u) << true << false << false << readOne << true;
}

void TestColorScheme::startingValue()
{
    QFETCH(QString, peer);
    QFETCH(QVariant, answer);
    QFETCH(bool, offersReadOne);
    QFETCH(bool, silent);
    QFETCH(bool, darkPalette);
    QFETCH(QStringList, calls);
    QFETCH(bool, dark);
    m_portal.answer = answer;
    m_portal.offersReadOne = offersReadOne;
    m_portal.silent = silent;
    setPaletteDark(darkPalette);
    QDBusConnection portalBus(QStringLiteral("portal"));
    // Has to happen before the scheme is built, or its first read would still reach the portal.
    if (peer == QStringLiteral("none"))
        QVERIFY(portalBus.unregisterService(portalService));
    const QString none = QStringLiteral("none");
    std::unique_ptr<SystemColorScheme> scheme;
    if (peer == QStringLiteral("session"))
        scheme = std::make_unique<SystemColorScheme>();
    else if (peer == QStringLiteral("no bus"))
        scheme = std::make_unique<SystemColorScheme>(
            QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent"), none));
    else
        scheme = std::make_unique<SystemColorScheme>(QDBusConnection(QStringLiteral("client")));
    QSignalSpy pendingChanges(scheme.get(), &SystemColorScheme::pendingChanged);

    // No event loop has run since construction, so even a quick answer can't have been taken in
    // yet. Without a bus there is nothing to wait for and the value is settled at once.
    QCOMPARE(scheme->isPending(), peer != QStringLiteral("no bus"));
    QTRY_VERIFY(!scheme->isPending());
    QCOMPARE(scheme->isDark(), dark);
    QCOMPARE(scheme->property("dark").toBool(), dark);
    QCOMPARE(m_portal.calls, calls);
    // Pending ends with one signal, also in the rows where a failed ReadOne is followed by Read.
    QCOMPARE(pendingChanges.size(), peer == QStringLiteral("no bus") ? 0 : 1);

    // The scheme goes before the connection it was given. Where no connection named "none" was
    // opened, the disconnect does nothing.
    scheme.reset();
    QDBusConnection::disconnectFromBus(none);
}

// The seen column holds isDark() as read at each darkChanged signal, so an empty list means the
// signal must not come at all.
void TestColorScheme::followsChanges_data()
{
    QTest::addColumn<QVariant>("answer");
    QTest::addColumn<bool>("darkPalette");
    QTest::addColumn<QList<Change>>("changes");
    QTest::addColumn<QList<bool>>("seen");
    // These are bare numbers; the test wraps the answer and settingChanged() wraps the signal's
    // value.
    const QVariant dark = 1u;
    const QVariant light = 2u;
    const QVariant none = 0u;
    QTest::newRow("dark to light") << dark << false << QList{portalSays(light)} << QList{false};
    QTest::newRow("light to dark") << light << false << QList{portalSays(dark)} << QList{true};
    QTest::newRow("the same again") << dark << false << QList{portalSays(dark)} << QList<bool>();
    QTest::newRow("one after another") << light << false << QList{portalSays(dark), portalSays(light), portalSays(dark)}
                                       << QList{true, false, true};
    QTest::newRow("withdrawn over a dark palette") << light << true << QList{portalSays(none)} << QList{true};
    // Light gives way to no preference, and the light palette gives the same result, so there is
    // no change to report.
    QTest::newRow("withdrawn over a light palette") << light << false << QList{portalSays(none)} << QList<bool>();
    QTest::newRow("nested") << light << false << QList{portalSays(variant(dark))} << QList{true};
    QTest::newRow("a string withdraws") << dark << false << QList{portalSays(QStringLiteral("1"))} << QList{false};
    QTest::newRow("another key") << light << false
                                 << QList{portalSays(dark, appearance, QStringLiteral("accent-color"))}
                                 << QList<bool>();
    QTest::newRow("another namespace") << light << false
                                       << QList{portalSays(dark, QStringLiteral("org.gnome.desktop.interface"))}
                                       << QList<bool>();
    QTest::newRow("not from the portal") << light << false << QList{impostorSays(dark)} << QList<bool>();
    QTest::newRow("palette followed without preference")
        << none << false << QList{paletteBecomes(true), paletteBecomes(false)} << QList{true, false};
    QTest::newRow("palette ignored under a preference")
        << light << false << QList{paletteBecomes(true)} << QList<bool>();
    // The palette change is hidden by the light preference at first. When the portal withdraws
    // that preference, the scheme must use the palette as it is now, which gives a single change
    // to dark.
    QTest::newRow("withdrawn after the palette turned dark")
        << light << false << QList{paletteBecomes(true), portalSays(none)} << QList{true};
}

void TestColorScheme::followsChanges()
{
    QFETCH(QVariant, answer);
    QFETCH(bool, darkPalette);
    QFETCH(QList<Change>, changes);
    QFETCH(QList<bool>, seen);
    m_portal.answer = variant(answer);
    setPaletteDark(darkPalette);
    SystemColorScheme scheme(QDBusConnection(QStringLiteral("client")));
    QTRY_VERIFY(!scheme.isPending());
    QList<bool> recorded;
    // Connected after the first answer, so the starting value isn't recorded. Reading isDark()
    // inside the handler also requires the new value to be set before the signal goes out.
    connect(&scheme, &SystemColorScheme::darkChanged, this, [&] { recorded << scheme.isDark(); });

    // No event loop runs between the steps. The row with two palette changes thus expects the
    // scheme to take in the first before the second is made; otherwise it would see only the final
    // light palette and report nothing.
    for (const Change &change : changes) {
        if (change.source == Change::Palette)
            setPaletteDark(change.darkPalette);
        const QString sender
            = change.source == Change::Impostor ? QStringLiteral("impostor") : QStringLiteral("portal");
        if (change.source != Change::Palette)
            QVERIFY(QDBusConnection(sender).send(settingChanged(change.space, change.key, change.value)));
    }
    waitForMarkers();
    QCOMPARE(recorded, seen);
}

// Holds the first read open, sends a change to dark, then answers the old read with light. The
// newer signal must keep the upper hand.
void TestColorScheme::changeBeforeAnswerWins()
{
    m_portal.silent = true;
    SystemColorScheme scheme(QDBusConnection(QStringLiteral("client")));
    // Waits for the call to arrive, so that held has a message to answer below.
    QTRY_COMPARE(m_portal.calls, QStringList{"ReadOne"});
    QVERIFY(QDBusConnection(QStringLiteral("portal")).send(settingChanged(appearance, colorScheme, 1u)));
    QTRY_VERIFY(scheme.isDark());
    // The answer to the first read comes late and is older than the change.
    m_portal.answer = variant(2u);
    QVERIFY(QDBusConnection(QStringLiteral("portal")).send(m_portal.replyTo(m_portal.held.first())));
    QTRY_VERIFY(!scheme.isPending());
    // Both the palette from init() and the late answer say light, so only the earlier signal can
    // keep this dark.
    QVERIFY(scheme.isDark());
}

// Starts with no owner for the service name, so the scheme settles on the light palette. Taking
// the name afterwards must make it ask, without any SettingChanged signal.
void TestColorScheme::portalStartedLaterIsAsked()
{
    QDBusConnection portalBus(QStringLiteral("portal"));
    QVERIFY(portalBus.unregisterService(portalService));
    m_portal.answer = variant(1u);
    SystemColorScheme scheme(QDBusConnection(QStringLiteral("client")));
    QTRY_VERIFY(!scheme.isPending());
    QVERIFY(!scheme.isDark());
    QSignalSpy pendingChanges(&scheme, &SystemColorScheme::pendingChanged);

    QVERIFY(portalBus.registerService(portalService));
    QTRY_VERIFY(scheme.isDark());
    // One call in all: the attempt before the name was taken never reached the portal.
    QCOMPARE(m_portal.calls, QStringList{"ReadOne"});
    // The later read must not turn the scheme pending again, as users of the value already have
    // one.
    QCOMPARE(pendingChanges.size(), 0);
}

// The palette needs a GUI application, so the guiless main would not do here.
QTEST_MAIN(TestColorScheme)
#include "tst_colorscheme.moc"
