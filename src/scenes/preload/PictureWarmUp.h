#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "engine/object/Component.h"
#include "engine/render/Sprite.h"

namespace game {

// Has large world pictures rasterised ahead of their first showing, at the size the main camera
// will draw them, so that a picture coming into view later (a new background as the tower grows)
// costs no frame of its own. The rasterising runs on the pictures' worker threads; one picture is
// asked for per frame, so the workers stay free for what the screens draw. It begins once the
// start-up has finished loading and switches itself off when done.
//
// Update asks for at most one picture; nothing else changes.
class PictureWarmUp : public engine::Component {
public:
    // The pictures and the world size every one of them is drawn at.
    void SetPictures(std::vector<engine::SpritePtr> pictures, glm::vec2 worldSize);
    bool IsDone() const { return _next >= _pictures.size(); }

protected:
    void Update() override;

private:
    std::vector<engine::SpritePtr> _pictures;
    glm::vec2 _worldSize{0.0f};
    size_t _next = 0;
};

} // namespace game
