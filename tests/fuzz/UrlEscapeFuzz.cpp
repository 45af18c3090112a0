// URL escaping: any text escapes to plain URL characters only, and unescaping gives it back.
#include "FuzzSupport.h"
#include "core/CommonLib.h"
#include "engine/io/Url.h"

namespace {

// Lower-case digits give -1 on purpose, so the round trip also holds the escapers to upper case;
// 'C' gives 12.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The inverse of the form escaping; "+" is a space.
std::string Unescape(const std::string& escaped) {
    std::string text;
    for (size_t i = 0; i < escaped.size(); ++i) {
        const char c = escaped[i];
        if (c == '+') {
            text += ' ';
        } else if (c == '%') {
            // Check aborts on failure, so the two reads below stay inside the text: "%2" alone has
            // i + 2 = 2, not below its size of 2.
            fuzz_support::Check(i + 2 < escaped.size(), "a whole escape");
            const int high = HexValue(escaped[i + 1]);
            const int low = HexValue(escaped[i + 2]);
            fuzz_support::Check(high >= 0 && low >= 0, "an escape of two upper-case hex digits");
            // "%C3" gives 12 * 16 + 3 = 195, one raw byte, so multi-byte characters come back byte
            // by byte.
            text += static_cast<char>(high * 16 + low);
            // Skips the two digits; the loop's own step passes the percent sign.
            i += 2;
        } else {
            fuzz_support::Check((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                    c == '-' || c == '_' || c == '.' || c == '~',
                                "only unreserved characters stay as they are");
            text += c;
        }
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz_support::Text(data, size);
    fuzz_support::Check(Unescape(engine::Url::EscapeForm(text)) == text, "form escaping reverses");
    const std::string encoded = game::CommonLib::URLEncode(text);
    // Checked apart from the round trip, because Unescape would also accept "+" for a space.
    fuzz_support::Check(encoded.find('+') == std::string::npos && encoded.find(' ') == std::string::npos,
                        "URLEncode writes a space as %20");
    fuzz_support::Check(Unescape(encoded) == text, "URLEncode reverses");
    return 0;
}
