/*
 * Keeps one process-wide count of failed checks, which exitCode() turns into the program's status.
 * Wrong results enter through require(), ratios through the checks that share report(), and
 * figures whose label names a target through checkLabelled(). Read the exit code after the last
 * check, because a later failure cannot change a status already returned.
 */
#include "BenchVerdict.h"

#include <QRegularExpression>

#include <cstdio>

int BenchVerdict::s_failures = 0;

bool BenchVerdict::require(benchmark::State &state, bool ok, const char *what)
{
    if (ok)
        return true;
    ++s_failures;
    std::fprintf(stderr, "WRONG RESULT: %s\n", what);
    // RatioReporter leaves out runs with an error, so a ratio that needs this benchmark has no
    // figure either.
    state.SkipWithError(what);
    return false;
}

void BenchVerdict::checkAtMost(const QByteArray &label, double ratio, double target)
{
    // Without ratio > 0, a missing figure of 0 would pass every upper limit.
    report(label, ratio, "<=", target, ratio > 0 && ratio <= target);
}

void BenchVerdict::checkAtLeast(const QByteArray &label, double ratio, double target)
{
    report(label, ratio, ">=", target, ratio > 0 && ratio >= target);
}

void BenchVerdict::checkLabelled(const QByteArray &label, double value)
{
    static const QRegularExpression target(QStringLiteral("\\(target (<=|<|>=|>) ([0-9.]+)\\)"));
    const QRegularExpressionMatch match = target.match(QString::fromUtf8(label));
    if (!match.hasMatch())
        return;
    const QString relation = match.captured(1);
    const double limit = match.captured(2).toDouble();
    // For "(target <= 1.50)" a value of 1.2 is met, while 1.6 and 0 are not.
    bool met = value > 0;
    if (relation == QLatin1String("<="))
        met = met && value <= limit;
    else if (relation == QLatin1String("<"))
        met = met && value < limit;
    else if (relation == QLatin1String(">="))
        met = met && value >= limit;
    else
        met = met && value > limit;
    if (!met) {
        ++s_failures;
        std::printf("PAST TARGET: %s %.3f\n", label.constData(), value);
    }
}

int BenchVerdict::exitCode()
{
    return s_failures == 0 ? 0 : 1;
}

void BenchVerdict::report(const QByteArray &label, double ratio, const char *relation, double target, bool met)
{
    if (!met)
        ++s_failures;
    const char *verdict = met ? "met" : (ratio > 0 ? "PAST TARGET" : "NO FIGURE");
    std::printf("%-70s %8.3f (target %s %.2f) %s\n", label.constData(), ratio, relation, target, verdict);
}
