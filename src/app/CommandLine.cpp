/*
 * Reads the command line in two stages: options in Qt's single-dash form are dropped first, then a
 * QCommandLineParser judges the rest. The constructor does all the parsing and records whether it
 * succeeded, so later queries only read the result. earlyExitCode prints to the stream that fits
 * and returns the status to end with, or GO_ON; answersEarly tells the same without printing.
 * After a failed parse the queries for a background start and a file to view give false and an
 * empty string.
 */
#include "app/CommandLine.h"

#include "foundation/ApplicationInfo.h"
#include "security/DataExportFormat.h"

#include <QFileInfo>
#include <QUrl>

#include <cstdio>

namespace {
const QString help = QStringLiteral("help");
const QString version = QStringLiteral("version");
const QString background = QStringLiteral("background");
const QString view = QStringLiteral("view");

// Qt's own options (QGuiApplication's and the X11 platform's), with one dash
// or two; they must not count as unknown. Those of the first list take a value.
const QStringList qtOptionsWithValue{QStringLiteral("platform"),      QStringLiteral("platformpluginpath"),
                                     QStringLiteral("platformtheme"), QStringLiteral("plugin"),
                                     QStringLiteral("qmljsdebugger"), QStringLiteral("qwindowgeometry"),
                                     QStringLiteral("qwindowicon"),   QStringLiteral("qwindowtitle"),
                                     QStringLiteral("session"),       QStringLiteral("display"),
                                     QStringLiteral("geometry"),      QStringLiteral("style"),
                                     QStringLiteral("stylesheet"),    QStringLiteral("name"),
                                     QStringLiteral("title"),         QStringLiteral("visual")};
const QStringList qtFlags{QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
                          QStringLiteral("dograb"), QStringLiteral("sync")};

// Qt's single-dash options go to the application object, with their values;
// every other argument, a single-dash one included, is the parser's to judge.
QStringList ownArguments(const QStringList &arguments)
{
    // The program name stays in front, because the parser skips the first entry.
    QStringList own = arguments.mid(0, 1);
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // After a bare -- nothing is an option any more, so the rest goes over untouched, with the
        // -- itself for the parser to see.
        if (argument == QLatin1String("--")) {
            own.append(arguments.mid(i));
            break;
        }
        // A lone - is no option but an ordinary argument, hence the size check.
        const bool singleDash
            = argument.size() > 1 && argument.startsWith(QLatin1Char('-')) && !argument.startsWith(QLatin1String("--"));
        const QString name = argument.mid(1).section(QLatin1Char('='), 0, 0);
        if (singleDash && qtFlags.contains(name))
            continue;
        // "-style fusion" drops two arguments, "-style=fusion" only one, as the value is already
        // in it.
        if (singleDash && qtOptionsWithValue.contains(name)) {
            if (!argument.contains(QLatin1Char('=')))
                ++i;
            continue;
        }
        own.append(argument);
    }
    return own;
}

void print(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}
}

CommandLine::CommandLine(const QStringList &arguments)
    : m_program(arguments.isEmpty() ? QStringLiteral("tovelin") : QFileInfo(arguments.first()).fileName())
{
    addOptions();
    // parse() only reports a failure, where process() would print and exit by itself. The options
    // must all be added by now, or they would count as unknown.
    m_parsed = m_parser.parse(ownArguments(arguments));
}

void CommandLine::addOptions()
{
    m_parser.setApplicationDescription(
        tr("Tovelin: check in on mood, energy and stress, and find help in an overload."));
    m_parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("?"), help}, tr("Shows this help.")));
    m_parser.addOption(QCommandLineOption({QStringLiteral("v"), version}, tr("Shows the version.")));
    m_parser.addOption(QCommandLineOption(
        QStringLiteral("open"), tr("Opens a quick action: checkin, overload, cards, breathe, timer, plan or show."),
        tr("action")));
    m_parser.addOption(QCommandLineOption(background, tr("Starts without showing the window.")));
    m_parser.addOption(
        QCommandLineOption(view, tr("Shows a data file made for professionals, read-only."), tr("file")));
    m_parser.addPositionalArgument(QStringLiteral("url"), tr("A tovelin: link, such as tovelin://checkin/2."),
                                   QStringLiteral("[url]"));
    // The double-dash forms do get past ownArguments. Declared with a value, "--style fusion"
    // takes both words; as a plain flag it would leave fusion behind as a positional argument.
    for (const QString &name : qtOptionsWithValue) {
        QCommandLineOption option(name, QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        m_parser.addOption(option);
    }
    for (const QString &name : qtFlags) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        m_parser.addOption(option);
    }
}

bool CommandLine::answersEarly() const
{
    return !m_parsed || m_parser.isSet(help) || m_parser.isSet(version);
}

int CommandLine::earlyExitCode() const
{
    // The order sets the precedence: an error wins over the help, and the help over the version
    // when both are asked for.
    if (!m_parsed) {
        print(stderr, errorText());
        return USAGE_ERROR;
    }
    if (m_parser.isSet(help)) {
        print(stdout, helpText());
        return 0;
    }
    if (m_parser.isSet(version)) {
        print(stdout, versionText());
        return 0;
    }
    // Negative, so it cannot be taken for the 0 that follows a printed help or version.
    return GO_ON;
}

bool CommandLine::startsInBackground() const
{
    return m_parsed && m_parser.isSet(background);
}

// A file manager hands a data file over as the one argument, as a path or a file: URL.
QString CommandLine::viewFile() const
{
    if (!m_parsed)
        return QString();
    // A file named by the option is returned as given; the checks below apply to a bare argument
    // only.
    if (m_parser.isSet(view))
        return m_parser.value(view);
    const QStringList given = m_parser.positionalArguments();
    // With several arguments there is no telling which one is meant, so none is picked.
    if (given.size() != 1)
        return QString();
    const QString argument = given.first();
    const QString path = argument.startsWith(QLatin1String("file:")) ? QUrl(argument).toLocalFile() : argument;
    // The one argument may also be a link to a quick action; the extension and the existing file
    // tell the two apart.
    return path.endsWith(QStringLiteral(".") + DataExportFormat::EXTENSION) && QFileInfo(path).isFile() ? path
                                                                                                        : QString();
}

QString CommandLine::helpText() const
{
    // Without an application object the parser cannot know the program's name.
    return m_parser.helpText().replace(QLatin1String("<executable_name>"), m_program);
}

QString CommandLine::versionText() const
{
    return ApplicationInfo::NAME + QLatin1Char(' ') + ApplicationInfo::VERSION + QLatin1Char('\n');
}

QString CommandLine::errorText() const
{
    // One line: the parser's own text can hold a line break of its own.
    const QString error = m_parser.errorText().simplified();
    // Both values go in with one arg() call, so a %1 that the user typed and the error repeats is
    // not replaced in turn.
    return tr("%1: %2 Try '%1 --help' for the options.").arg(m_program, error) + QLatin1Char('\n');
}
