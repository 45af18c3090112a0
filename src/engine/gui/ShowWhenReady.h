#pragma once

#include "engine/object/Component.h"

namespace engine {

// Keeps its object and everything under it off the screen until the pictures they draw are made,
// so that a window coming up waits on no rasterising in the frame it first shows: meanwhile the
// painter has them made on its worker threads, and the whole subtree appears at once a frame or
// two later. It waits again each time it is enabled; what is ready by then shows in that same
// frame. It shows after MAX_WAIT_FRAMES frames whatever is ready (the rest is made on the spot),
// and at once where nothing paints (headless). What waits still takes taps.
class ShowWhenReady : public Component {
public:
    static constexpr int MAX_WAIT_FRAMES = 8;

    bool IsShown() const { return _shown; }

    // For the render list, once a frame while it waits: shows when ready or when it has waited
    // long enough, else counts the frame.
    void Decide(bool ready);
    void Show() { _shown = true; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool _shown = false;
    int _waited = 0;
};

} // namespace engine
