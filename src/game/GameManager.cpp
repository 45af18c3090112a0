/*
 * Runs the stacking game from the lobby to the result: it fits the play column, moves the crane,
 * drops animals, counts landings and raises the view. Start measures an animal before fitting the
 * column, because the crane's limits depend on its width. Coroutines carry the long sequences,
 * while Update glides the view, moves the crane and reads input. A press hands the held animal to
 * the stack list, its landing comes back through OnEvent, and a miss comes back through
 * SetGameState.
 */
#include "game/GameManager.h"

#include <algorithm>
#include <cmath>

#include "core/AppConst.h"
#include "core/CommonLib.h"
#include "core/CoreManager.h"
#include "core/EventManager.h"
#include "data/GDESettingsData.h"
#include "devtools/Shorten.h"
#include "engine/audio/AudioPackage.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/RectTransformUtility.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/math/TruncateSaturated.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "game/AnimalForStack.h"
#include "game/GameArea.h"
#include "game/GameBg.h"
#include "game/GameInterface.h"
#include "game/Machine.h"
#include "game/StackRules.h"

namespace game {

namespace {
constexpr const char* LOBBY_BGM = "LobbyBGM";
constexpr const char* IN_GAME_BGM = "InGameBGM";
constexpr float LOBBY_BGM_VOLUME = 1.0f;
constexpr float IN_GAME_BGM_VOLUME = 0.4f;
constexpr const char* SFX_SCREAM = "SFX_Scream";
constexpr const char* SFX_CRASH = "SFX_Crash";
constexpr int TUTORIAL_FIRST_GAME = 1;
constexpr float GAME_OVER_SMOOTH_FACTOR = 10.0f;
constexpr float STATE_SMOOTH_FACTOR = 2.0f;
constexpr float GAME_OVER_VIEW_DROP = 20.0f;
constexpr float CRANE_LIMIT_MARGIN = 0.3f;
constexpr float GAME_OVER_BODY_DRAG = 1.0f;
constexpr float GAME_OVER_BODY_ANGULAR_DRAG = 1.0f;

void SetWorldX(engine::Transform& transform, float x) {
    glm::vec3 p = transform.Position();
    p.x = x;
    transform.SetPosition(p);
}
} // namespace

// Has to run before Start, whose coroutine uses the animal template, the tower rectangle and the
// panels.
void GameManager::SetSceneRefs(const SceneRefs& refs) {
    _panelGameMain = GameInterface::Keep(refs.PanelGameMain);
    _panelLobbyMain = GameInterface::Keep(refs.PanelLobbyMain);
    _prefabForAnimalStack = refs.PrefabForAnimalStack;
    _gameArea = engine::MakeRef(refs.GameArea);
    _gameBg = engine::MakeRef(refs.GameBg);
    _gameCamera = engine::MakeRef(refs.GameCamera);
    _uiCamera = engine::MakeRef(refs.UiCamera);
    _prefabMachine = refs.PrefabMachine;
    _panelGameOver = GameInterface::Keep(refs.PanelGameOver);
    _rtTowerArea = engine::MakeRef(refs.TowerArea);
    _rectTransformForIgnoreTouch = engine::MakeRef(refs.RectTransformForIgnoreTouch);
    _rectTransformForIgnoreTestPanel = engine::MakeRef(refs.RectTransformForIgnoreTestPanel);
}

// ---- Start and the play column ----------------------------------------------------------------

void GameManager::Start() {
    // Landings reach OnEvent only through this listener; without a bus none would be counted.
    if (EventManager* bus = EventManager::Instance()) bus->AddListener(this, &GameManager::OnEvent);
    StartCoroutine(StartProcess());
}

// The lobby opens last, when the animal size and the crane limits that a game needs are known.
engine::Routine GameManager::StartProcess() {
    co_await UpdateAnimalSize();
    co_await CalculateGameFactor();
    if (PanelGameOver* gameOver = _panelGameOver.Get()) GameInterface::ShowGameOver(*gameOver, false);
    SetAppState(AppState::Lobby);
}

// Without an animal template _animalSize keeps its former value.
engine::Routine GameManager::UpdateAnimalSize() {
    // One animal is made only to be measured; it never joins the stack.
    engine::Ref<AnimalForStack> probe = engine::MakeRef(GetAnimalForStack());
    // Spawned as fixed so that it does not fall in the frame before it is measured.
    if (AnimalForStack* animal = probe.Get()) animal->Spawn(true);
    co_await engine::NextFrame{};
    // Looked up again through the handle, since the object may have been destroyed during the
    // wait.
    if (AnimalForStack* animal = probe.Get()) {
        _animalSize = animal->GetAnimalSize();
        engine::Destroy(animal->GetGameObject());
    }
}

// Turns the column's pixel edges into world x positions and derives the crane's limits from them.
// A narrowed column may call for smaller animals; the margin depends on their width, so the limits
// have to wait for the second measurement.
engine::Routine GameManager::CalculateGameFactor() {
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    const StackRules::PlayColumn column = StackRules::CalculatePlayColumn(width, height);
    if (column.Narrowed) {
        const engine::Camera* mainCamera = engine::Camera::Main();
        const float s = mainCamera ? StackRules::WideScreenAnimalScale(mainCamera->OrthographicSize, _animalSize.y) : 1.0f;
        if (s < 1.0f) {
            // Set before measuring again, because GetAnimalForStack applies this scale to the
            // probe.
            _baseAnimalScale = s;
            co_await UpdateAnimalSize();
        }
    }
    const glm::vec3 right = ScreenToTowerPlane({column.Right, 0.0f});
    const glm::vec3 left = ScreenToTowerPlane({column.Left, 0.0f});
    // For a column from -5 to 5 and an animal 2 wide the margin is 0.6, which gives limits of -4.4
    // and 4.4.
    const float margin = _animalSize.x * CRANE_LIMIT_MARGIN;
    _craneMoveLimitLeft = left.x + margin;
    _craneMoveLimitRight = right.x - margin;
    // The bare edges, without the margin, are what CraneRail lays its pieces between.
    _playColumnLeft = left.x;
    _playColumnRight = right.x;
    // Stores the size read at the top, not the current one: if the window changed while the animal
    // was measured, Update sees the difference and fits again.
    _fittedScreen = {static_cast<int>(width), static_cast<int>(height)};
}

engine::Routine GameManager::RefitPlayColumn() {
    // While this is set Update starts no second fit, and a request for a game waits in
    // SetAppStateProcess.
    _isFittingColumn = true;
    // The animals shrink only on screens wider than 9:16 with a short view; start again from
    // their own size, as the start-up does.
    if (_baseAnimalScale != 1.0f) {
        _baseAnimalScale = 1.0f;
        co_await UpdateAnimalSize();
    }
    co_await CalculateGameFactor();
    _isFittingColumn = false;
}

// Projects a screen point onto the tower's rectangle through the game camera. Without a tower
// rectangle the result is the origin.
glm::vec3 GameManager::ScreenToTowerPlane(glm::vec2 screenPoint) const {
    glm::vec3 world{0.0f};
    if (const engine::RectTransform* tower = _rtTowerArea.Get())
        engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*tower, screenPoint, _gameCamera.Get(), world);
    return world;
}

