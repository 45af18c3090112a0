/*
 * Fills the settings record from the device's state, applies parts of it to the engine, and
 * converts it to and from JSON text. Reading starts from a freshly built record and overwrites the
 * members it finds, so the constructor's defaults also decide what an older or partial file
 * yields. Writing and reading share member names, which must stay in step.
 */
#include "core/ConfigData.h"

#include <nlohmann/json.hpp>

#include "engine/system/Application.h"
#include "engine/audio/AudioPackage.h"
#include "engine/i18n/Localization.h"
#include "engine/io/JsonObjectReader.h"
#include "engine/io/JsonText.h"

namespace game {

namespace {
using Json = nlohmann::ordered_json;
using Result = engine::ReadResult<ConfigData>;
} // namespace

ConfigData::ConfigData() { InitConfig(); }

// Leaves IsShowTooltip, IsUseIdleMode and RememberWalletAccount alone, so a later call does not
// reset those three.
void ConfigData::InitConfig() {
    VolumeBGM = 0.5f;
    VolumeSFX = 0.5f;
    const engine::SystemLanguage system = engine::Application::SystemLanguage();
    // The engine's number is stored for the two supported languages; a device in another one gets
    // 10.
    Language = system == engine::SystemLanguage::Korean || system == engine::SystemLanguage::English
                   ? static_cast<int>(system)
                   : LANGUAGE_ENGLISH;
    IsUseBGM = !engine::AudioPackage::ArePlaylistsMuted();
    IsUseSFX = !engine::AudioPackage::IsMixerMuted();
}

void ConfigData::ApplySleepMode() const {
    engine::Application::SetSleepTimeout(IsUseIdleMode ? engine::SleepTimeout::SystemSetting
                                                       : engine::SleepTimeout::NeverSleep);
}

void ConfigData::ApplyLanguage() const { ApplySystemLanguage(); }

void ConfigData::ApplySystemLanguage() {
    const bool korean = engine::Application::SystemLanguage() == engine::SystemLanguage::Korean;
    engine::Localization::SetCurrentLanguage(korean ? "Korean" : "English");
}

std::string ConfigData::ToJsonText() const {
    // The ordered JSON type keeps insertion order, so these lines fix the member order in the
    // file.
    Json json = Json::object();
    json["IsUseBGM"] = IsUseBGM;
    json["IsUseSFX"] = IsUseSFX;
    json["IsShowTooltip"] = IsShowTooltip;
    json["Language"] = Language;
    json["VolumeBGM"] = engine::JsonText::FloatValue(VolumeBGM);
    json["VolumeSFX"] = engine::JsonText::FloatValue(VolumeSFX);
    json["IsUseIdleMode"] = IsUseIdleMode;
    json["RememberWalletAccount"] = RememberWalletAccount;
    return engine::JsonText::Write(json);
}

Result ConfigData::FromJsonText(const std::string& text) {
    const auto parsed = engine::JsonText::ParseRecord(text);
    if (!parsed) return Result::Failure(parsed.Error);

    // With only "VolumeBGM": 0.2 in the text, that volume becomes 0.2 and VolumeSFX keeps 0.5.
    ConfigData config;
    engine::JsonObjectReader reader(*parsed.Value);
    reader.Read("IsUseBGM", config.IsUseBGM);
    reader.Read("IsUseSFX", config.IsUseSFX);
    reader.Read("IsShowTooltip", config.IsShowTooltip);
    reader.Read("Language", config.Language);
    reader.Read("VolumeBGM", config.VolumeBGM);
    reader.Read("VolumeSFX", config.VolumeSFX);
    reader.Read("IsUseIdleMode", config.IsUseIdleMode);
    reader.Read("RememberWalletAccount", config.RememberWalletAccount);
    // Checked once after all the reads, so a member of the wrong kind rejects the whole record and
    // no half-read settings reach the caller.
    if (reader.Failed()) return Result::Failure(reader.Error());
    return Result::Success(config);
}

} // namespace game
