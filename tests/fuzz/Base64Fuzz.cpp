// Base64: decoding any text gives bytes or a FormatError, and any bytes encode to a text that
// decodes back to them.
#include "FuzzSupport.h"
#include "engine/io/Base64.h"
#include "engine/io/FormatError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz_support::Text(data, size);
    try {
        const engine::Bytes decoded = engine::Base64::Decode(text);
        fuzz_support::Check(decoded.size() <= size, "decoded bytes are fewer than their text");
    } catch (const engine::FormatError&) {
    }
    const std::string encoded = engine::Base64::Encode(std::span<const std::uint8_t>(data, size));
    fuzz_support::Check(engine::Base64::Decode(encoded) == engine::Bytes(data, data + size), "bytes survive Base64");
    return 0;
}
