#pragma once

#include <cstddef>
#include <cstdint>

// AES-256 in plain C++ for processors without AES instructions. Byte-wise
// lookups, so it is slower than the instruction path and gives the same bytes.
class Aes256Portable
{
public:
    static constexpr int ROUND_KEY_BYTES = 240; // 60 words

    static void expandKey(const std::uint8_t key[32], std::uint8_t roundKeys[ROUND_KEY_BYTES]);
    static void encryptWithRoundKeys(const std::uint8_t roundKeys[ROUND_KEY_BYTES], const std::uint8_t in[16],
                                     std::uint8_t out[16]);
    static void encryptBlock(const std::uint8_t key[32], const std::uint8_t in[16], std::uint8_t out[16]);
    // Counter mode with a 64-bit big-endian counter in bytes 8 to 15 of the counter block.
    static void ctr(const std::uint8_t key[32], const std::uint8_t iv[16], const std::uint8_t *in, std::uint8_t *out,
                    std::size_t length);
};
