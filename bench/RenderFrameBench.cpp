// The cost of a frame of drawing that changes nothing: a screen of images, texts and world
// sprites collected, laid out and handed to a painter that keeps nothing. Also counts the heap
// allocations of such a frame, which should be none.
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasScaler.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/gui/VerticalLayoutGroup.h"
#include "engine/object/GameObject.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "support/NullPainter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprite.h"

namespace {
std::atomic<long> g_allocations{0};
} // namespace

// The replacements stay out of line: inlined, the compiler pairs the malloc behind new with the
// free behind delete and warns of a mismatch that is not there.
[[gnu::noinline]] void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using bench_support::NullPainter;

class PaintingPlatform : public engine::HeadlessPlatform {
public:
    engine::Painter* GetPainter() override { return &Painter; }
    NullPainter Painter;
};

engine::SpritePtr Picture(const std::string& name) {
    return engine::Sprite::FromTexture(engine::Picture::FromSvgText(
        name, "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'><circle cx='32' cy='32' r='30' fill='#fa4'/></svg>"));
}

void BuildScreen() {
    engine::GameObject& cameraObject = engine::CreateGameObject("Main Camera");
    cameraObject.Tag = engine::Camera::MAIN_CAMERA_TAG;
    cameraObject.AddComponent<engine::Camera>().OrthographicSize = 6.4f;
    const engine::SpritePtr animal = Picture("animal");
    for (int i = 0; i < 40; ++i) {
        engine::GameObject& object = engine::CreateGameObject("Animal");
        object.GetTransform().SetPosition({(i % 5) - 2.0f, i * 0.3f - 6.0f, 0.0f});
        object.AddComponent<engine::SpriteRenderer>().SetSprite(animal);
    }
    engine::GameObject& canvasObject = engine::CreateGameObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    canvasObject.AddComponent<engine::CanvasScaler>();
    engine::GameObject& list = engine::CreateUIObject("List", &canvasObject);
    static_cast<engine::RectTransform&>(list.GetTransform()).SetSizeDelta({600, 1000});
    list.AddComponent<engine::VerticalLayoutGroup>().Spacing = 8;
    const engine::SpritePtr icon = Picture("icon");
    for (int i = 0; i < 20; ++i) {
        engine::GameObject& row = engine::CreateUIObject("Row", &list);
        row.AddComponent<engine::Image>().SetSprite(icon);
        engine::GameObject& label = engine::CreateUIObject("Label", &row);
        static_cast<engine::RectTransform&>(label.GetTransform()).SetSizeDelta({400, 40});
        label.AddComponent<engine::Text>().SetText("Row " + std::to_string(i) + " 줄");
    }
}

void BM_UnchangedFrame(benchmark::State& state) {
    PaintingPlatform platform;
    engine::Engine engine(platform);
    BuildScreen();
    for (int i = 0; i < 5; ++i) engine.Tick();
    long allocations = 0;
    long frames = 0;
    for (auto _ : state) {
        const long before = g_allocations.load(std::memory_order_relaxed);
        engine.Tick();
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    state.counters["allocations_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0.0;
}
BENCHMARK(BM_UnchangedFrame);

} // namespace
