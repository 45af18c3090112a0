#include "core/CoreManager.h"

#include <climits>
#include <cmath>
#include <exception>
#include <optional>

#include "core/AppConst.h"
#include "core/CommonLib.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/ObjectPoolManager.h"
#include "core/ResourceManager.h"
#include "core/SceneNames.h"
#include "data/GDESettingsData.h"
#include "engine/system/Application.h"
#include "engine/gamedata/GameDataStore.h"
#include "engine/i18n/Localization.h"
#include "engine/io/AssetFiles.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/sdk/Analytics.h"
#include "engine/gui/EventSystem.h"
#include "services/GameCenterManager.h"
#include "ui/CommonLoadingProgress.h"
#include "ui/CommonWindowManager.h"

namespace game {

namespace {

// Runs one step's work; a failure is logged and the start-up goes on with what it has.
template <typename Work>
void RunStep(int step, Work&& work) {
    try {
        work();
    } catch (const std::exception& e) {
        engine::Log::Error("InitialLoadingProcess step " + std::to_string(step) + " failed: " + e.what());
    } catch (...) {
        engine::Log::Error("InitialLoadingProcess step " + std::to_string(step) + " failed");
    }
}

// The texts a stopped start-up shows. They usually come from the terms file, but the reason the
// game cannot start must read well even when the data folder with that file is gone.
void EnsureStartupTerms() {
    struct BuiltIn {
        const char* Term;
        const char* English;
        const char* Korean;
    };
    static const BuiltIn terms[] = {
        {CoreManager::TERM_GAME_DATA_MISSING,
         "The game data could not be found.\nPlease reinstall the game to play.",
         "게임 데이터를 찾을 수 없어요.\n게임을 다시 설치한 뒤 시작해 주세요."},
        {CoreManager::TERM_GAME_DATA_BROKEN,
         "The game file {file} is damaged.\nPlease reinstall the game to play.",
         "게임 파일 {file}이(가) 손상되었어요.\n게임을 다시 설치한 뒤 시작해 주세요."},
    };
    for (const BuiltIn& t : terms)
        if (!engine::Localization::HasTerm(t.Term)) engine::Localization::AddTerm(t.Term, t.English, t.Korean);
}

} // namespace

CoreManager::CoreManager() : _gameProgressData(std::make_unique<::game::GameProgressData>()) {}

CoreManager::~CoreManager() = default;

void CoreManager::SetCommonLoadingProgress(CommonLoadingProgress* progress) {
    _commonLoadingProgress = engine::MakeRef(progress);
}

::game::ConfigData& CoreManager::ConfigData() {
    // Before the start-up made it, readers get the defaults rather than nothing.
    if (!_configData) _configData = std::make_unique<::game::ConfigData>();
    return *_configData;
}

::game::GameProgressData& CoreManager::GameProgressData() { return *_gameProgressData; }

void CoreManager::Start() {
    engine::Application::SetTargetFrameRate(60);
    StartCoroutine(InitialLoadingProcess());
}

void CoreManager::OnApplicationPause(bool /*paused*/) {}

engine::Routine CoreManager::InitialLoadingProcess() {
    // Step 0: the application-wide records. Each piece is caught on its own, so that a device
    // refusing the sleep setting still gets its language. Without the application constants
    // and the game data nothing after them can run: the start-up stops there and says why.
    // The terms and the display language come first: everything after may need to speak.
    RunStep(0, [] {
        if (engine::Localization::TermCount() == 0) engine::Localization::LoadDefaultTerms();
    });
    RunStep(0, [] { EnsureStartupTerms(); });
    RunStep(0, [] { ::game::ConfigData::ApplySystemLanguage(); });
    RunStep(0, [this] { SetLoadingProgress(0); });
    RunStep(0, [this] { AssignLoadingState(CommonState::Start); });
    bool gameDataReady = false;
    RunStep(0, [&] {
        _appConst = std::make_unique<AppConst>(); // becomes AppConst::Instance()
        gameDataReady = OpenGameData();
        if (gameDataReady) AppConst::Instance()->InitFromGDE();
    });
    if (!gameDataReady || !AppConst::CurrentSettings()) {
        StopWithoutGameData();
        co_return;
    }
    // The terms and the build's settings were read on the way here (the loading scene's
    // builder read the interface's terms); one that is there but cannot be read means a
    // damaged install, which a game with its texts or settings missing would only hide.
    for (const char* file : {engine::Localization::TERMS_FILE, AppConst::INTERFACE_TERMS_FILE, AppConst::SETTING_FILE}) {
        if (!engine::AssetFiles::IsUnreadable(engine::Application::DataPath() + "/" + file)) continue;
        StopWithDamagedFile(file);
        co_return;
    }
    RunStep(0, [this] { _debugConfigData = std::make_unique<DebugConfigData>(); });
    RunStep(0, [this] { _configData = std::make_unique<::game::ConfigData>(); });
    RunStep(0, [this] { LoadConfig(); });
    RunStep(0, [this] { ConfigData().ApplySleepMode(); });
    RunStep(0, [this] { ConfigData().ApplyLanguage(); });
    co_await InitAnalytics();

    RunStep(1, [] {
        if (CommonWindowManager* windows = CommonWindowManager::Instance()) windows->UpdateChangedDebugFlag();
    });
    if (DataManager* data = DataManager::Instance()) co_await data->InitializeProcess();

    RunStep(2, [this] { SetLoadingProgress(10); });
    co_await engine::NextFrame{};

    if (ResourceManager* resources = ResourceManager::Instance()) co_await resources->InitializeProcess();
    co_await engine::NextFrame{};

    if (ObjectPoolManager* pool = ObjectPoolManager::Instance()) co_await pool->InitializeProcess();
    co_await engine::NextFrame{};

    co_await LoadGameProcess();

    RunStep(8, [this] {
        if (GameCenterManager* games = GameCenterManager::Instance()) games->LoginGameCenter();
        SetLoadingProgress(30);
    });
    co_await LoadSceneProcess(SceneNames::InGame, 30, 90, false);

    co_await engine::NextFrame{};
    co_await engine::NextFrame{};

    RunStep(11, [this] {
        SetLoadingProgress(100);
        StartCoroutine(UnloadSceneProcess(SceneNames::Loading));
    });
    co_await engine::NextFrame{};

    RunStep(12, [this] {
        AssignLoadingState(CommonState::OnComplete1);
        ApplyDragThreshold();
        AssignLoadingState(CommonState::OnComplete2);
        _creationSyncStack = _kCreationSyncThreshold;
    });
    co_await engine::NextFrame{};

    RunStep(13, [this] {
        AssignLoadingState(CommonState::Complete);
        AssignPhase(SceneType::InGame);
        engine::Log::Info("InitialLoadingProcess complete");
    });
}

bool CoreManager::OpenGameData() {
    if (!engine::GameDataStore::Open("gde_data")) return false;
    // Without the energy settings the game would run on zeroes: no energy and no recharge.
    const engine::GameDataJson* settings = nullptr;
    if (!engine::GameDataStore::TryGetMasterItem("setting_normal", settings) || settings == nullptr) {
        engine::Log::Error("InitialLoadingProcess: the game data holds no item \"setting_normal\"");
        return false;
    }
    return true;
}

void CoreManager::StopWithoutGameData() {
    const bool missing = !engine::Files::Exists(engine::Application::DataPath() + "/gde_data.json");
    engine::Log::Error(std::string("The game data \"gde_data\" could not be read (") +
                       (missing ? "missing" : "broken") + "), so the game cannot start.");
    if (missing) {
        if (CommonLoadingProgress* bar = _commonLoadingProgress.Get())
            bar->ShowError(engine::Localization::GetTranslation(TERM_GAME_DATA_MISSING));
        return;
    }
    ShowDamagedFile("gde_data.json");
}

void CoreManager::StopWithDamagedFile(const std::string& file) {
    engine::Log::Error("The game file \"" + file + "\" could not be read, so the game cannot start.");
    ShowDamagedFile(file);
}

void CoreManager::ShowDamagedFile(const std::string& file) {
    if (CommonLoadingProgress* bar = _commonLoadingProgress.Get())
        bar->ShowError(DamagedFileMessage(file));
}

std::string CoreManager::DamagedFileMessage(const std::string& file) {
    return engine::Localization::GetTranslation(TERM_GAME_DATA_BROKEN, {{"{file}", file}});
}

std::optional<int> CoreManager::DragThresholdForDpi(float dpi) {
    const float product = dpi * 0.5f;
    const float quotient = product / 2.54f;
    const double rounded = std::nearbyint(static_cast<double>(quotient)); // ties to even
    if (!std::isfinite(rounded) || rounded > INT_MAX || rounded < INT_MIN) return std::nullopt;
    return static_cast<int>(rounded);
}

void CoreManager::ApplyDragThreshold() {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) {
        engine::Log::Warning("InitialLoadingProcess: no event system to set the drag threshold on");
        return;
    }
    const float dpi = engine::Screen::Dpi();
    const std::optional<int> pixels = DragThresholdForDpi(dpi);
    if (!pixels) {
        // A density the platform could not measure says nothing about the screen; the
        // toolkit's default serves better than a threshold no drag could ever reach.
        engine::Log::Warning("InitialLoadingProcess: screen density " + std::to_string(dpi) +
                             " dpi gives no drag threshold; the default stays");
        return;
    }
    events->PixelDragThreshold = *pixels;
}

