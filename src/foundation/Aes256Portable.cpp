/*
 * Computes AES-256 with table lookups and byte arithmetic, for single blocks and for counter mode.
 * A key is expanded once per call into 240 bytes, which encryptWithRoundKeys then applies to each
 * block. Counter mode encrypts successive counter values and XORs the result with the data, so the
 * same call encrypts and decrypts. Expanded keys and keystream are wiped before returning.
 */
#include "foundation/Aes256Portable.h"

#include <openssl/crypto.h>

#include <cstring>

namespace {
// FIPS 197, figure 7.
constexpr std::uint8_t SBOX[256]
    = {0x63, 0x7c, 0x77, 0x7b, 0xf2, 0x6b, 0x6f, 0xc5, 0x30, 0x01, 0x67, 0x2b, 0xfe, 0xd7, 0xab, 0x76, 0xca, 0x82, 0xc9,
       0x7d, 0xfa, 0x59, 0x47, 0xf0, 0xad, 0xd4, 0xa2, 0xaf, 0x9c, 0xa4, 0x72, 0xc0, 0xb7, 0xfd, 0x93, 0x26, 0x36, 0x3f,
       0xf7, 0xcc, 0x34, 0xa5, 0xe5, 0xf1, 0x71, 0xd8, 0x31, 0x15, 0x04, 0xc7, 0x23, 0xc3, 0x18, 0x96, 0x05, 0x9a, 0x07,
       0x12, 0x80, 0xe2, 0xeb, 0x27, 0xb2, 0x75, 0x09, 0x83, 0x2c, 0x1a, 0x1b, 0x6e, 0x5a, 0xa0, 0x52, 0x3b, 0xd6, 0xb3,
       0x29, 0xe3, 0x2f, 0x84, 0x53, 0xd1, 0x00, 0xed, 0x20, 0xfc, 0xb1, 0x5b, 0x6a, 0xcb, 0xbe, 0x39, 0x4a, 0x4c, 0x58,
       0xcf, 0xd0, 0xef, 0xaa, 0xfb, 0x43, 0x4d, 0x33, 0x85, 0x45, 0xf9, 0x02, 0x7f, 0x50, 0x3c, 0x9f, 0xa8, 0x51, 0xa3,
       0x40, 0x8f, 0x92, 0x9d, 0x38, 0xf5, 0xbc, 0xb6, 0xda, 0x21, 0x10, 0xff, 0xf3, 0xd2, 0xcd, 0x0c, 0x13, 0xec, 0x5f,
       0x97, 0x44, 0x17, 0xc4, 0xa7, 0x7e, 0x3d, 0x64, 0x5d, 0x19, 0x73, 0x60, 0x81, 0x4f, 0xdc, 0x22, 0x2a, 0x90, 0x88,
       0x46, 0xee, 0xb8, 0x14, 0xde, 0x5e, 0x0b, 0xdb, 0xe0, 0x32, 0x3a, 0x0a, 0x49, 0x06, 0x24, 0x5c, 0xc2, 0xd3, 0xac,
       0x62, 0x91, 0x95, 0xe4, 0x79, 0xe7, 0xc8, 0x37, 0x6d, 0x8d, 0xd5, 0x4e, 0xa9, 0x6c, 0x56, 0xf4, 0xea, 0x65, 0x7a,
       0xae, 0x08, 0xba, 0x78, 0x25, 0x2e, 0x1c, 0xa6, 0xb4, 0xc6, 0xe8, 0xdd, 0x74, 0x1f, 0x4b, 0xbd, 0x8b, 0x8a, 0x70,
       0x3e, 0xb5, 0x66, 0x48, 0x03, 0xf6, 0x0e, 0x61, 0x35, 0x57, 0xb9, 0x86, 0xc1, 0x1d, 0x9e, 0xe1, 0xf8, 0x98, 0x11,
       0x69, 0xd9, 0x8e, 0x94, 0x9b, 0x1e, 0x87, 0xe9, 0xce, 0x55, 0x28, 0xdf, 0x8c, 0xa1, 0x89, 0x0d, 0xbf, 0xe6, 0x42,
       0x68, 0x41, 0x99, 0x2d, 0x0f, 0xb0, 0x54, 0xbb, 0x16};

// Round constants; AES-256 reads entries 1 to 7.
constexpr std::uint8_t RCON[8] = {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40};

// Doubles a value in the AES field: when the top bit is shifted out, 0x1b is XORed in to reduce
// the result. So 0x80 becomes 0x1b, while 0x01 simply becomes 0x02.
inline std::uint8_t xtime(std::uint8_t value)
{
    return std::uint8_t((value << 1) ^ ((value >> 7) * 0x1b));
}

void subBytesShiftRows(std::uint8_t state[16])
{
    // Column-major state: byte r + 4c is row r of column c; row r moves r columns left.
    std::uint8_t shifted[16];
    // A separate buffer is needed because the rows rotate and would overwrite bytes still to be
    // read. For row 1 of column 3 the source column is (3 + 1) % 4 = 0, so byte 13 comes from byte
    // 1.
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            shifted[row + 4 * column] = SBOX[state[row + 4 * ((column + row) % 4)]];
    std::memcpy(state, shifted, 16);
}

void mixColumns(std::uint8_t state[16])
{
    for (int column = 0; column < 4; ++column) {
        std::uint8_t *c = state + 4 * column;
        // XORing the sum of the column with one doubled pair gives the AES mix 2, 3, 1, 1 without
        // separate multiplications by 3.
        const std::uint8_t all = c[0] ^ c[1] ^ c[2] ^ c[3];
        // The last row pairs with the original first byte, which has been overwritten by then.
        const std::uint8_t first = c[0];
        c[0] ^= all ^ xtime(c[0] ^ c[1]);
        c[1] ^= all ^ xtime(c[1] ^ c[2]);
        c[2] ^= all ^ xtime(c[2] ^ c[3]);
        c[3] ^= all ^ xtime(c[3] ^ first);
    }
}

inline void addRoundKey(std::uint8_t state[16], const std::uint8_t *roundKey)
{
    for (int i = 0; i < 16; ++i)
        state[i] ^= roundKey[i];
}

// The carry moves left only while a byte wraps to zero: an ending of 00 ff becomes 01 00, and the
// loop stops there.
void incrementCounter(std::uint8_t counter[16])
{
    // Bytes 8 to 15 count modulo 2^64; a carry out of byte 8 is dropped.
    for (int i = 15; i >= 8; --i)
        if (++counter[i] != 0)
            break;
}
}

