#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/time/Routine.h"

namespace engine {
class Component;
}

namespace game {

// Short forms of large amounts with letter units: 1500 is "1.50A", 1234567 is "1.23B".
// Unit k stands for 10 to the power 3k: "" below a thousand, "A" to "Z", "AA" to "AZ",
// "BA" to "BZ", then "CA" to "CX", which reaches every finite double.
class GameUtility {
public:
    GameUtility() = delete;

    // Amounts of 1 and more in magnitude keep three significant figures or more: the magnitude is
    // first rounded to seven significant digits (so 999.99999 takes the unit "A"), then cut,
    // never rounded, to two decimals of its unit; ".00" is left out ("1A", but "1.50A").
    // Amounts between -1 and 1 are rounded to a whole number, halves to even. Below a thousand
    // the whole part is kept ("12" for 12.99). Infinities give "Infinity"; not-a-number gives
    // "Zero" and a warning.
    static std::string ToCurrencyString(double number);
    // The short form of the number the text holds; "0" when it holds none.
    static std::string ToCurrencyString(const std::string& number_string);

    // Reads a plain number or a short form back: "1.50A" gives 1500. Throws std::invalid_argument
    // with the message "Failed currency string" when the text has no digit or its unit is not
    // one of ours, and engine::FormatError when the part before the unit is not a number.
    static double ToCurrencyDouble(const std::string& currency_string);

    // Calls f once, delay seconds of game time from now (the wait stretches with the time scale),
    // as one of mb's routines: it stops with them, so f never runs once mb is gone.
    static void Invoke(engine::Component& mb, std::function<void()> f, float delay);

private:
    static engine::Routine InvokeRoutine(std::function<void()> f, float delay);

    static const std::array<std::string, 103> _kCurrencyUnits;
};

} // namespace game
