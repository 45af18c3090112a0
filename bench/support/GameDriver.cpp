/*
 * Steers the running game by sending scripted input, ticking the engine and polling the game's
 * singletons until they report the wanted state. BootToLobby comes first, since the later calls
 * use the game manager without a null check. Land and Miss share DropAt, which times a tap by
 * where the crane will be one frame later, and BuildTower repeats Land. The free functions at the
 * end read the process's memory and CPU time from the system.
 */
#include "support/GameDriver.h"

#include <cmath>
#include <ctime>
#include <fstream>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

#include "core/CoreManager.h"
#include "core/SceneNames.h"
#include "engine/Engine.h"
#include "engine/audio/AudioPackage.h"
#include "engine/gui/RectTransform.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "game/AnimalForStack.h"
#include "game/GameManager.h"
#include "game/Machine.h"
#include "ui/CommonWindowManager.h"

namespace bench {

GameDriver::GameDriver(engine::Engine& engine, Input input) : _engine(engine), _input(std::move(input)) {}

void GameDriver::Tick(int frames) {
    for (int i = 0; i < frames; ++i) _engine.Tick();
}

// The condition is checked before each tick and once more after the last, so one that already
// holds costs no frame and a budget of 0 still gets one check.
bool GameDriver::TickUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        _engine.Tick();
    }
    return condition();
}

// Can be polled during start-up, as missing singletons just give false. The lobby counts as
// reached only once loading is over and its music is the current playlist.
bool GameDriver::IsInLobby() {
    auto* core = game::CoreManager::Instance();
    auto* manager = game::GameManager::Instance();
    return core && !core->IsLoadingProcess() && manager && manager->GetAppState() == game::AppState::Lobby &&
           engine::AudioPackage::CurrentPlaylist() == "LobbyBGM";
}

bool GameDriver::BootToLobby(bool fromLogo, int maxFrames) {
    engine::SceneManager::LoadScene(fromLogo ? game::SceneNames::Logo : game::SceneNames::Loading);
    return TickUntil(&GameDriver::IsInLobby, maxFrames);
}

game::GameManager& GameDriver::Game() const { return *game::GameManager::Instance(); }

game::GameProgressData& GameDriver::Progress() const { return game::CoreManager::Instance()->GameProgressData(); }

void GameDriver::SkipTutorial() const { Progress().SetCompleteTutorial(1, true); }

glm::vec2 GameDriver::ScreenCentre() {
    return {static_cast<float>(engine::Screen::Width()) * 0.5f, static_cast<float>(engine::Screen::Height()) * 0.5f};
}

// Press and release get a frame each, so the engine meets them in separate ticks.
void GameDriver::Tap(glm::vec2 screenPoint) {
    _input.Mouse(screenPoint, true);
    Tick();
    _input.Mouse(screenPoint, false);
    Tick();
}

void GameDriver::TapCentre() { Tap(ScreenCentre()); }

void GameDriver::PressBack() {
    _input.Back();
    Tick();
}

void GameDriver::Click(engine::GameObject& element) {
    // Corners 0 and 2 are taken as opposite, so their average is the middle: (100, 200) and (300,
    // 260) give (200, 230).
    const auto corners = engine::EnsureRectTransform(element).GetWorldCorners();
    Tap((glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f);
}

bool GameDriver::StartGameDirectly() {
    Game().SetAppState(game::AppState::Game);
    return WaitForSwing();
}

bool GameDriver::IsSwinging() const {
    const auto state = Game().GetCraneState();
    return state == game::GameManager::CraneState::MoveLeft || state == game::GameManager::CraneState::MoveRight;
}

bool GameDriver::WaitForSwing(int maxFrames) {
    return TickUntil([this] { return IsSwinging(); }, maxFrames);
}

// Predicts the crane's place after one more frame of 1/60 second, the frame in which a tap sent
// now is read. At speed 300 and x 100, moving left gives 95 and moving right 105.
float GameDriver::NextCraneX() const {
    const float speed = Game().CraneMoveSpeed() * (1.0f / 60.0f);
    const float x = Game().AnimalMachine()->GetTransform().Position().x;
    return Game().GetCraneState() == game::GameManager::CraneState::MoveLeft ? x - speed : x + speed;
}

// An offset of 0 asks for a place within the tolerance of the top animal; any other offset asks
// for one farther away than that, on either side, and ignores the tolerance. With animals 200
// wide, Land drops within 60 of the top one and Miss beyond 280.
bool GameDriver::DropAt(float offsetInWidths, float toleranceInWidths) {
    if (!WaitForSwing()) return false;
    const float width = Game().AnimalSize().x;
    const bool over = TickUntil([&] {
        // Checked again in each frame, because the swing can end or the objects can go while
        // waiting.
        if (!IsSwinging() || !Game().GetTopFixedAnimal() || !Game().AnimalMachine()) return false;
        const float next = NextCraneX();
        const float topX = Game().GetTopFixedAnimal()->GetTransform().Position().x;
        const bool near = offsetInWidths == 0.0f ? std::fabs(next - topX) < toleranceInWidths * width
                                                 : std::fabs(next - topX) > offsetInWidths * width;
        // The prediction assumes straight travel, so places at or past the crane's limits are
        // passed over.
        return near && next > Game().CraneMoveLimitLeft() && next < Game().CraneMoveLimitRight();
    });
    if (!over) return false;
    TapCentre();
    return true;
}

bool GameDriver::Land() {
    // Read before the drop, so that the landing shows as exactly one more.
    const int before = Game().StackedAnimalCount();
    if (!DropAt(0.0f, 0.3f)) return false;
    return TickUntil([&] { return Game().StackedAnimalCount() == before + 1; });
}

bool GameDriver::Miss() {
    if (!DropAt(1.4f, 0.0f)) return false;
    return TickUntil([&] { return Game().GameState() == game::GameState::GameOver; });
}

bool GameDriver::IsAnyWindowOpen() {
    auto* windows = game::CommonWindowManager::Instance();
    return windows && windows->IsExistOpenedWindow(false);
}

bool GameDriver::ReturnToLobby() {
    if (!TickUntil([this] { return !Game().IsGameOverProcessing(); })) return false;
    // At most eight presses, so a window that ignores the back key cannot hold the loop; the extra
    // ticks give each one time to close.
    for (int i = 0; i < 8 && IsAnyWindowOpen(); ++i) {
        PressBack();
        Tick(2);
    }
    // Set only while still in the game; if the lobby state is already there, only the wait
    // remains.
    if (Game().GetAppState() == game::AppState::Game) Game().IsNextGoLobby = true;
    return TickUntil(&GameDriver::IsInLobby);
}

bool GameDriver::BuildTower(int count) {
    // Counts what is already stacked, so a tower that is high enough returns true without a drop,
    // and the first failed landing ends the build.
    while (static_cast<int>(Game().StackedAnimals().size()) < count)
        if (!Land()) return false;
    return true;
}

std::vector<game::AnimalForStack*> GameDriver::Stack() const { return Game().StackedAnimals(); }

bool GameDriver::IsCollapsing() const {
    if (!Game().IsGameOverProcessing()) return false;
    // One animal with a Rigidbody is enough.
    for (auto* animal : Stack())
        if (animal->GetGameObject().GetComponent<engine::Rigidbody>()) return true;
    return false;
}

long CurrentRssKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    // The second field of statm is resident pages: 1000 pages of 4096 bytes give 4000. If the file
    // cannot be read, the result is 0.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this value in kilobytes already, so it needs no conversion.
    return usage.ru_maxrss;
}

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double MainThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

} // namespace bench
