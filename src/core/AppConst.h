#pragma once

#include <memory>
#include <string>

#include "core/SingletonHardworking.h"

namespace game {

class GDESettingsData;

// Application constants: the cipher key and vector of the encrypted-file option, test switches,
// and the energy settings of the game data.
class AppConst : public SingletonHardworking<AppConst> {
public:
    AppConst();
    ~AppConst();

    // Key and vector of the encrypted text files: 16 ASCII characters each. They come from the
    // build's setting file (assets/crypto.json), and the environment variables
    // CRITTER_CRYPY_KEY and CRITTER_CRYPY_IV override it.
    std::string CRYPY_KEY;
    std::string CRYPY_IV;
    // The build's setting file, relative to the data folder, and its full path.
    static constexpr const char* SETTING_FILE = "crypto.json";
    // The interface's own terms, beside the game's terms file, relative to the data folder: the
    // interface's builder loads them, and the start-up stops when they are there but unreadable.
    static constexpr const char* INTERFACE_TERMS_FILE = "i18n/interface_terms.json";
    static std::string SettingFilePath();
    bool IsTestEventSpawn = false;
    bool IsUseNTF = false;

    // Builds the settings record of the item "setting_normal".
    void InitFromGDE();
    const GDESettingsData* GdeSettingsData() const { return _settings.get(); }
    // The settings record of the current instance; null before the start-up has built it.
    static const GDESettingsData* CurrentSettings() {
        const AppConst* appConst = Instance();
        return appConst ? appConst->GdeSettingsData() : nullptr;
    }

private:
    std::shared_ptr<GDESettingsData> _settings;
};

} // namespace game
