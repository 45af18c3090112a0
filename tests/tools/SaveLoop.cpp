// The child of the kill-during-save test: saves the progress record over and over, through the
// game's own save path, until it is killed. Each save raises the energy by one from what the
// file held when the child started, so the parent can tell an old record from a new one.
// After its first save it writes one byte to its standard output to say it is saving.
#include <cstdio>
#include <string>

#include "core/CommonLib.h"
#include "core/GameProgressData.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/system/Application.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
        return 2;
    }
    engine::Log::SetConsoleEnabled(false);
    // The game's save path reads the data folder from the run's application services.
    engine::HeadlessPlatform platform;
    engine::Engine run(platform);
    engine::Application::SetPersistentDataPath(argv[1]);
    const std::string path = game::CommonLib::SavePath("save.json");

    game::GameProgressData record;
    if (auto stored = game::GameProgressData::FromJsonText(game::CommonLib::LoadString(path, false))) {
        record = std::move(*stored.Value);
    }
    bool announced = false;
    for (;;) {
        ++record.Energy;
        record.ActionForSave();
        if (!game::CommonLib::SaveString(path, record.ToJsonText(), false)) return 1;
        if (!announced) {
            std::fputc('s', stdout);
            std::fflush(stdout);
            announced = true;
        }
    }
}
