#pragma once

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

// The program's own options, read before the window's application object
// exists, so that --help and --version answer without a display, a window or
// the data folder. Qt's own options (-platform, -reverse …) are left to the
// application object; any other unknown option ends the program with 2.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // What to do before anything else starts: go on, or end with this status.
    static constexpr int GO_ON = -1;
    static constexpr int USAGE_ERROR = 2;

    explicit CommandLine(const QStringList &arguments);

    // The arguments ask for the help, the version, or are wrong: the program ends.
    bool answersEarly() const;
    // Prints the help, the version or the error it calls for.
    int earlyExitCode() const;
    bool startsInBackground() const;
    // The data export file to show in the viewer, or empty.
    QString viewFile() const;

    QString helpText() const;
    QString versionText() const;
    QString errorText() const;

private:
    void addOptions();

    QCommandLineParser m_parser;
    QString m_program;
    bool m_parsed = false;
};
