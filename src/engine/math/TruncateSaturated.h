#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace engine {

// A double cut toward zero to an integer type, saturating instead of overflowing: NaN gives 0
// and a value beyond the type's range its nearest bound. A plain cast of such a value is
// undefined (x86 hands back the most negative number, so a huge height would read as a hugely
// negative one).
template <std::signed_integral T>
T TruncateSaturated(double value) {
    if (std::isnan(value)) return 0;
    // 2^(bits - 1), exact in a double: the first whole number above the type's maximum.
    constexpr double beyond = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
    if (value >= beyond) return std::numeric_limits<T>::max();
    if (value <= -beyond) return std::numeric_limits<T>::min();
    return static_cast<T>(value);
}

} // namespace engine
