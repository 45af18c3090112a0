#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "core/GameEvents.h"
#include "core/Singleton.h"
#include "engine/object/Ref.h"
#include "engine/object/Resources.h"
#include "engine/time/Routine.h"
#include "game/GameStates.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
} // namespace engine

namespace game {

class AnimalForStack;
class GameArea;
class GameBg;
class Machine;
class PanelGameMain;
class PanelGameOver;
class PanelLobbyMain;

// Runs the stacking game of the play scene: it fits the play column and the crane's limits to
// the screen, switches between the lobby and a game, turns a press into a drop of the crane's
// animal, books every landing (height, count, record, crane speed, pose, sound, view step), runs
// the game over (report, save, collapse, result window), pauses and resumes, and recharges energy
// while the lobby shows. It also moves the crane and keeps the list of stacked animals, and
// glides the view after the tower.
//
// Update moves the view and the crane, recharges energy in the lobby and reads the touch; the
// landing handler runs when the event bus delivers a landing. The state-change and game-over
// routines run between frames.
class GameManager : public Singleton<GameManager> {
public:
    enum class CraneState { MoveLeft = 0, MoveRight = 1, MoveTop = 2, MoveDown = 3 };

    static constexpr int MAX_STACKED_ANIMALS = 30;
    static constexpr float CRANE_VERTICAL_MOVE_SECONDS = 0.666f;
    static constexpr float CRANE_SCALE = 50.0f;
    static constexpr float GAME_OVER_PUSH = 500.0f;

    // Scene settings, as the scene sets them; any of them may be missing.
    struct SceneRefs {
        ::game::PanelGameMain* PanelGameMain = nullptr;
        ::game::PanelLobbyMain* PanelLobbyMain = nullptr;
        std::optional<engine::ObjectTemplate> PrefabForAnimalStack;
        ::game::GameArea* GameArea = nullptr;
        ::game::GameBg* GameBg = nullptr;
        engine::Camera* GameCamera = nullptr;
        engine::Camera* UiCamera = nullptr;
        std::optional<engine::ObjectTemplate> PrefabMachine;
        ::game::PanelGameOver* PanelGameOver = nullptr;
        engine::RectTransform* TowerArea = nullptr;
        engine::RectTransform* RectTransformForIgnoreTouch = nullptr;
        // The developer's test panel, where it is placed: a press on its buttons is never a drop.
        engine::RectTransform* RectTransformForIgnoreTestPanel = nullptr;
    };
    void SetSceneRefs(const SceneRefs& refs);

    // Metres added per landed animal.
    float ShowAnimalHeight = 2.0f;
    // Set to return to the lobby; the next Update acts on it.
    bool IsNextGoLobby = false;

    void SetAppState(AppState appState);
    void SetGameState(GameState gameState);
    void GoPause();
    void GoResume();
    bool IsPaused() const;
    // The back key in play: opens the pause window when nothing else is in the way.
    void BackButtonProcess();

    engine::Camera* GameCamera() const { return _gameCamera.Get(); }
    double CurrentHeight() const { return _currentHeight; }
    glm::vec3 AnimalSize() const { return _animalSize; }
    ::game::GameState GameState() const { return _gameState; }
    int StackedAnimalCount() const { return _stackedAnimalCount; }

    // The crane and the stack (used by the crane and the animals).
    AnimalForStack* GetAnimalForStack();
    AnimalForStack* GetTopFixedAnimal() const;
    void AddSpawnedAnimals(AnimalForStack* animal);
    void ClearAllSpawnedAnimals();
    void CreateCrane();
    void SetCraneState(CraneState state);
    void UpdateCraneMove(float frameTime);
    void UpdateCraneMoveSpeed();
    // Starts the game-over sequence (the fall check of a missing animal calls it).
    void StartGameOverProcess();

    // The view.
    void UpdateCameraPosition(float frameTime);
    void SetHeight(float height);

    // Creates a falling animal under a screen point (a development aid; not in the stack).
    void SpawnAnimal(glm::vec2 screenPosition);
    // Raises the view for ever (a development aid for the scrolling).
    engine::Routine ScrollTest();