// ---- App and game states ----------------------------------------------------------------------

void GameManager::SetAppState(AppState appState) { StartCoroutine(SetAppStateProcess(appState)); }

engine::Routine GameManager::SetAppStateProcess(AppState appState) {
    // A game asked for while the lobby fits the column to a new window size waits for the fit.
    while (appState == AppState::Game && _isFittingColumn) co_await engine::NextFrame{};
    // Changed only after the wait, so the app still counts as being in the lobby until the fit is
    // done.
    _appState = appState;
    engine::AudioPackage::StopAllSounds();
    engine::AudioPackage::StopPlaylist();

    PanelGameMain* gameMain = _panelGameMain.Get();
    PanelLobbyMain* lobbyMain = _panelLobbyMain.Get();
    // Both main panels are needed for either state; without them the change stops here, with the
    // sounds already silenced.
    if (!gameMain || !lobbyMain) co_return;

    GameInterface::ShowGameMain(*gameMain, false);
    GameInterface::ShowLobbyMain(*lobbyMain, false);
    if (PanelGameOver* gameOver = _panelGameOver.Get()) GameInterface::ShowGameOver(*gameOver, false);

    if (appState == AppState::Lobby) {
        _smoothFactor = STATE_SMOOTH_FACTOR;
        engine::AudioPackage::StartPlaylist(LOBBY_BGM);
        engine::AudioPackage::SetPlaylistVolume(LOBBY_BGM_VOLUME);
        ClearAllSpawnedAnimals();
        GameInterface::InitLobbyMain(*lobbyMain);
        GameInterface::ShowLobbyMain(*lobbyMain, true);
        // The game state, the view heights and the crane stay as the game left them.
        SetHeight(0.0f);
        co_return;
    }

    _smoothFactor = STATE_SMOOTH_FACTOR;
    engine::AudioPackage::StartPlaylist(IN_GAME_BGM);
    engine::AudioPackage::SetPlaylistVolume(IN_GAME_BGM_VOLUME);
    // The last game's animals must go before the new base is added, or they would stay in the list
    // that GetTopFixedAnimal searches.
    ClearAllSpawnedAnimals();
    _isNewRecord = false;
    // Reset before the base animal and the crane speed are set up, since both read the height.
    _currentHeight = 0.0;
    _currentCameraHeight = 0.0f;
    _targetCameraHeight = 0.0f;
    _sfxLandingIndex = 1;
    _stackedAnimalCount = 0;
    // Brings the area back to y 0 before the base animal gets its world position; done afterwards,
    // the move would carry the base along.
    SetHeight(0.0f);

    if (AnimalForStack* base = GetAnimalForStack()) {
        // The base is fixed from the start, which gives the first dropped animal something to land
        // on or miss.
        base->Spawn(true);
        auto& transform = base->GetTransform();
        glm::vec3 position = transform.Position();
        // The bottom edge of a view centred on y 0: an orthographic size of 10 puts the base at
        // -10.
        position.y = _gameCamera ? -_gameCamera->OrthographicSize : 0.0f;
        transform.SetPosition(position);
        base->SetAnimatorTrigger(AnimalForStack::Stand_Center());
        AddSpawnedAnimals(base);
    }
    // The sideways movement in SetCraneState is built from this speed, so it is worked out before
    // the crane exists.
    UpdateCraneMoveSpeed();
    CreateCrane();
    GameInterface::InitGameMain(*gameMain);
    GameInterface::ShowGameMain(*gameMain, true);

    CoreManager* core = CoreManager::Instance();
    if (core && !core->GameProgressData().IsCompletedTutorial(TUTORIAL_FIRST_GAME)) {
        GameInterface::ShowWindowTutorial();
        // Marked as done when the window is shown, not when it is finished, so leaving midway does
        // not bring it back.
        core->GameProgressData().SetCompleteTutorial(TUTORIAL_FIRST_GAME, true);
        core->SaveGame(false);
    }
    // Set last, because Update moves the crane and animals can lose the game only while the state
    // is Playing.
    SetGameState(GameState::Playing);
}