void CoreManager::SetLoadingProgress(float percentage) {
    if (CommonLoadingProgress* bar = _commonLoadingProgress.Get()) bar->SetLoadingPercentage(percentage);
}

void CoreManager::AssignLoadingState(CommonState state) {
    _loadingState = state;
    SendEvent_InitialLoading(state);
}

void CoreManager::SendEvent_InitialLoading(CommonState state) {
    EventManager* bus = EventManager::Instance();
    if (!bus) return;
    if (auto* e = bus->GetEvent<EvntInitialLoading>()) {
        e->State = state;
        e->Progress = _initialLoadingProgress;
        bus->QueueEvent(*e);
    }
}

void CoreManager::SendEvent_LoadingToLobbyState(CommonState state) {
    EventManager* bus = EventManager::Instance();
    if (!bus) return;
    if (auto* e = bus->GetEvent<EvntLoadingToLobbyState>()) {
        e->State = state;
        bus->QueueEvent(*e);
    }
}

void CoreManager::SendEvent_NicknameChanged(const std::string& nickname) {
    EventManager* bus = EventManager::Instance();
    if (!bus) return;
    if (auto* e = bus->GetEvent<EvntNicknameChanged>()) {
        e->Nickname = nickname;
        bus->QueueEvent(*e);
    }
}

