#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Renderer;
}

namespace game {

// Moves its renderer's main texture sideways by scrollSpeed texture units per second of scaled
// game time. Start takes the renderer of its object; Update sets its own material's offset.
class Tex_scroll : public engine::Component {
public:
    float scrollSpeed = 0.1f;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Renderer> rend;
};

} // namespace game
