#pragma once

#include <QByteArray>
#include <functional>

// The published known answers that an AES-256 code path must give before it
// may encrypt anything: FIPS 197 Appendix C.3 (one block) and NIST SP 800-38A
// F.5.5 (counter mode, four blocks with a carry into byte 14).
class AesKnownAnswers
{
public:
    using BlockFunction = std::function<QByteArray(const QByteArray &key, const QByteArray &block)>;
    using CtrFunction = std::function<QByteArray(const QByteArray &key, const QByteArray &iv, const QByteArray &data)>;

    static bool passes(const BlockFunction &encryptBlock, const CtrFunction &ctr);
};
