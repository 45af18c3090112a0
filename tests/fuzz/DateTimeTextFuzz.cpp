// The date-time text of the save files: reading any text never crashes, and an instant it gives
// formats to a text that reads again.
#include "FuzzSupport.h"
#include "engine/io/DateTimeText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto instant = engine::DateTimeText::Parse(fuzz_support::Text(data, size));
    if (!instant) return 0;
    const std::string text = engine::DateTimeText::Format(*instant);
    fuzz_support::Check(engine::DateTimeText::Parse(text).has_value(), "a formatted instant reads again");
    return 0;
}