// Each call with GameOver starts the closing sequence, so a caller must first test that the game
// is still being played, as AnimalForStack::CheckGameOver does.
void GameManager::SetGameState(::game::GameState gameState) {
    _gameState = gameState;
    if (gameState == GameState::GameOver) StartGameOverProcess();
}

void GameManager::StartGameOverProcess() { StartCoroutine(GameOverProcess()); }

// Plays the end in steps: scream, crash after 0.3 seconds, panel after another 0.5, and the result
// or record window after 1.2 more, 2 seconds in all.
engine::Routine GameManager::GameOverProcess() {
    // Until this is cleared OnPressed ignores presses, so the player cannot go to the lobby and
    // have the stack cleared in the middle of the sequence.
    _isGameOverProcessing = true;
    engine::AudioPackage::StopPlaylist();
    engine::AudioPackage::PlaySoundOnce(SFX_SCREAM, 1.0f);
    CoreManager* core = CoreManager::Instance();
    // The stored best comes from the save file: a damaged one may hold a value no score can be.
    if (core) GameInterface::RecordRanking(engine::TruncateSaturated<int64_t>(core->GameProgressData().MaxHeight));
    _smoothFactor = GAME_OVER_SMOOTH_FACTOR;
    // Lowers the view by 20 but not below the ground: a target of 35 becomes 15, and 12 becomes 0.
    _targetCameraHeight = std::max(_targetCameraHeight - GAME_OVER_VIEW_DROP, 0.0f);
    // OnEvent changes the best height in memory only; this writes it to the save.
    if (core) core->SaveGame(false);
    co_await engine::WaitForSeconds{0.3f};

    engine::AudioPackage::PlaySoundOnce(SFX_CRASH, 1.0f);
    // The list holds the base and also the missed animal, which DropAnimal added as it left the
    // crane. Each gets a body and a push to a random side, so the tower falls apart.
    for (const auto& ref : _animalForStacks) {
        AnimalForStack* animal = ref.Get();
        if (!animal) continue;
        const glm::vec3 direction = CommonLib::IsMatchProbability(50) ? glm::vec3(-1.0f, 0.0f, 0.0f)
                                                                      : glm::vec3(1.0f, 0.0f, 0.0f);
        auto& body = animal->GetGameObject().AddComponent<engine::Rigidbody>();
        body.Drag = GAME_OVER_BODY_DRAG;
        body.AngularDrag = GAME_OVER_BODY_ANGULAR_DRAG;
        body.AddForce(direction * GAME_OVER_PUSH, engine::ForceMode::Force);
    }
    co_await engine::WaitForSeconds{0.5f};

    if (PanelGameOver* gameOver = _panelGameOver.Get()) GameInterface::ShowGameOver(*gameOver, true);
    co_await engine::WaitForSeconds{1.2f};

    // The flag was raised by a landing that passed the stored best during this game.
    if (_isNewRecord) GameInterface::ShowWindowRecord();
    else GameInterface::ShowWindowResult();
    _isGameOverProcessing = false;
}

