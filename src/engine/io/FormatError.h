#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Raised when a text does not have the form a reader expects: Base64 text, a number, ...
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace engine
