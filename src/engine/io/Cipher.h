#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/io/Bytes.h"

namespace engine {

// A cipher operation that failed: a key or vector of the wrong size, a cipher text whose length
// is not a whole number of blocks, or one that does not end in valid padding.
class CipherError : public std::runtime_error {
public:
    explicit CipherError(const std::string& message) : std::runtime_error(message) {}
};

// AES-128 in cipher-block chaining with PKCS7 padding. The cipher text is bare: no header,
// no stored vector and no integrity tag, so its length is a multiple of 16 and at least 16.
class Cipher {
public:
    static constexpr std::size_t KEY_SIZE = 16;
    static constexpr std::size_t IV_SIZE = 16;
    static constexpr std::size_t BLOCK_SIZE = 16;

    Cipher() = delete;

    static Bytes Encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                         std::span<const std::uint8_t> plain);
    static Bytes Decrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                         std::span<const std::uint8_t> cipherText);
};

} // namespace engine
