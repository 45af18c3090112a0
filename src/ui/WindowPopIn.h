#pragma once

#include "engine/object/Component.h"

namespace game {

// Makes a window's panel pop in when it appears: from 85 % to full size in 0.2 s with a slight
// overshoot, on the unscaled clock so that it also plays over a paused game. Under a
// ShowWhenReady the panel waits at 85 % until it shows, so the pop-in plays in full and its first
// frame is the size its pictures were made for. A closed window goes at once (it is destroyed),
// so there is no way out to animate.
class WindowPopIn : public engine::Component {
public:
    static constexpr float START_SCALE = 0.85f;
    static constexpr float DURATION_SECONDS = 0.2f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool _playing = false;
};

} // namespace game
