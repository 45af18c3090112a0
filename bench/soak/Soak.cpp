// The soak: plays many games of the real game headless, from the logo on, with seeded random
// input (taps anywhere, taps timed over the tower, the back key, clicks on whatever buttons are
// there to press), and moves the wall clock on between games so that energy recharges. After each
// game it checks what the player keeps:
//   - the record is the best height reached in any game so far;
//   - energy is never negative, does not change during play, and a game bought in the lobby
//     cost one point (or was paid by an ad);
//   - "save.json" reads back as the record in memory once a game over's save is written, no
//     "save.json.bad" appears, and no temporary file is left behind;
//   - the resident memory stays within a bound of what it was after the first games.
// At the end a second run starts over the same folder and must load the record the file holds.
//
//   critter_soak [--games N] [--seed S] [--warmup W] [--leak-kb K] [--verbose]
//
// Exit status 0 when every game ran and every check held; the first failure is printed.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <malloc.h>

#include "core/AppConst.h"
#include "core/CommonLib.h"
#include "core/CoreManager.h"
#include "core/GameProgressData.h"
#include "data/GDESettingsData.h"
#include "devtools/PanelTest.h"
#include "devtools/WindowTestPage.h"
#include "engine/gui/Button.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "game/GameManager.h"
#include "support/GameDriver.h"
#include "support/HeadlessGame.h"
#include "ui/PanelLobbyMain.h"

namespace {

struct Options {
    int Games = 200;
    unsigned Seed = 1;
    int Warmup = 20;
    long LeakKb = 1024;
    bool Verbose = false;
};

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--games" && value) o.Games = std::atoi(argv[++i]);
        else if (arg == "--seed" && value) o.Seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (arg == "--warmup" && value) o.Warmup = std::atoi(argv[++i]);
        else if (arg == "--leak-kb" && value) o.LeakKb = std::atol(argv[++i]);
        else if (arg == "--verbose") o.Verbose = true;
        else {
            std::fprintf(stderr, "usage: %s [--games N] [--seed S] [--warmup W] [--leak-kb K] [--verbose]\n", argv[0]);
            std::exit(2);
        }
    }
    // A short run still has games after its warm-up to measure.
    o.Warmup = std::clamp(o.Warmup, 1, std::max(1, o.Games / 3));
    return o;
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define CRITTER_SOAK_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define CRITTER_SOAK_SANITIZED 1
#endif

// AddressSanitizer and ThreadSanitizer both keep freed memory and shadow state of their own.
constexpr bool SanitizedBuild() {
#if defined(CRITTER_SOAK_SANITIZED)
    return true;
#else
    return false;
#endif
}

class Soak {
public:
    explicit Soak(const Options& options) : _options(options), _random(options.Seed) {}

    bool Run() {
        _folder = _files.Path();
        auto game = std::make_unique<bench::HeadlessGame>(_options.Seed, _folder);
        _game = game.get();
        if (!Driver().BootToLobby(true)) return Fail("the start-up did not reach the lobby");
        HideDeveloperTools();
        for (int g = 1; g <= _options.Games; ++g) {
            _gameNumber = g;
            if (!PlayOneGame()) return false;
            if (!CheckAfterGame()) return false;
            const long rss = bench::CurrentRssKb();
            if (g == _options.Warmup) _baselineKb = rss;
            if (g > _options.Warmup) _peakAfterWarmupKb = std::max(_peakAfterWarmupKb, rss);
            if (_options.Verbose)
                std::printf("game %d: %s, height %.0f m, record %.0f m, energy %d, rss %ld kB, heap in use %zu kB\n",
                            g, _endedByGameOver ? "game over" : "given up", _gameHeight, Progress().MaxHeight,
                            Progress().Energy, rss, mallinfo2().uordblks / 1024);
        }
        const long growth = _peakAfterWarmupKb > 0 ? _peakAfterWarmupKb - _baselineKb : 0;
        std::printf("games=%d\nseed=%u\ngame_overs=%d\ngiven_up=%d\nlandings=%d\nads_watched=%d\n", _options.Games,
                    _options.Seed, _gameOvers, _givenUp, _landings, _adGames);
        std::printf("record_m=%.0f\nrss_after_warmup_kb=%ld\nrss_growth_kb=%ld\n", Progress().MaxHeight, _baselineKb,
                    growth);
        // Under AddressSanitizer freed memory waits in a quarantine, and ThreadSanitizer keeps a
        // history of every access that grows as the run goes on, so the resident size says
        // nothing about leaks there (AddressSanitizer reports those itself).
        if (growth > _options.LeakKb && !SanitizedBuild())
            return Fail("memory grew by " + std::to_string(growth) + " kB after the first " +
                        std::to_string(_options.Warmup) + " games");

        // A second run over the same files loads what the first one saved. A record set in a game
        // given up from the pause window is saved with the next request only, so the file may
        // lag the memory by such games, never by a game over.
        Settle();
        const std::string path = (std::filesystem::path(_folder) / game::CoreManager::SaveGameFileName).string();
        auto saved = game::GameProgressData::FromJsonText(game::CommonLib::LoadString(path, false));
        if (!saved) return Fail("save.json does not read back: " + saved.Error);
        if (saved.Value->MaxHeight < _recordAtLastGameOver)
            return Fail("save.json lost the record of a game over");
        // The second run goes on from the first one's clock: a clock set back would rightly take
        // energy back at start-up.
        const engine::DateTime now = _game->Clock.Now();
        _game = nullptr;
        game.reset();
        auto again = std::make_unique<bench::HeadlessGame>(_options.Seed + 1, _folder);
        again->Clock.Set(now);
        _game = again.get();
        if (!Driver().BootToLobby(false)) return Fail("the second run did not reach the lobby");
        if (Progress().MaxHeight != saved.Value->MaxHeight || Progress().Energy < saved.Value->Energy)
            return Fail("the second run loaded record " + std::to_string(Progress().MaxHeight) + " and energy " +
                        std::to_string(Progress().Energy) + " where the file kept " +
                        std::to_string(saved.Value->MaxHeight) + " and " + std::to_string(saved.Value->Energy));
        _game = nullptr;
        again.reset();
        std::printf("result=ok\n");
        return true;
    }

private:
    bench::GameDriver& Driver() { return *_game->Driver; }
    game::GameManager& Game() { return Driver().Game(); }
    game::GameProgressData& Progress() { return Driver().Progress(); }

