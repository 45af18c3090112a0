#pragma once

#include <string>

#include "engine/io/ReadResult.h"

namespace game {

// The player's settings, kept in "cf.txt". Its file text has one member per field, in the
// order the fields are declared here. Of the fields, only IsUseIdleMode (through
// ApplySleepMode) and Language (shown on the test page) are read by the game.
class ConfigData {
public:
    static constexpr int LANGUAGE_ENGLISH = 10;
    static constexpr int LANGUAGE_KOREAN = 23;

    // The switches on, Language English, then InitConfig.
    ConfigData();

    bool IsUseBGM = true;
    bool IsUseSFX = true;
    bool IsShowTooltip = true;
    // The chosen language as the engine's system-language number (English 10, Korean 23).
    int Language = LANGUAGE_ENGLISH;
    float VolumeBGM = 0.5f;
    float VolumeSFX = 0.5f;
    // Let the screen sleep as the system setting says; off keeps it awake.
    bool IsUseIdleMode = true;
    bool RememberWalletAccount = true;

    // Volumes 0.5; Language the device's system language when it is Korean or English, else
    // English; music and sound effects on unless the audio package has them muted.
    void InitConfig();

    // The screen follows the system's sleep setting, or never sleeps when IsUseIdleMode is off.
    void ApplySleepMode() const;

    // The display language follows the device, not the record: "Korean" on a Korean device,
    // else "English".
    void ApplyLanguage() const;
    // The same choice before any settings exist: the start-up applies it first of all, so that
    // even a start-up that stops early speaks the player's language.
    static void ApplySystemLanguage();

    // The text of "cf.txt"; the volumes in their shortest float form (0.5, 1.0).
    std::string ToJsonText() const;

    // Reads the text ToJsonText writes. Members are matched by name and unknown ones ignored;
    // an absent member keeps a new record's value, so it depends on the device's language and
    // the mute states at the moment of reading. Fails, with a message, for text that is not
    // JSON, holds no record (empty, null) or is not an object, and for a member of the wrong
    // kind (see engine::JsonObjectReader).
    static engine::ReadResult<ConfigData> FromJsonText(const std::string& text);

    bool operator==(const ConfigData& other) const = default;
};

} // namespace game
