#include "core/AppConst.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "data/GDESettingsData.h"
#include "engine/system/Application.h"
#include "engine/io/AssetFiles.h"
#include "engine/io/JsonText.h"
#include "engine/log/Log.h"

namespace game {

namespace {

struct CipherSetting {
    std::string Key;
    std::string Iv;
};

// The key and vector are kept out of the code: a setting file shipped with the build,
// which a deployment can override through the environment.
CipherSetting ReadCipherSetting() {
    CipherSetting setting;
    const std::string path = AppConst::SettingFilePath();
    // A file that is there but cannot be read is logged by the reader and kept on record, so
    // that the start-up can stop and name it.
    const engine::AssetFiles::Result read = engine::AssetFiles::Read(path);
    if (read.Ok()) {
        const auto parsed = engine::JsonText::Parse(*read.Text);
        const nlohmann::ordered_json json = parsed ? *parsed.Value : nlohmann::ordered_json();
        if (json.is_object()) {
            const auto key = json.find("CRYPY_KEY");
            const auto iv = json.find("CRYPY_IV");
            if (key != json.end() && key->is_string()) setting.Key = key->get<std::string>();
            if (iv != json.end() && iv->is_string()) setting.Iv = iv->get<std::string>();
        } else {
            engine::Log::Error("AppConst: " + path + " is not a JSON object");
        }
    }
    if (const char* key = std::getenv("CRITTER_CRYPY_KEY")) setting.Key = key;
    if (const char* iv = std::getenv("CRITTER_CRYPY_IV")) setting.Iv = iv;
    if (setting.Key.size() != 16 || setting.Iv.size() != 16)
        engine::Log::Warning("AppConst: the cipher key and vector should be 16 characters each");
    return setting;
}

} // namespace

std::string AppConst::SettingFilePath() { return engine::Application::DataPath() + "/" + SETTING_FILE; }

AppConst::AppConst() {
    const CipherSetting setting = ReadCipherSetting();
    CRYPY_KEY = setting.Key;
    CRYPY_IV = setting.Iv;
    IsTestEventSpawn = false;
}

AppConst::~AppConst() = default;

void AppConst::InitFromGDE() { _settings = std::make_shared<GDESettingsData>("setting_normal"); }

} // namespace game
