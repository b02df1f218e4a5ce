/*
 * Encrypts single blocks and counter-mode streams with AES-256 through processor intrinsics. Both
 * public operations first expand the key into 15 round keys held in a self-wiping struct. The
 * stream code then works in batches of eight blocks, next in single blocks and last on a partial
 * block, carrying one counter through all three. Without the intrinsics at build time, isBuilt
 * returns false and the operations leave the output untouched.
 */
#include "foundation/Aes256Instructions.h"

#include <openssl/crypto.h>

#include <cstring>

#if defined(__AES__) && defined(__SSSE3__)
// SSSE3 is required as well because the counter's byte swap uses _mm_shuffle_epi8.
#define TOVELIN_AES_INSTRUCTIONS 1
#include <immintrin.h>
#endif

#ifdef TOVELIN_AES_INSTRUCTIONS
namespace {
// The destructor wipes the keys on leaving scope, through a call the compiler does not optimise
// away.
struct RoundKeys
{
    __m128i key[15];
    ~RoundKeys() { OPENSSL_cleanse(key, sizeof key); }
};

// One step of the AES-256 key expansion (Intel's AES-NI white paper, figure 28).
inline __m128i spreadWords(__m128i value)
{
    // Three shift-and-XOR steps leave a running XOR: words a, b, c, d become a, a^b, a^b^c,
    // a^b^c^d.
    value = _mm_xor_si128(value, _mm_slli_si128(value, 4));
    value = _mm_xor_si128(value, _mm_slli_si128(value, 4));
    return _mm_xor_si128(value, _mm_slli_si128(value, 4));
}

// The constant is a template argument because the intrinsic needs an immediate value. The new even
// half depends on the old odd half, and the new odd half on the new even one, so the order is
// fixed. Selector 0xff picks the rotated, substituted last word with the constant; 0xaa picks the
// substituted word without rotation.
template <int ROUND_CONSTANT> inline void expandPair(__m128i &even, __m128i &odd, __m128i *first, __m128i *second)
{
    even = _mm_xor_si128(spreadWords(even), _mm_shuffle_epi32(_mm_aeskeygenassist_si128(odd, ROUND_CONSTANT), 0xff));
    *first = even;
    if (second) {
        odd = _mm_xor_si128(spreadWords(odd), _mm_shuffle_epi32(_mm_aeskeygenassist_si128(even, 0), 0xaa));
        *second = odd;
    }
}

void expandKey(const std::uint8_t key[32], RoundKeys &keys)
{
    __m128i even = _mm_loadu_si128(reinterpret_cast<const __m128i *>(key));
    __m128i odd = _mm_loadu_si128(reinterpret_cast<const __m128i *>(key + 16));
    __m128i *k = keys.key;
    k[0] = even;
    k[1] = odd;
    expandPair<0x01>(even, odd, &k[2], &k[3]);
    expandPair<0x02>(even, odd, &k[4], &k[5]);
    expandPair<0x04>(even, odd, &k[6], &k[7]);
    expandPair<0x08>(even, odd, &k[8], &k[9]);
    expandPair<0x10>(even, odd, &k[10], &k[11]);
    expandPair<0x20>(even, odd, &k[12], &k[13]);
    // Fifteen keys are an odd number, so the last step has no second key to write.
    expandPair<0x40>(even, odd, &k[14], nullptr);
}

inline __m128i encrypt(const RoundKeys &keys, __m128i block)
{
    block = _mm_xor_si128(block, keys.key[0]);
    for (int round = 1; round < 14; ++round)
        block = _mm_aesenc_si128(block, keys.key[round]);
    return _mm_aesenclast_si128(block, keys.key[14]);
}

constexpr int LANES = 8;

// Eight independent blocks keep the AES unit busy while each round waits on the previous one.
inline void encryptLanes(const RoundKeys &keys, __m128i blocks[LANES])
{
    for (int lane = 0; lane < LANES; ++lane)
        blocks[lane] = _mm_xor_si128(blocks[lane], keys.key[0]);
    for (int round = 1; round < 14; ++round) {
        const __m128i roundKey = keys.key[round];
        for (int lane = 0; lane < LANES; ++lane)
            blocks[lane] = _mm_aesenc_si128(blocks[lane], roundKey);
    }
    for (int lane = 0; lane < LANES; ++lane)
        blocks[lane] = _mm_aesenclast_si128(blocks[lane], keys.key[14]);
}

// Swaps bytes 8 to 15 only: the counter half becomes a native 64-bit lane and back.
inline __m128i swapCounterHalf(__m128i block)
{
    // The set intrinsic lists bytes from 15 down to 0, so byte 15 takes byte 8 and byte 8 takes
    // byte 15. The swap is its own inverse.
    return _mm_shuffle_epi8(block, _mm_set_epi8(8, 9, 10, 11, 12, 13, 14, 15, 7, 6, 5, 4, 3, 2, 1, 0));
}

// The 64-bit lane add wraps modulo 2^64 and never touches bytes 0 to 7.
inline __m128i counterBlock(__m128i native, long long step)
{
    return swapCounterHalf(_mm_add_epi64(native, _mm_set_epi64x(step, 0)));
}
}
#endif

