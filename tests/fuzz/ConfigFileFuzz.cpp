// "cf.txt": reading never crashes, and a record it gives writes a text that reads back the same.
#include "FuzzSupport.h"
#include "core/ConfigData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = game::ConfigData::FromJsonText(fuzz_support::Text(data, size));
    if (!read) return 0;
    const auto again = game::ConfigData::FromJsonText(read.Value->ToJsonText());
    fuzz_support::Check(again.Ok() && *again.Value == *read.Value, "the settings survive a save");
    return 0;
}