void GameManager::GoPause() {
    Shorten::AddDebugMessage("GameManager.GoPause");
    if (EventManager* bus = EventManager::Instance()) {
        EventPause* e = bus->GetEvent<EventPause>();
        e->isPause = true;
        bus->QueueEvent(*e);
    }
    // The time scale is the only mark of a pause: IsPaused, BackButtonProcess and OnPressed all
    // read it back.
    engine::Time::SetTimeScale(0.0f);
}

void GameManager::GoResume() {
    Shorten::AddDebugMessage("GameManager.GoResume");
    if (EventManager* bus = EventManager::Instance()) {
        EventPause* e = bus->GetEvent<EventPause>();
        e->isPause = false;
        bus->QueueEvent(*e);
    }
    // Goes back to the game's own scale, which need not be 1.
    engine::Time::SetTimeScale(_gameTimeScale);
}

bool GameManager::IsPaused() const { return engine::Time::TimeScale() == 0.0f; }

// Opens the pause window only during running play with no other window open. Time is not stopped
// here.
void GameManager::BackButtonProcess() {
    if (_appState != AppState::Game || _gameState != GameState::Playing) return;
    if (engine::Time::TimeScale() == 0.0f || IsAnyWindowOpen()) return;
    GameInterface::ShowWindowPause();
}

bool GameManager::IsAnyWindowOpen() const { return GameInterface::IsExistOpenedWindow(); }

// ---- Per frame --------------------------------------------------------------------------------

void GameManager::Update() {
    const float frameTime = engine::Time::DeltaTime();
    // Runs in all states, because the game over sequence lowers the view target after play has
    // ended.
    UpdateCameraPosition(frameTime);
    if (_gameState == GameState::Playing) UpdateCraneMove(frameTime);
    if (_appState == AppState::Lobby) CheckAndUpdateEnergy(frameTime);
    // The column is fitted again only in the lobby, so the limits do not shift under a running
    // game. A fitted size of 0 by 0 means that the first fit has not finished yet.
    if (_appState == AppState::Lobby && !_isFittingColumn && _fittedScreen != glm::ivec2(0) &&
        _fittedScreen != glm::ivec2(engine::Screen::Width(), engine::Screen::Height()))
        StartCoroutine(RefitPlayColumn());
    HandleTouch();
    if (IsNextGoLobby) {
        // Cleared before the coroutine starts, so one request leads to one change of state.
        IsNextGoLobby = false;
        // A game given up from the pause window never reaches the game over, which is what
        // saves: a record it set would be lost if the player left from the lobby.
        if (_gameState == GameState::Playing && _isNewRecord)
            if (CoreManager* core = CoreManager::Instance()) core->SaveGame(false);
        StartCoroutine(SetAppStateProcess(AppState::Lobby));
    }
}

void GameManager::CheckAndUpdateEnergy(float /*frameTime*/) {
    CoreManager* core = CoreManager::Instance();
    const GDESettingsData* settings = AppConst::CurrentSettings();
    if (!core || !settings) return;
    auto& progress = core->GameProgressData();
    if (!StackRules::IsEnergyRechargeDue(progress.Energy, settings->max_energy(),
                                         progress.GetLastChargeEnergyTimePassSeconds(),
                                         static_cast<double>(settings->energy_charge_sec())))
        return;
    // One unit per call: with a period of 600 seconds, an absence of 1500 gives 1 and then a full
    // new wait.
    progress.Energy += 1;
    // Each recharge starts the next period now: time beyond a whole period is not carried over.
    progress.LastChargeEnergyTime = engine::DateTime::Now();
    core->SaveGame(false);
}

