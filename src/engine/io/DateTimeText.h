#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace engine {

// The date-time text of the save files: the local time of the instant with its UTC offset,
// "yyyy-MM-ddTHH:mm:ss" then, only when the instant has a fraction of a second, "." and up to
// seven digits of 100-ns units (trailing zeros dropped), then "+hh:mm" or "-hh:mm".
// Example: "2026-01-01T09:00:00+09:00", "2026-01-01T09:00:00.25+09:00".
class DateTimeText {
public:
    // The text in the device's current time zone (the TZ setting, re-read at each call).
    // Offsets that are not whole minutes (local mean times before 1900) are cut to whole
    // minutes and the local time is written to match, so the text still names the exact
    // instant. Instants whose local year falls outside 0001..9999 are clamped into it.
    static std::string Format(DateTime instant);

    // The instant a text names. Besides the written form it accepts "Z" for UTC, no offset
    // (a local time of the current zone; in a repeated hour, either occurrence may be chosen)
    // and more than seven fraction digits (the rest cut). Empty for anything else, including
    // out-of-range fields such as month 13 or February 30.
    static std::optional<DateTime> Parse(std::string_view text);
};

} // namespace engine
