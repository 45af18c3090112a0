/*
 * Walks the text byte by byte in one pass, so a character of several UTF-8 bytes gets one escape
 * per byte: "é" (C3 A9) becomes "%C3%A9".
 */
#include "engine/io/Url.h"

namespace engine {

namespace {

bool IsKept(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

} // namespace

std::string Url::EscapeForm(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char ch : text) {
        // A plain char may be signed; a byte of 0x80 or more would then shift to a negative index
        // into HEX.
        const auto c = static_cast<unsigned char>(ch);
        if (IsKept(c)) {
            escaped += ch;
        } else if (c == ' ') {
            escaped += '+';
        } else {
            escaped += '%';
            escaped += HEX[c >> 4];
            escaped += HEX[c & 0x0F];
        }
    }
    return escaped;
}

} // namespace engine
