#pragma once

#include <cstddef>
#include <cstdint>

// AES-256 on the processor's AES instructions (AES-NI). The file is built with
// the instruction set enabled, so only call it once the processor is known to
// have them (CryptoPrimitives::hasAesInstructions asks the processor).
class Aes256Instructions
{
public:
    // Whether this build has the instruction path at all.
    static bool isBuilt();
    static void encryptBlock(const std::uint8_t key[32], const std::uint8_t in[16], std::uint8_t out[16]);
    // Counter mode with a 64-bit big-endian counter in bytes 8 to 15 of the counter block.
    static void ctr(const std::uint8_t key[32], const std::uint8_t iv[16], const std::uint8_t *in, std::uint8_t *out,
                    std::size_t length);
};
