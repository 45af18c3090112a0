// The save and the load of the progress file "save.json" the way the game does them: the record
// stamped, written as text and put in place through a temporary file that reaches the disk before
// it replaces the old one; read back, parsed and its offline energy recharge applied.
#include <string>

#include <benchmark/benchmark.h>

#include "core/CommonLib.h"
#include "core/CoreManager.h"
#include "core/GameAsset.h"
#include "core/GameProgressData.h"
#include "engine/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/system/Application.h"
#include "support/HeadlessGame.h"

namespace {

// The files and the log belong to a run, as in the game: each benchmark runs inside one.
struct Run {
    engine::HeadlessPlatform Platform{1.0f / 60.0f};
    engine::Engine Engine{Platform};
};

// A player some weeks in: a record, hearts, the tutorial seen, some gold.
game::GameProgressData PlayedRecord() {
    game::GameProgressData progress;
    progress.NewGame(5);
    progress.Nickname = "Player";
    progress.MaxHeight = 87.5;
    progress.Energy = 3;
    progress.SetCompleteTutorial(1, true);
    progress.SetCompleteTutorial(2, true);
    progress.AddGameAsset(game::GameAsset::Resource_Gold, 1250.0, game::GameAsset::GameAssetValueType::NoCash);
    return progress;
}

void BM_SaveProgress(benchmark::State& state) {
    Run run;
    bench::TempFolder folder;
    const std::string path = folder.Path() + "/" + game::CoreManager::SaveGameFileName;
    game::GameProgressData progress = PlayedRecord();
    for (auto _ : state) {
        progress.ActionForSave();
        const std::string text = progress.ToJsonText();
        if (!game::CommonLib::SaveString(path, text, false)) return state.SkipWithError("the save failed");
    }
    state.counters["bytes"] = static_cast<double>(progress.ToJsonText().size());
}
BENCHMARK(BM_SaveProgress)->Unit(benchmark::kMicrosecond);

void BM_LoadProgress(benchmark::State& state) {
    Run run;
    bench::TempFolder folder;
    const std::string path = folder.Path() + "/" + game::CoreManager::SaveGameFileName;
    game::GameProgressData saved = PlayedRecord();
    saved.ActionForSave();
    game::CommonLib::SaveString(path, saved.ToJsonText(), false);
    for (auto _ : state) {
        auto result = game::GameProgressData::FromJsonText(game::CommonLib::LoadString(path, false));
        if (!result) return state.SkipWithError("the load failed");
        benchmark::DoNotOptimize(result.Value->ApplyOfflineRecharge(600, 5));
    }
}
BENCHMARK(BM_LoadProgress)->Unit(benchmark::kMicrosecond);

// The text alone, without the disk: what the save costs the frame that writes it.
void BM_SaveProgressText(benchmark::State& state) {
    Run run;
    game::GameProgressData progress = PlayedRecord();
    for (auto _ : state) {
        progress.ActionForSave();
        benchmark::DoNotOptimize(progress.ToJsonText());
    }
}
BENCHMARK(BM_SaveProgressText)->Unit(benchmark::kMicrosecond);

} // namespace
