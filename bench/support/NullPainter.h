#pragma once

#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/render/Painter.h"

namespace bench_support {

// Paints nothing at 720 x 1280: what is measured is the engine's side of a frame (layout,
// collection and ordering of the draws).
class NullPainter : public engine::Painter {
public:
    int Width() const override { return 720; }
    int Height() const override { return 1280; }
    void Clear(engine::Color) override {}
    void FillRect(const engine::ScreenRect&, engine::Color) override {}
    void Draw(const engine::DrawRequest& request) override { benchmark::DoNotOptimize(request.Order); }
    std::vector<uint8_t> ReadPixels() override { return {}; }
};

} // namespace bench_support
