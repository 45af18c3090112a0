#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// What a text reader gives back: the value it read, or why it could not read one.
template <typename T>
struct ReadResult {
    std::optional<T> Value;
    std::string Error;

    static ReadResult Success(T value) { return ReadResult{std::move(value), {}}; }
    static ReadResult Failure(std::string error) { return ReadResult{std::nullopt, std::move(error)}; }

    bool Ok() const { return Value.has_value(); }
    explicit operator bool() const { return Ok(); }
};

} // namespace engine
