/*
 * Asks the current engine's platform on every call and caches nothing here; without an engine, the
 * ScreenInfo defaults answer, such as 540 by 960.
 */
#include "engine/platform/Screen.h"

#include "engine/Engine.h"
#include "engine/platform/Platform.h"

namespace engine {

namespace {
ScreenInfo Info() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetPlatform().Screen() : ScreenInfo{};
}
} // namespace

int Screen::Width() { return Info().Width; }
int Screen::Height() { return Info().Height; }
float Screen::Dpi() { return Info().Dpi; }
ScreenRect Screen::SafeArea() { return Info().SafeArea; }

} // namespace engine
