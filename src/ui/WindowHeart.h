#pragma once

#include <memory>

#include "engine/object/Ref.h"
#include "ui/CommonWindow.h"

namespace engine {
class Text;
} // namespace engine

namespace game {

// The energy window, shown when a game is started without energy: the countdown to the next
// point, a wait button and a watch-ad button whose earned reward grants energy and starts a game.
// It closes itself once energy reaches 1.
//
// Per frame (Update): rewrites the countdown; closes the window when energy is 1 or more.
class WindowHeart : public CommonWindow {
public:
    ~WindowHeart() override;

    // Template settings, all optional.
    void SetButtonWait(engine::Button* button);
    void SetButtonStart(engine::Button* button);
    void SetTextTime(engine::Text* text);

    // The ad's result, handed over on the main thread once the ad has closed, or at once with
    // false when no ad was ready. The reward and the start of the game do not depend on the
    // window still being open: the lobby's recharge may close it while the ad shows.
    static void OnRewardedAdResult(bool isAdEarned);

    // The button handlers.
    void ClickWait();
    void ClickStart();

protected:
    void Start() override;
    void Update() override;

private:
    // Grants the ad's energy, spends one point on the game that starts now, starts it and
    // closes the window if it is still open.
    static void CompleteSeeAd();

    engine::Ref<engine::Button> _buttonWait;
    engine::Ref<engine::Button> _buttonStart;
    engine::Ref<engine::Text> _textTime;
};

} // namespace game