void CoreManager::AssignPhase(SceneType phase) { _phase = phase; }

void CoreManager::StartAdjust() {}

engine::Routine CoreManager::LoadSceneProcess(std::string scene_name, float loadingPercentageFrom,
                                              float loadingPercentageTo, bool single) {
    auto op = engine::SceneManager::LoadSceneAsync(
        scene_name, single ? engine::LoadSceneMode::Single : engine::LoadSceneMode::Additive);
    while (!op->IsDone()) {
        const float p = op->Progress();
        if (loadingPercentageFrom > 0 && loadingPercentageTo > 0)
            SetLoadingProgress(loadingPercentageFrom + p * (loadingPercentageTo - loadingPercentageFrom));
        op->SetAllowSceneActivation(p > 0.85f);
        co_await engine::NextFrame{};
    }
}

engine::Routine CoreManager::UnloadSceneProcess(std::string scene_name) {
    auto op = engine::SceneManager::UnloadSceneAsync(scene_name);
    while (!op->IsDone()) {
        op->SetAllowSceneActivation(op->Progress() > 0.85f);
        co_await engine::NextFrame{};
    }
}

engine::Routine CoreManager::InitAnalytics() {
    // The answer comes back on the main thread; the start-up does not wait for it. The ready
    // handler goes through our handle, so an answer arriving after we are gone is dropped.
    engine::sdk::Analytics::CheckAndFixDependenciesAsync(
        [self = engine::MakeRef(*this)](engine::sdk::DependencyStatus status) {
            if (CoreManager* core = self.Get()) core->OnAnalyticsReady(status);
        });
    co_await engine::NextFrame{};
}

void CoreManager::OnAnalyticsReady(engine::sdk::DependencyStatus dependencyStatus) {
    if (dependencyStatus == engine::sdk::DependencyStatus::Available) {
        engine::Log::Info("Analytics: the analytics client is available");
        _isAnalyticsInited = true;
        TrackEvent("ZRT_AppStart");
    } else {
        engine::Log::Error(std::string("Analytics: could not resolve all analytics dependencies: ") +
                           engine::sdk::ToString(dependencyStatus));
    }
}

void CoreManager::TrackEvent(const std::string& eventName) {
    if (!_isAnalyticsInited) return;
    engine::sdk::Analytics::LogEvent(eventName);
}

void CoreManager::TrackEvent(const std::string& eventName, const std::map<std::string, std::string>& parameterKVList) {
    if (!_isAnalyticsInited) return;
    std::vector<engine::sdk::AnalyticsParameter> parameters;
    for (const auto& [key, value] : parameterKVList) parameters.push_back({key, value});
    engine::sdk::Analytics::LogEvent(eventName, parameters);
}

void CoreManager::QuitApplicationAfter(float duration) {
    Invoke("QuitApplication", duration, [] { QuitApplication(); });
}

void CoreManager::QuitApplication() { engine::Application::Quit(); }

// ---- Progress file ----

std::string CoreManager::GetSavePath() { return CommonLib::SavePath(SaveGameFileName); }

