#pragma once

#include <cstdint>
#include <string>

namespace game {

// How the interface writes numbers.
struct UiFormat {
    // A height as "{0}m" of its whole metres, the fraction dropped toward zero: 13.5 gives "13m".
    static std::string Height(double metres);
    // The translation of a term with every "{n}" in it replaced by the number.
    static std::string TranslateWithCount(const std::string& term, int64_t n);
};

} // namespace game
