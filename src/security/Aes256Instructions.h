#pragma once

#include <cstddef>
#include <cstdint>

// AES-256 on the processor's AES instructions (AES-NI). Only call it when
// isSupported() is true; the file is built with the instruction set enabled.
class Aes256Instructions
{
public:
    static bool isSupported();
    static void encryptBlock(const std::uint8_t key[32], const std::uint8_t in[16], std::uint8_t out[16]);
    // Counter mode with a 64-bit big-endian counter in bytes 8 to 15 of the counter block.
    static void ctr(const std::uint8_t key[32], const std::uint8_t iv[16], const std::uint8_t *in,
                    std::uint8_t *out, std::size_t length);
};
