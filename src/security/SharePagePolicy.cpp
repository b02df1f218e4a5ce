/*
 * Builds a policy element for an HTML page from the SHA-256 hashes of its inline scripts and
 * styles, and puts it where the placeholder stands. Hashes cover the exact text, so the page must
 * be completely filled before apply runs; a later change inside a script or style would make the
 * browser block it.
 */
#include "SharePagePolicy.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QStringList>

namespace {
const QString PLACEHOLDER = QStringLiteral("{{POLICY}}");
}

QString SharePagePolicy::hashesOf(const QString &page, const QString &element)
{
    // Only elements without attributes: the payload's JSON element is data, not script.
    const QRegularExpression inlinePart(QStringLiteral("<%1>(.*?)</%1>").arg(element),
                                        QRegularExpression::DotMatchesEverythingOption);
    QStringList hashes;
    for (auto it = inlinePart.globalMatch(page); it.hasNext();) {
        const QByteArray digest = QCryptographicHash::hash(it.next().captured(1).toUtf8(), QCryptographicHash::Sha256);
        hashes << QStringLiteral("'sha256-%1'").arg(QString::fromLatin1(digest.toBase64()));
    }
    // Without a match the directive still needs a value, and 'none' forbids that kind of content
    // altogether.
    return hashes.isEmpty() ? QStringLiteral("'none'") : hashes.join(QLatin1Char(' '));
}

QString SharePagePolicy::policyFor(const QString &page)
{
    return QStringLiteral("default-src 'none'; script-src %1; style-src %2; base-uri 'none'; form-action 'none'")
        .arg(hashesOf(page, QStringLiteral("script")), hashesOf(page, QStringLiteral("style")));
}

QString SharePagePolicy::apply(const QString &page)
{
    // A page without the placeholder comes back unchanged, so it carries no policy.
    const qsizetype at = page.indexOf(PLACEHOLDER);
    if (at < 0)
        return page;
    const QString element
        = QStringLiteral("<meta http-equiv=\"Content-Security-Policy\" content=\"%1\">").arg(policyFor(page));
    return QString(page).replace(at, PLACEHOLDER.size(), element);
}
