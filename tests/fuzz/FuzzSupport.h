#pragma once

// Shared pieces of the libFuzzer targets: quiet logs, and a check that stops the run with a
// message when a property of a loader does not hold (libFuzzer keeps the input as a finding).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/HeadlessPlatform.h"

namespace fuzz_support {

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

inline void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace fuzz_support

// Every target starts with the console log off (the loaders log each bad input) and runs its
// inputs inside one headless engine, whose services the loaders read and write as in the game.
// The run is left to the end of the process.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleEnabled(false);
    static auto* platform = new engine::HeadlessPlatform();
    static auto* run = new engine::Engine(*platform);
    (void)run;
    return 0;
}
