// Letter-unit amounts ("1.50A"): reading any text gives a number or one of the two documented
// failures, and the short form of any text or any double never crashes.
#include <cstring>
#include <stdexcept>

#include "FuzzSupport.h"
#include "core/GameUtility.h"
#include "engine/io/FormatError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz_support::Text(data, size);
    try {
        (void)game::GameUtility::ToCurrencyDouble(text);
    } catch (const std::invalid_argument&) {
    } catch (const engine::FormatError&) {
    }
    (void)game::GameUtility::ToCurrencyString(text);
    if (size >= sizeof(double)) {
        double number = 0;
        std::memcpy(&number, data, sizeof number);
        const std::string shortForm = game::GameUtility::ToCurrencyString(number);
        fuzz_support::Check(!shortForm.empty(), "every double has a short form");
    }
    return 0;
}
