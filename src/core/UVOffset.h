#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Renderer;
}

namespace game {

// Moves its renderer's main texture by scrollSpeed texture units per second of scaled game time:
// along the horizontal axis when scrollY is set (the long-standing meaning of the setting, kept
// as the scenes use it), along the vertical axis when it is clear.
//
// Start takes the renderer of its object; Update sets its own material's main texture offset.
class UVOffset : public engine::Component {
public:
    float scrollSpeed = 0.5f;
    bool scrollY = true;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Renderer> renderer;
};

} // namespace game