    bool Fail(const std::string& what) {
        std::printf("result=failed\n");
        std::fflush(stdout);
        std::fprintf(stderr, "soak failed in game %d (seed %u): %s\n", _gameNumber, _options.Seed, what.c_str());
        return false;
    }

    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(_random); }

    glm::vec2 RandomPoint() {
        const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
        return {std::uniform_real_distribution<float>(0.0f, w)(_random),
                std::uniform_real_distribution<float>(0.0f, h)(_random)};
    }

    // The developers' test panel and its page (deleting the save, forcing crashes) are not the
    // player's road.
    static bool IsDeveloperTool(engine::GameObject& object) {
        for (engine::Transform* t = &object.GetTransform(); t; t = t->Parent()) {
            engine::GameObject& at = t->GetGameObject();
            if (at.GetComponent<game::PanelTest>() || at.GetComponent<game::WindowTestPage>()) return true;
        }
        return false;
    }

    // Random taps land anywhere; with the test panel out of the way none opens the test page.
    static void HideDeveloperTools() {
        for (auto* panel : engine::FindObjectsOfType<game::PanelTest>()) panel->GetGameObject().SetActive(false);
    }

    // Buttons a player could press now.
    static std::vector<engine::Button*> PressableButtons() {
        std::vector<engine::Button*> found;
        for (auto* button : engine::FindObjectsOfType<engine::Button>())
            if (button->IsInteractable() && button->GetGameObject().ActiveInHierarchy() &&
                !IsDeveloperTool(button->GetGameObject()))
                found.push_back(button);
        return found;
    }

    bool ClickRandomButton() {
        auto buttons = PressableButtons();
        if (buttons.empty()) return false;
        Driver().Click(buttons[static_cast<size_t>(Roll(static_cast<int>(buttons.size())))]->GetGameObject());
        return true;
    }

    engine::Button* LobbyStart() {
        auto* lobby = engine::FindObjectOfType<game::PanelLobbyMain>();
        engine::GameObject* start = lobby ? lobby->GetGameObject().FindChild("Start") : nullptr;
        return start ? start->GetComponent<engine::Button>() : nullptr;
    }

    // Lets pending saves and end-of-game sequences finish.
    void Settle() {
        Driver().TickUntil([&] { return !game::CoreManager::Instance()->IsSavingProcess(); }, 600);
        Driver().Tick(2);
    }

    // From the lobby to the end of one game (back in the lobby), by random input only.
    bool PlayOneGame() {
        const game::GDESettingsData* settings = game::AppConst::CurrentSettings();
        const int period = settings ? settings->energy_charge_sec() : 600;
        // Time passes between games: sometimes enough for a heart or two to recharge.
        _game->Clock.Advance(static_cast<double>(Roll(3)) * period * 0.75);

        // The lobby: mostly the start button, sometimes anything else.
        int energyBefore = Progress().Energy;
        bool started = false;
        for (int step = 0; step < 400 && !started; ++step) {
            if (Game().GetAppState() == game::AppState::Game) {
                started = true;
                break;
            }
            energyBefore = Progress().Energy;
            const int roll = Roll(10);
            if (roll < 5 && !bench::GameDriver::IsAnyWindowOpen()) {
                if (engine::Button* start = LobbyStart()) Driver().Click(start->GetGameObject());
            } else if (roll < 8) {
                ClickRandomButton();
            } else if (roll < 9) {
                Driver().PressBack();
            } else {
                Driver().Tap(RandomPoint());
            }
            Driver().Tick(1 + Roll(4));
            // Out of energy with no way on: wait for the recharge.
            if (Progress().Energy == 0 && Roll(4) == 0) _game->Clock.Advance(period);
        }
        if (!started && Game().GetAppState() != game::AppState::Game) return Fail("no game started from the lobby");
        if (Progress().Energy == energyBefore - 1) {
            // Bought with a heart.
        } else if (Progress().Energy >= energyBefore) {
            ++_adGames; // paid by a rewarded ad, which also started it
        } else {
            return Fail("a game cost " + std::to_string(energyBefore - Progress().Energy) + " hearts");
        }
        const int energyInPlay = Progress().Energy;
        const double recordBefore = Progress().MaxHeight;

        // Play: taps, timed drops, the back key and buttons until the game is over and back.
        _gameHeight = 0.0;
        _endedByGameOver = false;
        for (int step = 0; step < 6000; ++step) {
            if (Game().GetAppState() == game::AppState::Lobby && !Game().IsGameOverProcessing()) break;
            if (Game().GameState() == game::GameState::GameOver) _endedByGameOver = true;
            _gameHeight = std::max(_gameHeight, Game().CurrentHeight());
            if (Progress().Energy != energyInPlay && Game().GetAppState() == game::AppState::Game)
                return Fail("energy changed during play");
            const bool windowOpen = bench::GameDriver::IsAnyWindowOpen();
            const int roll = Roll(100);
            if (Game().IsGameOverProcessing()) {
                Driver().Tick(1 + Roll(10));
            } else if (windowOpen) {
                if (roll < 70) ClickRandomButton();
                else if (roll < 90) Driver().PressBack();
                else Driver().Tap(RandomPoint());
                Driver().Tick(1 + Roll(3));
            } else if (roll < 45) {
                const int before = Game().StackedAnimalCount();
                if (Driver().Land() && Game().StackedAnimalCount() == before + 1) ++_landings;
            } else if (roll < 70) {
                Driver().Tap(RandomPoint());
                Driver().Tick(Roll(30));
            } else if (roll < 73) {
                Driver().PressBack();
            } else if (roll < 78) {
                ClickRandomButton();
                Driver().Tick(1 + Roll(5));
            } else {
                Driver().Tick(1 + Roll(60));
            }
        }
        if (Game().GetAppState() != game::AppState::Lobby) return Fail("the game did not come back to the lobby");
        if (_endedByGameOver) ++_gameOvers;
        if (_endedByGameOver) _recordAtLastGameOver = std::max({_recordAtLastGameOver, recordBefore, _gameHeight});
        else ++_givenUp;
        _recordExpected = std::max({_recordExpected, recordBefore, _gameHeight});
        return true;
    }

    bool CheckAfterGame() {
        Settle();
        const game::GameProgressData& progress = Progress();
        if (std::fabs(progress.MaxHeight - _recordExpected) > 1e-6)
            return Fail("record " + std::to_string(progress.MaxHeight) + " m, best height reached " +
                        std::to_string(_recordExpected) + " m");
        if (progress.Energy < 0) return Fail("negative energy");
        if (progress.LastChargeEnergyTime > engine::DateTime::Now())
            return Fail("the recharge period starts in the future");

        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(_folder)) {
            const std::string name = entry.path().filename().string();
            // The game's own files and those of the outside services' stand-ins.
            if (name != game::CoreManager::SaveGameFileName && name != game::CoreManager::SaveConfigFileName &&
                name != game::CoreManager::SaveDebugConfigFileName &&
                name != engine::sdk::Analytics::EventsFileName &&
                name != engine::sdk::Analytics::PreviousEventsFileName &&
                name != engine::sdk::GamesService::LeaderboardsFileName)
                return Fail("unexpected file " + name + " in the data folder");
        }
        const std::string path = (fs::path(_folder) / game::CoreManager::SaveGameFileName).string();
        auto saved = game::GameProgressData::FromJsonText(game::CommonLib::LoadString(path, false));
        if (!saved) return Fail("save.json does not read back: " + saved.Error);
        // A game over saves; giving up from the pause window leaves the save to the next request.
        if (_endedByGameOver) {
            if (!(*saved.Value == progress)) return Fail("save.json differs from the record in memory");
        } else if (saved.Value->MaxHeight > progress.MaxHeight) {
            return Fail("save.json holds a record above the one in memory");
        }
        return true;
    }

    Options _options;
    std::mt19937 _random;
    bench::TempFolder _files;
    bench::HeadlessGame* _game = nullptr;
    std::string _folder;
    int _gameNumber = 0;
    double _gameHeight = 0.0;
    double _recordExpected = 0.0;
    double _recordAtLastGameOver = 0.0;
    bool _endedByGameOver = false;
    int _gameOvers = 0, _givenUp = 0, _landings = 0, _adGames = 0;
    long _baselineKb = 0;
    long _peakAfterWarmupKb = 0;
};

} // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    Soak soak(options);
    return soak.Run() ? 0 : 1;
}