engine::Routine CoreManager::LoadGameProcess() {
    _gameProgressData->NewGame();
    const std::string path = GetSavePath();
    if (path.empty()) co_return; // no data folder in this run: as a first run
    RemoveLeftoverTemporary(path);
    if (!engine::Files::Exists(path)) co_return;
    try {
        auto result = ::game::GameProgressData::FromJsonText(CommonLib::LoadString(path, false, MAX_RECORD_FILE_BYTES));
        if (!result) throw std::runtime_error(result.Error);
        *_gameProgressData = std::move(*result.Value);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("LoadGameProcess e") + e.what());
        // The next save replaces the file; keep the player's record where it can be recovered,
        // beside the copies kept from earlier failures, one of which may hold the real record.
        // A rename needs no read permission, so even a file we cannot read is kept.
        try {
            engine::Files::KeepAside(path);
        } catch (const std::exception& renameError) {
            engine::Log::Error(std::string("LoadGameProcess could not keep the unreadable file: ") + renameError.what());
        }
    }
    _gameProgressData->PostProcessAfterLoading();
}

void CoreManager::RemoveLeftoverTemporary(const std::string& path) {
    // A kill during a write leaves the new content half-written beside the file, which is
    // still whole; nothing will ever read the leftover.
    try {
        if (engine::Files::Delete(engine::Files::TemporaryPath(path)))
            engine::Log::Warning("LoadGameProcess removed a leftover " + engine::Files::TemporaryPath(path));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("LoadGameProcess could not remove a leftover temporary file: ") + e.what());
    }
}

void CoreManager::SaveGame(bool /*isIgnoreTutorialProcess*/) { StartCoroutine(SaveGameProcess()); }

engine::Routine CoreManager::SaveGameProcess() {
    if (_isSavingProcess) co_return;
    _isSavingProcess = true;
    co_await engine::NextFrame{};
    // A quit in between has written it already.
    if (_isSavingProcess) WritePendingSave();
}

void CoreManager::OnApplicationQuit() {
    // A save asked for in the frame the run ends would wait for a frame that never comes.
    if (_isSavingProcess) WritePendingSave();
}

void CoreManager::WritePendingSave() {
    std::string text;
    try {
        _gameProgressData->ActionForSave();
        text = _gameProgressData->ToJsonText();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("SaveGameProcess e=") + e.what());
    }
    if (!text.empty()) CommonLib::SaveString(GetSavePath(), text, false);
    _isSavingProcess = false;
}

// ---- Settings and debug files ----

std::string CoreManager::SaveConfigPath() const { return CommonLib::SavePath(SaveConfigFileName); }

std::string CoreManager::SaveDebugConfigPath() { return CommonLib::SavePath(SaveDebugConfigFileName); }

void CoreManager::SaveConfig() { CommonLib::SaveString(SaveConfigPath(), ConfigData().ToJsonText(), false); }

bool CoreManager::LoadConfig() {
    const std::string path = SaveConfigPath();
    try {
        const auto text = engine::Files::ReadAll(path, MAX_RECORD_FILE_BYTES);
        if (!text) return false;
        auto result = ::game::ConfigData::FromJsonText(*text);
        if (!result) throw std::runtime_error(result.Error);
        _configData = std::make_unique<::game::ConfigData>(std::move(*result.Value));
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("LoadConfig e") + e.what());
        return false;
    }
}

void CoreManager::SaveDebugConfig() {
    if (!_debugConfigData) _debugConfigData = std::make_unique<DebugConfigData>();
    CommonLib::SaveString(SaveDebugConfigPath(), _debugConfigData->ToJsonText(), false);
}

bool CoreManager::LoadDebugConfig() {
    try {
        const auto text = engine::Files::ReadAll(SaveDebugConfigPath(), MAX_RECORD_FILE_BYTES);
        if (!text) return false;
        auto result = DebugConfigData::FromJsonText(*text);
        if (!result) throw std::runtime_error(result.Error);
        _debugConfigData = std::make_unique<DebugConfigData>(std::move(*result.Value));
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("LoadDebugConfig e") + e.what());
        return false;
    }
}

int64_t CoreManager::ShowDebugFlag() const { return _debugConfigData ? _debugConfigData->showDebugFlag : 0; }

void CoreManager::SetShowDebugFlag(int64_t flag) {
    if (!_debugConfigData) _debugConfigData = std::make_unique<DebugConfigData>();
    _debugConfigData->showDebugFlag = flag;
}

bool CoreManager::IsUseDebugFlag(int64_t /*flag*/) const { return false; }

void CoreManager::DeleteSaveData() {
    // The kept-aside copies of unreadable files are save data too: a player who deletes the
    // save data expects none of it left.
    try {
        engine::Files::Delete(GetSavePath());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("DeleteSaveData e") + e.what());
    }
    try {
        engine::Files::DeleteKeptAside(GetSavePath());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("DeleteSaveData e") + e.what());
    }
}

void CoreManager::DeleteDebugConfigData() {
    try {
        engine::Files::Delete(SaveDebugConfigPath());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("DeleteDebugConfigData e") + e.what());
    }
}

} // namespace game
