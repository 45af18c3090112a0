#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A run of raw bytes (cipher text, Base64 payloads, file contents read as binary).
using Bytes = std::vector<std::uint8_t>;

// Views the characters of a text as bytes; our texts hold UTF-8, so this is its encoding.
inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string ToText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace engine