bool Aes256Instructions::isBuilt()
{
#ifdef TOVELIN_AES_INSTRUCTIONS
    return true;
#else
    return false;
#endif
}

void Aes256Instructions::encryptBlock(const std::uint8_t key[32], const std::uint8_t in[16], std::uint8_t out[16])
{
#ifdef TOVELIN_AES_INSTRUCTIONS
    RoundKeys keys;
    expandKey(key, keys);
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), encrypt(keys, block));
#else
    (void)key;
    (void)in;
    (void)out;
#endif
}

void Aes256Instructions::ctr(const std::uint8_t key[32], const std::uint8_t iv[16], const std::uint8_t *in,
                             std::uint8_t *out, std::size_t length)
{
#ifdef TOVELIN_AES_INSTRUCTIONS
    RoundKeys keys;
    expandKey(key, keys);
    __m128i native = swapCounterHalf(_mm_loadu_si128(reinterpret_cast<const __m128i *>(iv)));
    std::size_t offset = 0;
    // Subtracting is safe from wrapping because offset never exceeds length. For 300 bytes, two
    // batches cover 256, two single blocks reach 288 and the tail handles 12.
    for (; length - offset >= 16 * LANES; offset += 16 * LANES) {
        __m128i blocks[LANES];
        for (int lane = 0; lane < LANES; ++lane)
            blocks[lane] = counterBlock(native, lane);
        // The lanes used native + 0 to native + 7, so the next unused counter is eight further on.
        native = _mm_add_epi64(native, _mm_set_epi64x(LANES, 0));
        encryptLanes(keys, blocks);
        for (int lane = 0; lane < LANES; ++lane) {
            // Unaligned loads and stores let callers pass buffers at any address.
            const auto *source = reinterpret_cast<const __m128i *>(in + offset + 16 * lane);
            auto *target = reinterpret_cast<__m128i *>(out + offset + 16 * lane);
            _mm_storeu_si128(target, _mm_xor_si128(_mm_loadu_si128(source), blocks[lane]));
        }
    }
    for (; length - offset >= 16; offset += 16) {
        const __m128i keystream = encrypt(keys, counterBlock(native, 0));
        native = _mm_add_epi64(native, _mm_set_epi64x(1, 0));
        const auto *source = reinterpret_cast<const __m128i *>(in + offset);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + offset), _mm_xor_si128(_mm_loadu_si128(source), keystream));
    }
    if (offset < length) {
        // The aligned store below needs this 16-byte alignment.
        alignas(16) std::uint8_t keystream[16];
        _mm_store_si128(reinterpret_cast<__m128i *>(keystream), encrypt(keys, counterBlock(native, 0)));
        for (std::size_t j = 0; offset + j < length; ++j)
            out[offset + j] = in[offset + j] ^ keystream[j];
        // Keystream XORed with ciphertext gives the plaintext, so the leftover copy is wiped.
        OPENSSL_cleanse(keystream, sizeof keystream);
    }
#else
    (void)key;
    (void)iv;
    (void)in;
    (void)out;
    (void)length;
#endif
}
