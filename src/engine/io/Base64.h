#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/io/Bytes.h"

namespace engine {

// Base64 in the standard alphabet (A-Z a-z 0-9 + /), "=" filling the last group, no line breaks.
class Base64 {
public:
    Base64() = delete;

    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view text) { return Encode(AsBytes(text)); }

    // Throws FormatError unless the text is whole groups of four alphabet characters, with at
    // most two "=" and only at the end. Whitespace and line breaks are refused too.
    static Bytes Decode(std::string_view text);
};

} // namespace engine
