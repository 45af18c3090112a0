#pragma once

#include <functional>
#include <string>

#include "engine/object/Ref.h"
#include "engine/sdk/RewardedAds.h"
#include "engine/sdk/SystemScreen.h"

namespace engine {
class Image;
class Text;
}

namespace engine::sdk {

// The rewarded video of the desktop build: a full-screen card with a countdown and a close
// button. The reward is earned when the countdown ends; closing before that earns nothing. A tap
// on the card counts as a click. It runs on unscaled time, so a paused game does not stop it.
//
// Update (per frame): counts down and refreshes the countdown line and bar.
class AdScreen : public SystemScreen {
public:
    static constexpr float COUNTDOWN_SECONDS = 5.0f;

    // Puts a new screen up; `onClosed` hears how it ended, once, on the main thread.
    static AdScreen& Open(std::function<void(AdOutcome)> onClosed);

    float SecondsLeft() const { return _secondsLeft; }
    bool IsRewardEarned() const { return _secondsLeft <= 0.0f; }
    // What the close button and the card do (tests press them through the interface too).
    void PressClose() { Close(); }
    void PressCard() { _clicked = true; }

protected:
    void Update() override;
    void OnClosed() override;

private:
    void Refresh();

    std::function<void(AdOutcome)> _onClosed;
    float _secondsLeft = COUNTDOWN_SECONDS;
    bool _clicked = false;
    int _shownSeconds = -1;
    Ref<Text> _countdown;
    Ref<Image> _bar;
};

// Hands shown ads to AdScreen.
class AdScreenPresenter : public AdPresenter {
public:
    void Present(const std::string& adUnitId, std::function<void(AdOutcome)> onClosed) override;
};

} // namespace engine::sdk
