#include "ApplicationInfo.h"
#include "QuickActionLibrary.h"

#include <QImage>
#include <QMenu>
#include <QProcess>
#include <QXmlStreamReader>
#include <QtTest>

namespace
{
struct Run {
    int exitCode = -1;
    QString output;
};

Run run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run result;
    if (!process.waitForStarted(10000)) {
        result.output = program + QStringLiteral(" could not be started");
        return result;
    }
    process.waitForFinished(120000);
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromLocal8Bit(process.readAll());
    return result;
}

// The [Desktop Entry] and [Desktop Action …] groups as key-value maps.
QMap<QString, QMap<QString, QString>> readDesktopEntry(const QString &path)
{
    QMap<QString, QMap<QString, QString>> groups;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return groups;
    QString group;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            group = line.mid(1, line.size() - 2);
        else if (line.contains(QLatin1Char('=')) && !line.startsWith(QLatin1Char('#')))
            groups[group][line.section(QLatin1Char('='), 0, 0)] = line.section(QLatin1Char('='), 1);
    }
    return groups;
}
}

class TestPackaging : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void validators_data();
    void validators();
    void iconsInstalled();
    void desktopEntryOffersTheMenu();
    void metainfoNamesTheLauncher();
    void debianPackage();

private:
    QString installed(const QString &relative) const { return m_prefix.filePath(relative); }

    QTemporaryDir m_prefix;
};

void TestPackaging::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    const Run install = run(QStringLiteral("cmake"), { "--install", TOVELIN_BINARY_DIR, "--prefix", m_prefix.path() });
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    QVERIFY(QFileInfo(installed("bin/tovelin")).isExecutable());
}

void TestPackaging::validators_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::newRow("desktop entry") << "desktop-file-validate" << QStringList()
                                   << "share/applications/" + ApplicationInfo::DESKTOP_ID + ".desktop";
    QTest::newRow("metainfo") << "appstreamcli" << QStringList { "validate", "--no-net" }
                              << "share/metainfo/" + ApplicationInfo::DESKTOP_ID + ".metainfo.xml";
}

void TestPackaging::validators()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QVERIFY2(QFile::exists(installed(file)), qPrintable(file));
    const Run validation = run(program, arguments << installed(file));
    QVERIFY2(validation.exitCode == 0, qPrintable(validation.output));
    QVERIFY2(!validation.output.contains(QStringLiteral("error"), Qt::CaseInsensitive), qPrintable(validation.output));
}

void TestPackaging::iconsInstalled()
{
    const QImage png(installed("share/icons/hicolor/256x256/apps/" + ApplicationInfo::DESKTOP_ID + ".png"));
    QCOMPARE(png.size(), QSize(256, 256));
    QFile svg(installed("share/icons/hicolor/scalable/apps/" + ApplicationInfo::DESKTOP_ID + ".svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&svg);
    QVERIFY(reader.readNextStartElement());
    QCOMPARE(reader.name(), QStringLiteral("svg"));
    while (!reader.atEnd())
        reader.readNext();
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
}

void TestPackaging::desktopEntryOffersTheMenu()
{
    const auto entry = readDesktopEntry(installed("share/applications/" + ApplicationInfo::DESKTOP_ID + ".desktop"));
    const auto main = entry.value(QStringLiteral("Desktop Entry"));
    QCOMPARE(main.value("Icon"), ApplicationInfo::DESKTOP_ID);
    QCOMPARE(main.value("Exec"), QStringLiteral("tovelin %u"));
    QVERIFY(main.value("MimeType").split(QLatin1Char(';')).contains(QStringLiteral("x-scheme-handler/tovelin")));

    // The launcher's actions are the tray menu's entries, in the same order.
    QuickActionLibrary quickActions;
    const QList<QAction *> menu = quickActions.desktopMenu()->actions();
    const QStringList actions = main.value("Actions").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QCOMPARE(actions.size(), menu.size());
    for (int i = 0; i < actions.size(); ++i) {
        const auto action = entry.value(QStringLiteral("Desktop Action ") + actions.at(i));
        QCOMPARE(action.value("Name"), menu.at(i)->text());
        QCOMPARE(action.value("Exec"), QStringLiteral("tovelin --open=") + actions.at(i));
        menu.at(i)->trigger();
        QCOMPARE(quickActions.takePendingAction(), actions.at(i));
    }
}

void TestPackaging::metainfoNamesTheLauncher()
{
    QFile file(installed("share/metainfo/" + ApplicationInfo::DESKTOP_ID + ".metainfo.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&file);
    QMap<QString, QString> texts;
    const QStringList wanted { "id", "launchable", "binary" };
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && wanted.contains(reader.name().toString()))
            texts[reader.name().toString()] = reader.readElementText();
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    QCOMPARE(texts.value("id"), ApplicationInfo::DESKTOP_ID);
    QCOMPARE(texts.value("launchable"), ApplicationInfo::DESKTOP_ID + ".desktop");
    QCOMPARE(texts.value("binary"), QStringLiteral("tovelin"));
}

void TestPackaging::debianPackage()
{
    QTemporaryDir output;
    const Run cpack = run(QStringLiteral("cpack"),
        { "-G", "DEB", "-B", output.path(), "--config", QStringLiteral(TOVELIN_BINARY_DIR) + "/CPackConfig.cmake" });
    QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.output));
    const QStringList packages = QDir(output.path()).entryList({ "*.deb" }, QDir::Files);
    QCOMPARE(packages.size(), 1);
    const QString package = QDir(output.path()).filePath(packages.first());

    const Run contents = run(QStringLiteral("dpkg-deb"), { "--contents", package });
    QVERIFY2(contents.exitCode == 0, qPrintable(contents.output));
    for (const QString &file :
        { QStringLiteral("./usr/bin/tovelin"), "./usr/share/applications/" + ApplicationInfo::DESKTOP_ID + ".desktop",
            "./usr/share/metainfo/" + ApplicationInfo::DESKTOP_ID + ".metainfo.xml",
            "./usr/share/icons/hicolor/scalable/apps/" + ApplicationInfo::DESKTOP_ID + ".svg" })
        QVERIFY2(contents.output.contains(file), qPrintable(file));

    // The QML modules and the database driver are loaded at run time and must be named.
    const Run depends = run(QStringLiteral("dpkg-deb"), { "--field", package, "Depends" });
    for (const QString &dependency :
        QStringList { "libqt6sql6-sqlite", "qml6-module-qtquick-controls", "libqt6texttospeech6" })
        QVERIFY2(depends.output.contains(dependency), qPrintable(depends.output));
}

QTEST_MAIN(TestPackaging)
#include "tst_packaging.moc"
