/*
 * Checks the player's settings record and the debug flag record: their defaults, their exact JSON
 * text, and the effects they apply to the engine. A new settings record takes its language and
 * sound switches from static engine state, so the tests set the device language or mute flags
 * before building or reading one. Reading yields either a value or an error message, and members
 * the text lacks fall back to those same defaults.
 */
#include <gtest/gtest.h>

#include "core/ConfigData.h"
#include "core/DebugConfigData.h"
#include "engine/system/Application.h"
#include "engine/audio/AudioPackage.h"
#include "engine/i18n/Localization.h"

namespace {

using engine::Application;
using engine::SystemLanguage;
using game::ConfigData;
using game::DebugConfigData;

class ConfigDataTest : public ::testing::Test {};

// Korean is stored as 23 and English as 10, and a device set to Japanese falls back to English.
// The sound switches are the inverse of the engine's mute flags: playlists decide BGM and the
// mixer decides SFX.
TEST_F(ConfigDataTest, NewRecordFollowsTheDevice) {
    const struct {
        SystemLanguage Device;
        bool PlaylistsMuted;
        bool MixerMuted;
        int Language;
        const char* Display;
    } cases[] = {
        {SystemLanguage::Japanese, false, false, 10, "English"},
        {SystemLanguage::Korean, true, false, 23, "Korean"},
        {SystemLanguage::English, false, true, 10, "English"},
    };
    for (const auto& c : cases) {
        Application::SetSystemLanguage(c.Device);
        engine::AudioPackage::SetPlaylistsMuted(c.PlaylistsMuted);
        engine::AudioPackage::SetMixerMuted(c.MixerMuted);
        const ConfigData config;
        EXPECT_EQ(config.Language, c.Language);
        EXPECT_EQ(config.VolumeBGM, 0.5f);
        EXPECT_EQ(config.VolumeSFX, 0.5f);
        EXPECT_EQ(config.IsUseBGM, !c.PlaylistsMuted);
        EXPECT_EQ(config.IsUseSFX, !c.MixerMuted);
        EXPECT_TRUE(config.IsShowTooltip && config.IsUseIdleMode && config.RememberWalletAccount);
        config.ApplyLanguage();
        EXPECT_EQ(engine::Localization::CurrentLanguage(), c.Display);
    }
}

TEST_F(ConfigDataTest, TextIsExactAndReadsBack) {
    ConfigData config;
    config.IsShowTooltip = false;
    config.Language = 23;
    config.VolumeBGM = 0.1f;
    config.VolumeSFX = 1.0f;
    config.RememberWalletAccount = false;
    const std::string text = config.ToJsonText();
    // The text fixes member order, two-space indentation and number form: a whole float keeps its
    // ".0", and 0.1f prints as 0.1 rather than as the longer digits it would show when widened to
    // double.
    EXPECT_EQ(text,
              "{\n"
              "  \"IsUseBGM\": true,\n"
              "  \"IsUseSFX\": true,\n"
              "  \"IsShowTooltip\": false,\n"
              "  \"Language\": 23,\n"
              "  \"VolumeBGM\": 0.1,\n"
              "  \"VolumeSFX\": 1.0,\n"
              "  \"IsUseIdleMode\": true,\n"
              "  \"RememberWalletAccount\": false\n"
              "}");
    const auto read = ConfigData::FromJsonText(text);
    ASSERT_TRUE(read.Ok()) << read.Error;
    EXPECT_EQ(*read.Value, config);
}

TEST_F(ConfigDataTest, StoredLanguageDoesNotChangeTheDisplayLanguage) {
    Application::SetSystemLanguage(SystemLanguage::English);
    const auto read = ConfigData::FromJsonText("{\"Language\": 23, \"Unknown\": {\"a\": [1]}}");
    ASSERT_TRUE(read.Ok()) << read.Error;
    EXPECT_EQ(read.Value->Language, 23);
    // The stored 23 survives reading, yet the display language comes from the device, which is
    // English here.
    read.Value->ApplyLanguage();
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "English");
}

TEST_F(ConfigDataTest, AbsentMembersKeepANewRecordsValues) {
    engine::AudioPackage::SetMixerMuted(true);
    const auto read = ConfigData::FromJsonText("{\"VolumeBGM\": 0.25, \"IsUseIdleMode\": false}");
    ASSERT_TRUE(read.Ok()) << read.Error;
    EXPECT_EQ(read.Value->VolumeSFX, 0.5f);
    // The text has no IsUseSFX, so the value comes from the mixer, muted just before the read.
    // Defaults are therefore taken at read time and are not constants.
    EXPECT_FALSE(read.Value->IsUseSFX);
    EXPECT_EQ(read.Value->VolumeBGM, 0.25f);
}

// Idle mode on leaves sleeping to the system setting; idle mode off keeps the screen awake.
TEST_F(ConfigDataTest, IdleModeDecidesScreenSleep) {
    for (const bool idle : {false, true}) {
        ConfigData config;
        config.IsUseIdleMode = idle;
        config.ApplySleepMode();
        EXPECT_EQ(Application::CurrentSleepTimeout(),
                  idle ? engine::SleepTimeout::SystemSetting : engine::SleepTimeout::NeverSleep);
    }
}

TEST_F(ConfigDataTest, UnreadableTextsFailWithAMessage) {
    // Each entry breaks one rule: the root must be an object, Language must be whole, a volume
    // must fit a float (1e300 does not), and switches must be real booleans, not 1 or null. The
    // last entry passes its length of 4 because it begins with a zero byte, which would otherwise
    // end the string at once.
    const std::string cases[] = {
        "",
        "null",
        "[true]",
        "cf",
        "{\"Language\": \"Korean\"}",
        "{\"Language\": 10.5}",
        "{\"VolumeBGM\": 1e300}",
        "{\"VolumeSFX\": \"0.5\"}",
        "{\"IsUseBGM\": 1}",
        "{\"IsUseIdleMode\": null}",
        "{\"IsUseBGM\": tru}",
        std::string("\x00\x01\xfe\xff", 4),
    };
    for (const auto& text : cases) {
        const auto read = ConfigData::FromJsonText(text);
        EXPECT_FALSE(read.Ok()) << text;
        EXPECT_FALSE(read.Error.empty());
    }
}

TEST_F(ConfigDataTest, DebugFlagsText) {
    DebugConfigData debug;
    EXPECT_EQ(debug.ToJsonText(), "{\n  \"showDebugFlag\": 0\n}");
    debug.showDebugFlag = 64;
    EXPECT_EQ(debug.ToJsonText(), "{\n  \"showDebugFlag\": 64\n}");

    // Bit 40 lies beyond a 32-bit integer, so this round trip fails if the flags are narrowed on
    // the way.
    debug.showDebugFlag = int64_t{1} << 40;
    EXPECT_EQ(DebugConfigData::FromJsonText(debug.ToJsonText()).Value, debug);
    EXPECT_EQ(DebugConfigData::FromJsonText("{\"other\": 3}").Value, DebugConfigData{});
    // 18446744073709551615 is 2^64 - 1, too large for a signed 64-bit value, and is refused rather
    // than wrapped.
    for (const char* bad : {"", "null", "64", "{\"showDebugFlag\": 1.5}", "{\"showDebugFlag\": 18446744073709551615}"}) {
        EXPECT_FALSE(DebugConfigData::FromJsonText(bad).Ok()) << bad;
    }
}

} // namespace
