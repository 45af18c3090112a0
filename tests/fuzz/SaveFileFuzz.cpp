// "save.json": whatever the file holds, reading it never crashes, and a record it gives writes
// a text that reads back.
#include "FuzzSupport.h"
#include "core/GameProgressData.h"
#include "engine/io/JsonText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = game::GameProgressData::FromJsonText(fuzz_support::Text(data, size));
    fuzz_support::Check(read.Ok() || !read.Error.empty(), "a failed read says why");
    if (!read) return 0;
    const auto again = game::GameProgressData::FromJsonText(read.Value->ToJsonText());
    fuzz_support::Check(again.Ok(), "a record read from a file writes a text that reads back");
    fuzz_support::Check(again.Value->Energy == read.Value->Energy && again.Value->MaxHeight == read.Value->MaxHeight,
                        "the energy and the height survive a save");
    return 0;
}
