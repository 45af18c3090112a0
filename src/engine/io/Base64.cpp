/*
 * Converts between bytes and Base64 text with OpenSSL's block functions. Decoding checks the text
 * first and uses the padding count from that check to trim the result. Sizes are tested beforehand
 * because those functions take and return int lengths.
 */
#include "engine/io/Base64.h"

#include <climits>

#include <openssl/evp.h>

#include "engine/io/FormatError.h"

namespace engine {

namespace {

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// OpenSSL's block decoder skips whitespace and decodes "=" as zero bits, so the text is
// checked here first and the filled bytes are dropped after.
size_t CheckAndCountPadding(std::string_view text) {
    if (text.size() % 4 != 0) throw FormatError("Base64 text length is not a multiple of 4");
    size_t padding = 0;
    // A text that is not empty has at least four characters here, so the index size - 2 is valid.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    // A "=" before the counted padding fails as an ordinary bad character: "A===" counts two and
    // is refused at index 1.
    for (size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsAlphabet(text[i])) throw FormatError("Base64 text has an invalid character at " + std::to_string(i));
    }
    return padding;
}

} // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > static_cast<size_t>(INT_MAX) / 4 * 3) throw std::length_error("Base64 input too large");
    // Every started group of 3 bytes takes 4 characters, plus one for the NUL OpenSSL writes: 5
    // bytes need 8 + 1, and the resize below drops the NUL.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                       static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(length));
    return text;
}

Bytes Base64::Decode(std::string_view text) {
    const size_t padding = CheckAndCountPadding(text);
    if (text.empty()) return {};
    if (text.size() > static_cast<size_t>(INT_MAX)) throw std::length_error("Base64 text too large");
    Bytes bytes(text.size() / 4 * 3);
    const int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()));
    if (length < 0) throw FormatError("Base64 text does not decode");
    // "TQ==" decodes to 3 bytes, of which 2 are filling, leaving 1.
    bytes.resize(static_cast<size_t>(length) - padding);
    return bytes;
}

} // namespace engine
