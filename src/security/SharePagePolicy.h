#pragma once

#include <QString>

// The share page's Content Security Policy. The page is opened from a file by
// someone else, so it may run only its own inline script and style, load
// nothing and send nothing; the decrypted content inherits those limits.
class SharePagePolicy
{
public:
    // The filled page with the policy element in place of "{{POLICY}}" (the
    // first one, which the template puts at the top of its head).
    static QString apply(const QString &page);

    // "default-src 'none'; script-src 'sha256-…'; …" for the page's inline parts.
    static QString policyFor(const QString &page);

    // 'sha256-…' of each element's text, as a browser hashes it.
    static QString hashesOf(const QString &page, const QString &element);
};
