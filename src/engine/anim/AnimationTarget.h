#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// What the animator and the tweens need of a visual element: its alpha and the picture it shows.
// The animator never knows the element types themselves; a component that shows something either
// derives from this interface or is reached through an adapter that AnimationTargets builds for it
// (sprite renderers, images, raw images, texts and canvas groups are wired that way).
class AnimationTarget {
public:
    virtual ~AnimationTarget() = default;

    virtual float AnimatedAlpha() const = 0;
    virtual void SetAnimatedAlpha(float alpha) = 0;
    // A sprite key is the path of a picture under the art folder ("art/animals/cat_hold.svg").
    // Elements that show no picture ignore it.
    virtual void SetAnimatedSprite(const std::string& spriteKey) { (void)spriteKey; }
};

class AnimationTargets {
public:
    // Every visual element on `object` itself (not its children), as targets. An adapter holds a
    // handle to its element and does nothing once the element is gone.
    static std::vector<std::shared_ptr<AnimationTarget>> On(GameObject& object);
};

} // namespace engine
