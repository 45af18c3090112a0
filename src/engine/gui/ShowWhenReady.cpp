/*
 * Registers the component with the current render list when there is one and counts waiting frames
 * until its subtree may show.
 */
#include "engine/gui/ShowWhenReady.h"

#include "engine/render/RenderList.h"

namespace engine {

void ShowWhenReady::Awake() {
    if (RenderList* list = RenderList::Current()) list->Register(*this);
}

void ShowWhenReady::OnEnable() {
    _shown = false;
    _waited = 0;
}

void ShowWhenReady::Decide(bool ready) {
    if (_shown) return;
    if (ready || ++_waited >= MAX_WAIT_FRAMES) _shown = true;
}

} // namespace engine