void GameManager::HandleTouch() {
    // An open window takes all input, so a press on its buttons cannot drop an animal as well.
    if (IsAnyWindowOpen()) return;
    if (engine::Input::TouchSupported()) {
        // Only a single finger counts; a second one suspends input until one is lifted.
        if (engine::Input::TouchCount() != 1) return;
        const engine::Touch touch = engine::Input::GetTouch(0);
        switch (touch.Phase) {
        case engine::TouchPhase::Began: OnPressed(touch.Position); break;
        case engine::TouchPhase::Moved: OnMoved(touch.Position); break;
        case engine::TouchPhase::Ended: OnReleased(touch.Position); break;
        default: break;
        }
        // Touch devices do not go on to the mouse code, which could report the same tap a second
        // time.
        return;
    }
    // Down is tested before held, so the first frame of a click counts as a press and not as a
    // move.
    if (engine::Input::GetMouseButtonDown(0)) OnPressed(engine::Input::MousePosition());
    else if (engine::Input::GetMouseButton(0)) OnMoved(engine::Input::MousePosition());
    else if (engine::Input::GetMouseButtonUp(0)) OnReleased(engine::Input::MousePosition());
}

// A press in a game either drops the held animal or, once the game over sequence has finished,
// leads back to the lobby. The tests run from the broad state down to the exact place pressed.
void GameManager::OnPressed(glm::vec2 screenPosition) {
    if (_appState != AppState::Game) return;
    if (_gameState == GameState::GameOver) {
        if (_isGameOverProcessing) return;
        // The way back when the result window was closed without its button.
        if (PanelGameOver* gameOver = _panelGameOver.Get()) GameInterface::ShowGameOver(*gameOver, false);
        StartCoroutine(SetAppStateProcess(AppState::Lobby));
        return;
    }
    if (_gameState != GameState::Playing) return;
    // While the crane travels up or down a press is ignored, so an animal can be dropped only
    // during the sideways passes.
    if (_craneState != CraneState::MoveLeft && _craneState != CraneState::MoveRight) return;
    if (const engine::RectTransform* ignore = _rectTransformForIgnoreTouch.Get())
        if (CommonLib::RectTransformToScreenSpace(*ignore).Contains(screenPosition)) return;
    // The test panel's buttons answer the press themselves; the same press must not also drop
    // the animal, so their area is set aside as the in-game buttons' is.
    if (const engine::RectTransform* panel = _rectTransformForIgnoreTestPanel.Get()) {
        const auto corners = panel->GetWorldCorners();
        // Corners 0 and 2 lie opposite each other and are used directly as screen positions: (10,
        // 20) and (110, 70) give an area 100 wide and 50 high.
        const engine::Rect area{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
        // A hidden panel blocks nothing.
        if (panel->GetGameObject().ActiveInHierarchy() && area.Contains(screenPosition)) return;
    }
    if (engine::Time::TimeScale() == 0.0f) return;
    DropAnimal();
}

// Moves and releases have no effect; the game is played with single presses.
void GameManager::OnMoved(glm::vec2 /*screenPosition*/) {}
void GameManager::OnReleased(glm::vec2 /*screenPosition*/) {}

// Hands the animal over from the crane to the stack and sends the crane up for the next one
// without waiting for the landing.
void GameManager::DropAnimal() {
    Machine* machine = _animalMachine.Get();
    if (!machine) return;
    auto& craneTransform = machine->GetTransform();
    // Keeps the drop inside the column. std::clamp requires that the left limit is not greater
    // than the right one.
    SetWorldX(craneTransform, std::clamp(craneTransform.Position().x, _craneMoveLimitLeft, _craneMoveLimitRight));
    machine->DropAnimal();
    if (AnimalForStack* held = machine->CurrentAnimalForStack()) {
        // As a child of the game area the animal moves with the tower when the view rises, and no
        // longer follows the crane.
        held->GetGameObject().SetParent(_gameArea ? &_gameArea->GetGameObject() : nullptr, true);
        // From the next fixed step on the animal falls, at the speed it was given when it was
        // spawned.
        held->SetFixed(false);
        // Listed while still falling, so that clearing the stack and the game over push reach it
        // too. GetTopFixedAnimal skips it until it has landed.
        AddSpawnedAnimals(held);
    }
    SetCraneState(CraneState::MoveTop);
}

void GameManager::OnEvent(EventAnimalFixed& e) {
    // A landing counts only in play: after a game over the missed animal may still come to rest
    // on a tumbling one, and that must not raise the height or the record.
    if (_gameState != GameState::Playing) return;

    // Each landing adds the same displayed height, whatever the size of the model.
    _currentHeight += static_cast<double>(ShowAnimalHeight);
    _stackedAnimalCount += 1;
    if (CoreManager* core = CoreManager::Instance()) {
        auto& progress = core->GameProgressData();
        // Equalling the best height is not a record; it has to be passed.
        if (_currentHeight > progress.MaxHeight) {
            progress.MaxHeight = _currentHeight;
            _isNewRecord = true;
        }
    }
    // Comes after the height has grown, since the speed depends on it. The crane takes up the new
    // speed the next time it starts a sideways pass.
    UpdateCraneMoveSpeed();
    if (EventManager* bus = EventManager::Instance()) {
        EventNewHeight* height = bus->GetEvent<EventNewHeight>();
        height->NewHeight = _currentHeight;
        bus->QueueEvent(*height);
    }

    // The landed animal is fixed before its event is queued, so it normally is the top by now; the
    // one below it is known from the event alone.
    AnimalForStack* top = GetTopFixedAnimal();
    AnimalForStack* who = e.Who.Get();
    AnimalForStack* below = e.CheckTopAnimal.Get();
    if (who && below && _animalSize.x != 0.0f) {
        // The offset is measured in animal widths and is positive when the animal landed to the
        // left: with the lower one at x 1, this one at 0.5 and a width of 2 it is 0.25. The test
        // for a zero width guards this division.
        const float offset = (below->GetTransform().Position().x - who->GetTransform().Position().x) / _animalSize.x;
        const LandingPose pose = StackRules::PoseForOffset(offset);
        const int trigger = pose == LandingPose::Left    ? AnimalForStack::Stand_Left()
                            : pose == LandingPose::Right ? AnimalForStack::Stand_Right()
                                                         : AnimalForStack::Stand_Center();
        who->SetAnimatorTrigger(trigger);
    }

    engine::AudioPackage::PlaySoundOnce(StackRules::LandingSoundName(_sfxLandingIndex), 1.0f);
    // The index moves on with each landing and starts again at 1 in a new game.
    _sfxLandingIndex = StackRules::NextLandingSoundIndex(_sfxLandingIndex);

    if (top && _gameCamera) {
        // The view rises only when the top animal stands high enough on the screen. Only the
        // target moves here, by one animal height; UpdateCameraPosition glides after it.
        const glm::vec3 screen = _gameCamera->WorldToScreenPoint(top->GetTransform().Position());
        if (StackRules::RaisesViewTarget(screen.y, static_cast<float>(engine::Screen::Height())))
            _targetCameraHeight += _animalSize.y;
    }
}

// ---- The crane and the stack ------------------------------------------------------------------

AnimalForStack* GameManager::GetAnimalForStack() {
    // Callers must be ready for null, which is the result without a template.
    if (!_prefabForAnimalStack) return nullptr;
    engine::GameObject* parent = _gameArea ? &_gameArea->GetGameObject() : nullptr;
    engine::GameObject& object = engine::Resources::Instantiate(*_prefabForAnimalStack, parent);
    // The base animal changes only y afterwards, so it keeps x 0 and z 100 from here.
    object.GetTransform().SetPosition({0.0f, 0.0f, 100.0f});
    // glm::quat takes w first, so this is the identity rotation.
    object.GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // A stacked animal is moved by the crane, its fall and the physics, never by a navigation
    // agent that its template may carry.
    if (auto* agent = object.GetComponent<engine::NavMeshAgent>()) engine::Destroy(*agent);
    // Spawn adds the model as a child, so this scale reaches it and shows in the measured size.
    object.GetTransform().SetLocalScale(glm::vec3(_baseAnimalScale));
    return object.GetComponent<AnimalForStack>();
}

// Searches from the newest to the oldest, passing over destroyed animals and those still falling,
// so the first match is the highest one that has landed. Null means there is nothing to land on.
AnimalForStack* GameManager::GetTopFixedAnimal() const {
    for (auto it = _animalForStacks.rbegin(); it != _animalForStacks.rend(); ++it)
        if (AnimalForStack* animal = it->Get(); animal && animal->IsFixed()) return animal;
    return nullptr;
}

void GameManager::AddSpawnedAnimals(AnimalForStack* animal) {
    _animalForStacks.push_back(engine::MakeRef(animal));
    // Each call adds one animal, so removing one is enough to stay within the limit. The oldest is
    // at the front, which is the lowest of the tower.
    if (_animalForStacks.size() > static_cast<size_t>(MAX_STACKED_ANIMALS)) {
        if (AnimalForStack* oldest = _animalForStacks.front().Get()) engine::Destroy(oldest->GetGameObject());
        _animalForStacks.erase(_animalForStacks.begin());
    }
}

// Covers falling animals as well as landed ones. One still held by the crane is not in the list
// and goes with the crane.
void GameManager::ClearAllSpawnedAnimals() {
    for (const auto& ref : _animalForStacks)
        if (AnimalForStack* animal = ref.Get()) engine::Destroy(animal->GetGameObject());
    _animalForStacks.clear();
}

// Oldest first, without the entries whose objects are already gone.
std::vector<AnimalForStack*> GameManager::StackedAnimals() const {
    std::vector<AnimalForStack*> animals;
    for (const auto& ref : _animalForStacks)
        if (AnimalForStack* animal = ref.Get()) animals.push_back(animal);
    return animals;
}

void GameManager::CreateCrane() {
    // The old crane goes with the animal it still holds.
    if (Machine* old = _animalMachine.Get()) engine::Destroy(old->GetGameObject());
    _animalMachine = {};
    if (!_prefabMachine) return;
    engine::GameObject* parent = _rtTowerArea ? &_rtTowerArea->GetGameObject() : nullptr;
    engine::GameObject& crane = engine::Resources::Instantiate(*_prefabMachine, parent);
    // The middle of the screen's bottom edge, raised next by six animal heights: a bottom at -10
    // and animals 2 high give y 2.
    glm::vec3 p = ScreenToTowerPlane({static_cast<float>(engine::Screen::Width() / 2), 0.0f});
    p.y += _animalSize.y * 6.0f;
    crane.GetTransform().SetPosition(p);
    // Shrinks the crane together with the animals on a narrowed column.
    crane.GetTransform().SetLocalScale(glm::vec3(CRANE_SCALE * _baseAnimalScale));
    // Remembered as the height at which the crane stops on its way down.
    _craneBaseHeight = crane.GetTransform().Position().y;
    _animalMachine = engine::MakeRef(crane.GetComponent<Machine>());
    if (Machine* machine = _animalMachine.Get()) machine->InitMachine();
    // A new crane begins by going up, because CraneMoveTop is where it gets its animal; the first
    // one thus arrives like all the others.
    SetCraneState(CraneState::MoveTop);
}

// Works out the target and the velocity once, from the crane's position at this moment. The crane
// must therefore be moved into place before the call, and a later change of speed waits for the
// next one.
void GameManager::SetCraneState(CraneState state) {
    _craneState = state;
    Machine* machine = _animalMachine.Get();
    if (!machine) return;
    const glm::vec3 crane = machine->GetTransform().Position();
    engine::Rect moveRect;
    if (const engine::RectTransform* rect = machine->RectTransformForCraneMove()) moveRect = CommonLib::GetWorldRect(*rect);
    switch (state) {
    case CraneState::MoveLeft:
        _craneTargetMovePosition = {_craneMoveLimitLeft, crane.y, crane.z};
        _craneMove = {-_craneMoveSpeed, 0.0f, 0.0f};
        break;
    case CraneState::MoveRight:
        _craneTargetMovePosition = {_craneMoveLimitRight, crane.y, crane.z};
        _craneMove = {_craneMoveSpeed, 0.0f, 0.0f};
        break;
    case CraneState::MoveTop: {
        glm::vec3 top = ScreenToTowerPlane({0.0f, static_cast<float>(engine::Screen::Height())});
        // One crane height above the top edge, so the crane is out of view when it arrives.
        // Without a rectangle the height counts as 0.
        _craneTargetMovePosition = {crane.x, top.y + moveRect.Height, crane.z};
        // The travel time is fixed and the speed follows from it: twice the distance is covered at
        // twice the speed. On the way down the same formula gives a negative value.
        _craneMove = {0.0f, (_craneTargetMovePosition.y - crane.y) / CRANE_VERTICAL_MOVE_SECONDS, 0.0f};
        break;
    }
    case CraneState::MoveDown:
        _craneTargetMovePosition = {crane.x, _craneBaseHeight, crane.z};
        _craneMove = {0.0f, (_craneTargetMovePosition.y - crane.y) / CRANE_VERTICAL_MOVE_SECONDS, 0.0f};
        break;
    }
}

void GameManager::UpdateCraneMove(float frameTime) {
    switch (_craneState) {
    case CraneState::MoveLeft:
    case CraneState::MoveRight: CraneMoveLR(frameTime); break;
    case CraneState::MoveTop: CraneMoveTop(frameTime); break;
    case CraneState::MoveDown: CraneMoveDown(frameTime); break;
    }
}

// Moves the crane sideways and turns it at the limits. A step that overshoots is taken back to the
// limit first: at a limit of -4.4 a crane that reached -4.5 returns to -4.4 and turns right.
void GameManager::CraneMoveLR(float frameTime) {
    Machine* machine = _animalMachine.Get();
    if (!machine) return;
    auto& transform = machine->GetTransform();
    transform.SetPosition(transform.Position() + _craneMove * frameTime);
    const float x = transform.Position().x;
    if (_craneState == CraneState::MoveLeft && x <= _craneTargetMovePosition.x) {
        SetWorldX(transform, _craneTargetMovePosition.x);
        SetCraneState(CraneState::MoveRight);
    } else if (_craneState == CraneState::MoveRight && x >= _craneTargetMovePosition.x) {
        SetWorldX(transform, _craneTargetMovePosition.x);
        SetCraneState(CraneState::MoveLeft);
    }
}

void GameManager::CraneMoveTop(float frameTime) {
    Machine* machine = _animalMachine.Get();
    if (!machine) return;
    auto& transform = machine->GetTransform();
    transform.SetPosition(transform.Position() + _craneMove * frameTime);
    // An overshoot is left as it is, since the way down is worked out from wherever the crane
    // stands.
    if (transform.Position().y < _craneTargetMovePosition.y) return;
    // The next animal is made up here, where the crane is out of view.
    machine->SpawnRandomAnimal();
    const int r = engine::Random::Range(100, 901);
    // The sideways jump is hidden as well. It comes before the change to MoveDown, which takes
    // over the crane's current x.
    SetWorldX(transform, StackRules::CraneJumpX(_craneMoveLimitLeft, _craneMoveLimitRight, r));
    machine->SetAnimatorTrigger(Machine::Machine_Stand());
    SetCraneState(CraneState::MoveDown);
}

void GameManager::CraneMoveDown(float frameTime) {
    Machine* machine = _animalMachine.Get();
    if (!machine) return;
    auto& transform = machine->GetTransform();
    transform.SetPosition(transform.Position() + _craneMove * frameTime);
    if (transform.Position().y > _craneTargetMovePosition.y) return;
    glm::vec3 p = transform.Position();
    // Set exactly, so the crane makes its sideways passes at the same height for each animal.
    p.y = _craneTargetMovePosition.y;
    transform.SetPosition(p);
    // The first direction is random, so the player cannot count on it.
    SetCraneState(engine::Random::Range(0, 100) >= 50 ? CraneState::MoveRight : CraneState::MoveLeft);
}

// Called at the start of a game and after each landing, the moments when the height changes.
void GameManager::UpdateCraneMoveSpeed() {
    _craneMoveSpeed = StackRules::CraneMoveSpeed(_craneMoveLimitLeft, _craneMoveLimitRight, CurrentHeight());
}

// ---- The view ---------------------------------------------------------------------------------

void GameManager::UpdateCameraPosition(float frameTime) {
    // Moves the current height towards the target by the factor that the present state has set.
    _currentCameraHeight = StackRules::GlideViewHeight(_currentCameraHeight, _targetCameraHeight, _smoothFactor, frameTime);
    SetHeight(_currentCameraHeight);
}

void GameManager::SetHeight(float height) {
    GameBg* background = _gameBg.Get();
    GameArea* area = _gameArea.Get();
    // Either both move or neither does, so the scenery and the tower cannot drift apart.
    if (!background || !area) return;
    background->SetHeight(height);
    area->SetHeight(height);
}

// ---- Development aids -------------------------------------------------------------------------

void GameManager::SpawnAnimal(glm::vec2 screenPosition) {
    AnimalForStack* animal = GetAnimalForStack();
    if (!animal) return;
    // The pressed point can be converted only when the area has a rectangle; otherwise the animal
    // stays where GetAnimalForStack put it.
    if (GameArea* area = _gameArea.Get())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&area->GetTransform())) {
            glm::vec3 world{0.0f};
            engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, screenPosition, _gameCamera.Get(), world);
            animal->GetTransform().SetPosition(world);
        }
    // Falls at once from that point, without passing through the crane.
    animal->Spawn(false);
    animal->SetAnimatorTrigger(AnimalForStack::Drop());
}

engine::Routine GameManager::ScrollTest() {
    // Never ends by itself. Each round raises the view target by five times the frame time, so a
    // frame of 0.02 seconds adds 0.1.
    for (;;) {
        co_await engine::WaitForSeconds{0.016666668f};
        _targetCameraHeight += engine::Time::DeltaTime() * 5.0f;
    }
}

} // namespace game