    // Read-outs for the panels, windows and tests.
    AppState GetAppState() const { return _appState; }
    CraneState GetCraneState() const { return _craneState; }
    bool IsNewRecord() const { return _isNewRecord; }
    bool IsGameOverProcessing() const { return _isGameOverProcessing; }
    float CurrentCameraHeight() const { return _currentCameraHeight; }
    float TargetCameraHeight() const { return _targetCameraHeight; }
    float SmoothFactor() const { return _smoothFactor; }
    float CraneMoveSpeed() const { return _craneMoveSpeed; }
    float CraneMoveLimitLeft() const { return _craneMoveLimitLeft; }
    float CraneMoveLimitRight() const { return _craneMoveLimitRight; }
    // The play column's edges in world x, as last fitted to the screen (the crane's rail spans
    // exactly this).
    float PlayColumnLeft() const { return _playColumnLeft; }
    float PlayColumnRight() const { return _playColumnRight; }
    float CraneBaseHeight() const { return _craneBaseHeight; }
    float BaseAnimalScale() const { return _baseAnimalScale; }
    int SfxLandingIndex() const { return _sfxLandingIndex; }
    Machine* AnimalMachine() const { return _animalMachine.Get(); }
    std::vector<AnimalForStack*> StackedAnimals() const;

    // The landing handler, heard on the event bus.
    void OnEvent(EventAnimalFixed& e);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine StartProcess();
    engine::Routine UpdateAnimalSize();
    engine::Routine CalculateGameFactor();
    // A desktop window can change its size between games: the lobby fits the column again, so
    // that the next game plays in a column of the new size.
    engine::Routine RefitPlayColumn();
    engine::Routine SetAppStateProcess(AppState appState);
    engine::Routine GameOverProcess();
    void CheckAndUpdateEnergy(float frameTime);
    void HandleTouch();
    void OnPressed(glm::vec2 screenPosition);
    void OnMoved(glm::vec2 screenPosition);
    void OnReleased(glm::vec2 screenPosition);
    void DropAnimal();
    void CraneMoveLR(float frameTime);
    void CraneMoveTop(float frameTime);
    void CraneMoveDown(float frameTime);
    bool IsAnyWindowOpen() const;
    glm::vec3 ScreenToTowerPlane(glm::vec2 screenPoint) const;

    engine::Ref<PanelGameMain> _panelGameMain;
    engine::Ref<PanelLobbyMain> _panelLobbyMain;
    std::optional<engine::ObjectTemplate> _prefabForAnimalStack;
    engine::Ref<GameArea> _gameArea;
    engine::Ref<GameBg> _gameBg;
    engine::Ref<engine::Camera> _gameCamera;
    engine::Ref<engine::Camera> _uiCamera;
    std::optional<engine::ObjectTemplate> _prefabMachine;
    engine::Ref<PanelGameOver> _panelGameOver;
    engine::Ref<engine::RectTransform> _rtTowerArea;
    engine::Ref<engine::RectTransform> _rectTransformForIgnoreTouch;
    engine::Ref<engine::RectTransform> _rectTransformForIgnoreTestPanel;
    float _playColumnLeft = 0.0f;
    float _playColumnRight = 0.0f;
    // The screen size the column was fitted to (none yet: 0 x 0), and whether a refit runs.
    glm::ivec2 _fittedScreen{0};
    bool _isFittingColumn = false;
    AppState _appState = AppState::Lobby;
    ::game::GameState _gameState = GameState::Ready;
    glm::vec3 _animalSize{0.0f};
    double _currentHeight = 0.0;
    int _stackedAnimalCount = 0;
    bool _isNewRecord = false;
    float _currentCameraHeight = 0.0f;
    float _targetCameraHeight = 0.0f;
    engine::Ref<Machine> _animalMachine;
    float _craneMoveSpeed = 0.0f;
    float _craneMoveLimitLeft = 0.0f;
    float _craneMoveLimitRight = 0.0f;
    float _craneBaseHeight = 0.0f;
    glm::vec3 _craneTargetMovePosition{0.0f};
    glm::vec3 _craneMove{0.0f};
    float _gameTimeScale = 1.0f;
    int _sfxLandingIndex = 1;
    float _baseAnimalScale = 1.0f;
    float _smoothFactor = 2.0f;
    CraneState _craneState = CraneState::MoveLeft;
    std::vector<engine::Ref<AnimalForStack>> _animalForStacks;
    bool _isGameOverProcessing = false;
};

} // namespace game
