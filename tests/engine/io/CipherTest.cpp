/*
 * Exercises AES-128 in CBC mode with block padding: one published vector fixes the exact bytes,
 * round trips cover the padding sizes, and bad arguments must throw CipherError. Text passes
 * through AsBytes on its way in and ToText on its way out, since Cipher works on Bytes.
 */
#include <gtest/gtest.h>

#include "engine/io/Cipher.h"

namespace {

using engine::Bytes;
using engine::Cipher;

// Key and vector are 16 bytes each, the AES-128 key size and the AES block size.
const std::string KEY = "0123456789abcdef";
const std::string IV = "fedcba9876543210";

Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    // Two digits make one byte; a lone last digit would be dropped by the loop's bound.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

TEST(Cipher, MatchesTheStandardTestVectorForCbc) {
    // The first block of the AES-128 CBC example vectors; a whole block of plain text is
    // followed by one more block of padding.
    const Bytes key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
    const Bytes cipherText = Cipher::Encrypt(key, iv, plain);
    ASSERT_EQ(cipherText.size(), 32u);
    // The published vector has no padding block, so just the first 16 bytes are compared.
    EXPECT_EQ(Bytes(cipherText.begin(), cipherText.begin() + 16), FromHex("7649abac8119b246cee98e9b12e9197d"));
    EXPECT_EQ(Cipher::Decrypt(key, iv, cipherText), plain);
}

TEST(Cipher, RoundTripsTextsOfEveryPaddingLength) {
    // Padding adds 1 to 16 bytes: 15 bytes grow by 1 to 16, while 16 grow by a whole block to 32.
    // The last text is 43 bytes in UTF-8, not its count of characters, and grows by 5 to 48.
    const struct {
        std::string plain;
        size_t cipherSize;
    } cases[] = {
        {"", 16},
        {"a", 16},
        {std::string(15, 'x'), 16},
        {std::string(16, 'x'), 32},
        {"{\"BestScore\": 12, \"name\": \"크레인 🐻\"}", 48},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        const Bytes cipherText = Cipher::Encrypt(engine::AsBytes(KEY), engine::AsBytes(IV), engine::AsBytes(c.plain));
        EXPECT_EQ(cipherText.size(), c.cipherSize);
        EXPECT_EQ(engine::ToText(Cipher::Decrypt(engine::AsBytes(KEY), engine::AsBytes(IV), cipherText)), c.plain);
    }
}

TEST(Cipher, RefusesBadSizesAndBadPadding) {
    const Bytes good = Cipher::Encrypt(engine::AsBytes(KEY), engine::AsBytes(IV), engine::AsBytes("hello"));
    // Changing the vector's last byte changes the last plain byte, the padding length 11,
    // into 10 and the padding no longer reads.
    std::string otherIv = IV;
    // CBC xors the vector into the first block alone. "hello" fits in one block, so here that
    // block also holds the padding; a longer message would decrypt with a changed first block and
    // intact padding.
    otherIv.back() ^= 0x01;
    const std::string shortKey = KEY.substr(0, 15);
    const std::string longKey = KEY + "!";

    const struct {
        const char* what;
        std::string key, iv;
        Bytes cipherText;
    } cases[] = {
        {"empty", KEY, IV, Bytes{}},
        {"15 bytes", KEY, IV, Bytes(good.begin(), good.begin() + 15)},
        {"17 bytes", KEY, IV, Bytes(17, 0)},
        {"bad padding", KEY, otherIv, good},
        {"short key", shortKey, IV, good},
        {"long key", longKey, IV, good},
        {"short vector", KEY, IV.substr(0, 8), good},
    };
    // Apart from its one spoilt argument each row is valid, so a throw can be traced to that
    // argument.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(Cipher::Decrypt(engine::AsBytes(c.key), engine::AsBytes(c.iv), c.cipherText), engine::CipherError);
    }
    EXPECT_THROW(Cipher::Encrypt(engine::AsBytes(shortKey), engine::AsBytes(IV), engine::AsBytes("x")), engine::CipherError);
    EXPECT_THROW(Cipher::Encrypt(engine::AsBytes(KEY), engine::AsBytes(""), engine::AsBytes("x")), engine::CipherError);
}

} // namespace
