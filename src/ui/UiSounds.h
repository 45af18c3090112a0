#pragma once

namespace game {

// Sound groups the interface plays.
struct UiSounds {
    // The click of a button, played once at full volume as the first step of its handler.
    static constexpr const char* CLICK = "UI_General_Touch";
    static constexpr const char* RECORD_RESULT = "BGM_InGame_Record_Result";
    static constexpr const char* NORMAL_RESULT = "BGM_InGame_Normal_Result";
};

} // namespace game
