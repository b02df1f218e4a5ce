/*
 * Runs a given AES-256 implementation, passed in as two functions, against fixed vectors and
 * accepts it only if every answer matches; a block mismatch ends the check before counter mode
 * runs.
 */
#include "AesKnownAnswers.h"

namespace {
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}
}

bool AesKnownAnswers::passes(const BlockFunction &encryptBlock, const CtrFunction &ctr)
{
    const QByteArray blockKey = hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    const QByteArray blockPlain = hex("00112233445566778899aabbccddeeff");
    const QByteArray blockCipher = hex("8ea2b7ca516745bfeafc49904b496089");
    if (encryptBlock(blockKey, blockPlain) != blockCipher)
        return false;

    const QByteArray ctrKey = hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    // The counter ends in fe ff, so the second block needs ff 00: code that drops the carry goes
    // wrong from byte 16 on.
    const QByteArray counter = hex("f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff");
    const QByteArray ctrPlain = hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    // Counter mode XORs a key stream, so the same call also decrypts.
    const QByteArray ctrCipher = hex("601ec313775789a5b7a7f504bbf3d228f443e3ca4d62b59aca84e990cacaf5c5"
                                     "2b0930daa23de94ce87017ba2d84988ddfc9c58db67aada613c2dd08457941a6");
    // A partial last block as well, since real messages end anywhere.
    return ctr(ctrKey, counter, ctrPlain) == ctrCipher && ctr(ctrKey, counter, ctrCipher) == ctrPlain
           && ctr(ctrKey, counter, ctrPlain.left(37)) == ctrCipher.left(37);
}