// Each new word is the word eight places back XORed with the previous word, which is transformed
// at every fourth position. The 60 words make 15 round keys of 16 bytes.
void Aes256Portable::expandKey(const std::uint8_t key[32], std::uint8_t roundKeys[ROUND_KEY_BYTES])
{
    std::memcpy(roundKeys, key, 32);
    for (int i = 8; i < 60; ++i) {
        std::uint8_t word[4];
        std::memcpy(word, roundKeys + 4 * (i - 1), 4);
        if (i % 8 == 0) {
            const std::uint8_t first = word[0];
            // At multiples of 8 the word is rotated by one byte, substituted and given a round
            // constant. The index i / 8 runs from 1 at word 8 to 7 at word 56, the last entry of
            // RCON.
            word[0] = std::uint8_t(SBOX[word[1]] ^ RCON[i / 8]);
            word[1] = SBOX[word[2]];
            word[2] = SBOX[word[3]];
            word[3] = SBOX[first];
        } else if (i % 8 == 4) {
            // Halfway through each group of eight the word is substituted only, with no rotation
            // or constant.
            for (std::uint8_t &byte : word)
                byte = SBOX[byte];
        }
        for (int j = 0; j < 4; ++j)
            roundKeys[4 * i + j] = roundKeys[4 * (i - 8) + j] ^ word[j];
    }
}

// Works on a local state and writes out only at the end, so in and out may be the same buffer.
void Aes256Portable::encryptWithRoundKeys(const std::uint8_t roundKeys[ROUND_KEY_BYTES], const std::uint8_t in[16],
                                          std::uint8_t out[16])
{
    std::uint8_t state[16];
    std::memcpy(state, in, 16);
    addRoundKey(state, roundKeys);
    for (int round = 1; round < 14; ++round) {
        subBytesShiftRows(state);
        mixColumns(state);
        addRoundKey(state, roundKeys + 16 * round);
    }
    // The final round leaves out mixColumns, as AES defines it.
    subBytesShiftRows(state);
    addRoundKey(state, roundKeys + 16 * 14);
    std::memcpy(out, state, 16);
    OPENSSL_cleanse(state, sizeof state);
}

void Aes256Portable::encryptBlock(const std::uint8_t key[32], const std::uint8_t in[16], std::uint8_t out[16])
{
    std::uint8_t roundKeys[ROUND_KEY_BYTES];
    expandKey(key, roundKeys);
    encryptWithRoundKeys(roundKeys, in, out);
    // The first 32 bytes of the expanded keys are the key itself.
    OPENSSL_cleanse(roundKeys, sizeof roundKeys);
}

void Aes256Portable::ctr(const std::uint8_t key[32], const std::uint8_t iv[16], const std::uint8_t *in,
                         std::uint8_t *out, std::size_t length)
{
    std::uint8_t roundKeys[ROUND_KEY_BYTES];
    std::uint8_t counter[16];
    std::uint8_t keystream[16];
    expandKey(key, roundKeys);
    std::memcpy(counter, iv, 16);
    for (std::size_t offset = 0; offset < length; offset += 16) {
        encryptWithRoundKeys(roundKeys, counter, keystream);
        // The last block may be short: with 20 bytes the counts are 16 and 4, and the rest of the
        // keystream is dropped.
        const std::size_t count = length - offset < 16 ? length - offset : 16;
        for (std::size_t j = 0; j < count; ++j)
            out[offset + j] = in[offset + j] ^ keystream[j];
        incrementCounter(counter);
    }
    OPENSSL_cleanse(roundKeys, sizeof roundKeys);
    OPENSSL_cleanse(keystream, sizeof keystream);
}
