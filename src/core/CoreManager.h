#pragma once

#include <cstdint>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/ConfigData.h"
#include "core/DebugConfigData.h"
#include "core/GameEvents.h"
#include "core/GameProgressData.h"
#include "core/Singleton.h"
#include "engine/object/Ref.h"
#include "engine/time/DateTime.h"
#include "engine/time/Routine.h"

namespace engine::sdk {
enum class DependencyStatus;
}

namespace game {

class AppConst;
class CommonLoadingProgress;

// The phase of the run: loading until the start-up ends, then in game.
enum class SceneType { Loading = 0, InGame = 1 };

// Brings the game up and owns what lasts the whole run: the progress record, the settings and
// debug records and their files. It sits under the framework's root object in "Loading", which
// survives the unload of that scene, and runs the start-up routine from its first frame:
// progress 0, the game data, the settings, the managers, the progress file (10 and 30), the
// additive load of "InGame" (30 to 90), 100, the unload of "Loading" and the loading states.
// A step that fails is logged and the start-up goes on with what it has; without its game data
// the game cannot run, so the start-up stops there and the loading screen says why.
class CoreManager : public Singleton<CoreManager> {
public:
    using DebugConfigData = ::game::DebugConfigData;

    static constexpr const char* SaveDebugConfigFileName = "dcf.txt";
    static constexpr const char* SaveConfigFileName = "cf.txt";
    static constexpr const char* SaveGameFileName = "save.json";
    // A progress file that could not be read is kept beside it under this name.
    static constexpr const char* BadSaveGameFileName = "save.json.bad";
    // Largest "save.json", "cf.txt" or "dcf.txt" the game reads; a file above it is refused
    // like an unreadable one. Ours are well under a kilobyte.
    static constexpr std::size_t MAX_RECORD_FILE_BYTES = 1u << 20;
    // The reasons a start-up without its game data shows on the loading screen.
    static constexpr const char* TERM_GAME_DATA_MISSING = "Loading/error_game_data_missing";
    // Names the damaged file through the placeholder "{file}".
    static constexpr const char* TERM_GAME_DATA_BROKEN = "Loading/error_game_data_broken";
    // The start-up's message for a damaged file, in the current language.
    static std::string DamagedFileMessage(const std::string& file);

    CoreManager();
    ~CoreManager() override;

    // Scene setting: the loading bar; may be unset.
    void SetCommonLoadingProgress(CommonLoadingProgress* progress);

    // The records of the run. The start-up replaces them when it loads their files, so fetch
    // them here at each use rather than keeping them.
    ::game::ConfigData& ConfigData();
    ::game::GameProgressData& GameProgressData();
    SceneType Phase() const { return _phase; }
    bool IsLoadingProcess() const { return _loadingState != CommonState::Complete; }
    CommonState LoadingState() const { return _loadingState; }

    // Quits through a delayed call, `duration` seconds from now (never within this call).
    void QuitApplicationAfter(float duration);
    static void QuitApplication();

    // Asks for a save of the progress record; it is written one frame later. A request made
    // while a save is pending is dropped: that save writes the record as it is then.
    void SaveGame(bool isIgnoreTutorialProcess);
    bool IsSavingProcess() const { return _isSavingProcess; }

    void SaveConfig();
    // False when "cf.txt" is absent or unreadable (logged); the settings record then stays.
    bool LoadConfig();
    static std::string SaveDebugConfigPath();
    void SaveDebugConfig();
    bool LoadDebugConfig();
    int64_t ShowDebugFlag() const;
    void SetShowDebugFlag(int64_t flag);
    // Debug flag checks answer off in this build.
    bool IsUseDebugFlag(int64_t flag) const;
    static void DeleteSaveData();
    static void DeleteDebugConfigData();

    // Sends an analytics event once the analytics client is ready; before that it is dropped.
    void TrackEvent(const std::string& eventName);
    void TrackEvent(const std::string& eventName, const std::map<std::string, std::string>& parameterKVList);
    bool IsAnalyticsInited() const { return _isAnalyticsInited; }

    // The drag threshold in pixels for a screen density: 0.5 cm, rounded to the nearest pixel
    // (ties to even). Nothing for a density that is not finite or gives no int: the event
    // system then keeps its default.
    static std::optional<int> DragThresholdForDpi(float dpi);

protected:
    void Start() override;

public:
    void OnApplicationPause(bool paused) override;
    // Writes a save still pending, whichever way the run ends.
    void OnApplicationQuit() override;

private:
    engine::Routine InitialLoadingProcess();
    void SetLoadingProgress(float percentage);
    void AssignLoadingState(CommonState state);
    void SendEvent_InitialLoading(CommonState state);
    engine::Routine LoadSceneProcess(std::string scene_name, float loadingPercentageFrom, float loadingPercentageTo,
                                     bool single);
    engine::Routine UnloadSceneProcess(std::string scene_name);
    void AssignPhase(SceneType phase);
    void StartAdjust();
    void SendEvent_LoadingToLobbyState(CommonState state);
    void SendEvent_NicknameChanged(const std::string& nickname);
    engine::Routine InitAnalytics();
    void OnAnalyticsReady(engine::sdk::DependencyStatus status);
    engine::Routine LoadGameProcess();
    engine::Routine SaveGameProcess();
    void WritePendingSave();
    static std::string GetSavePath();
    std::string SaveConfigPath() const;
    bool OpenGameData();
    void StopWithoutGameData();
    void StopWithDamagedFile(const std::string& file);
    void ShowDamagedFile(const std::string& file);
    static void RemoveLeftoverTemporary(const std::string& path);
    void ApplyDragThreshold();

    engine::Ref<CommonLoadingProgress> _commonLoadingProgress;
    std::unique_ptr<AppConst> _appConst; // the application constants live as long as the start-up's owner
    static inline const std::string _kResourcesPath = "Assets/Resources/";
    static constexpr int _kCreationSyncThreshold = 5;
    std::unique_ptr<::game::GameProgressData> _gameProgressData;
    SceneType _phase = SceneType::Loading;
    CommonState _loadingState = CommonState::Start;
    engine::DateTime _lastLoginTime;
    int _initialLoadingProgress = 0;
    int _creationSyncStack = 0;
    std::unique_ptr<::game::ConfigData> _configData;
    bool _isSavingProcess = false;
    bool _isAnalyticsInited = false;
    std::unique_ptr<DebugConfigData> _debugConfigData;
};

} // namespace game
