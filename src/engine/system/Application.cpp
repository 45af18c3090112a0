/*
 * Keeps the run-wide application settings and requests in one AppState, which the static calls of
 * Application reach through State(). Setters for sleep, links and quitting record the request
 * first and then forward it to the backend if one is set, so without a backend the calls can still
 * be read back. MakeApplication creates the state inside a RunServices, so each such set of
 * services holds its own settings.
 */
#include "engine/system/Application.h"

#include "engine/EngineServices.h"
#include "engine/RunServices.h"

namespace engine {

namespace {
struct AppState {
    // None until the platform names one: nothing is written where the game happened to start.
    std::string persistentDataPath;
    // The data path and version start from values fixed at build time and hold until a setter
    // replaces them.
    std::string dataPath = CRITTER_ASSETS_DIR;
    std::string version = CRITTER_VERSION;
    engine::SystemLanguage language = engine::SystemLanguage::English;
    RuntimePlatform platform = RuntimePlatform::Other;
    int targetFrameRate = -1;
    SleepTimeout sleep = SleepTimeout::SystemSetting;
    bool quitRequested = false;
    std::vector<std::string> openedUrls;
    // Borrowed, not owned: whoever sets it keeps it alive until it is replaced or set back to
    // null.
    ApplicationBackend* backend = nullptr;
};

AppState& State() { return RunServices::Current().Get<AppState>(); }
} // namespace

const std::string& Application::PersistentDataPath() { return State().persistentDataPath; }
// Drops trailing slashes so that a file name can be joined with a single one: "/data/game//" is
// stored as "/data/game". The size check keeps the root "/" whole and lets an empty path through.
void Application::SetPersistentDataPath(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    State().persistentDataPath = std::move(path);
}

const std::string& Application::DataPath() { return State().dataPath; }
void Application::SetDataPath(std::string path) { State().dataPath = std::move(path); }

const std::string& Application::Version() { return State().version; }
void Application::SetVersion(std::string version) { State().version = std::move(version); }

engine::SystemLanguage Application::SystemLanguage() { return State().language; }
void Application::SetSystemLanguage(engine::SystemLanguage language) { State().language = language; }

RuntimePlatform Application::Platform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }

int Application::TargetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }

SleepTimeout Application::CurrentSleepTimeout() { return State().sleep; }
// Attaching a backend replays nothing, so a timeout set before SetBackend is stored but not
// applied until this is called again.
void Application::SetSleepTimeout(SleepTimeout timeout) {
    State().sleep = timeout;
    if (State().backend) State().backend->ApplySleepTimeout(timeout);
}

void Application::OpenUrl(const std::string& url) {
    State().openedUrls.push_back(url);
    if (State().backend) State().backend->OpenUrl(url);
}

void Application::Quit() {
    State().quitRequested = true;
    if (State().backend) State().backend->Quit();
}

bool Application::IsQuitRequested() { return State().quitRequested; }

void Application::SetBackend(ApplicationBackend* backend) { State().backend = backend; }

// Refers to the live list, so later OpenUrl calls show up in it; copy it to keep a fixed picture.
const std::vector<std::string>& Application::OpenedUrls() { return State().openedUrls; }

// Looks at the first two characters only, and in lower case: "ko_KR" is cut to "ko" and gives
// Korean, while "KO" gives Unknown. An empty or one-letter locale is no error and also ends at
// Unknown. The region is ignored, so "zh_TW" gives plain Chinese.
engine::SystemLanguage LanguageFromLocale(const std::string& locale) {
    const std::string lang = locale.substr(0, 2);
    if (lang == "ko") return engine::SystemLanguage::Korean;
    if (lang == "en") return engine::SystemLanguage::English;
    if (lang == "ja") return engine::SystemLanguage::Japanese;
    if (lang == "zh") return engine::SystemLanguage::Chinese;
    if (lang == "fr") return engine::SystemLanguage::French;
    if (lang == "de") return engine::SystemLanguage::German;
    if (lang == "es") return engine::SystemLanguage::Spanish;
    if (lang == "it") return engine::SystemLanguage::Italian;
    if (lang == "pt") return engine::SystemLanguage::Portuguese;
    if (lang == "ru") return engine::SystemLanguage::Russian;
    if (lang == "nl") return engine::SystemLanguage::Dutch;
    return engine::SystemLanguage::Unknown;
}

namespace services {
void MakeApplication(RunServices& services) { services.Make<AppState>(); }
} // namespace services

} // namespace engine
