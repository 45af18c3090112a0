#pragma once

#include <string>
#include <vector>

namespace engine {

// The engine's system-language numbers; the game stores them as ints.
enum class SystemLanguage : int {
    Afrikaans = 0, Arabic = 1, Chinese = 6, Dutch = 9, English = 10, French = 14, German = 15,
    Italian = 21, Japanese = 22, Korean = 23, Portuguese = 28, Russian = 30, Spanish = 34,
    ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42,
};

enum class RuntimePlatform { Other, Android, IPhonePlayer };

// How the screen may dim and sleep while the game runs.
enum class SleepTimeout { SystemSetting, NeverSleep };

// What the running platform does for the application services. The SDL platform opens links
// and switches the screen saver; the headless one only records what was asked.
class ApplicationBackend {
public:
    virtual ~ApplicationBackend() = default;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void ApplySleepTimeout(SleepTimeout timeout) = 0;
    virtual void Quit() = 0;
};

// Application services: data folders, version, system language, frame rate, sleep, links, quit.
class Application {
public:
    // The per-user folder where the game keeps its files (no trailing slash); empty when there
    // is none, and then the game keeps no file.
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);

    // The folder the game's own resources are read from.
    static const std::string& DataPath();
    static void SetDataPath(std::string path);

    static const std::string& Version();
    static void SetVersion(std::string version);

    static engine::SystemLanguage SystemLanguage();
    static void SetSystemLanguage(engine::SystemLanguage language);

    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);

    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);

    static SleepTimeout CurrentSleepTimeout();
    static void SetSleepTimeout(SleepTimeout timeout);

    static void OpenUrl(const std::string& url);
    // Asks the platform to end the run; the main loop stops after the current frame.
    static void Quit();
    static bool IsQuitRequested();

    // The platform in use; none leaves the calls recorded only.
    static void SetBackend(ApplicationBackend* backend);


    // Links asked for so far (tests and the headless platform).
    static const std::vector<std::string>& OpenedUrls();
};

// Maps a locale such as "ko_KR" or "en" to the engine's language number.
engine::SystemLanguage LanguageFromLocale(const std::string& locale);

} // namespace engine
