#include "engine/anim/AnimationTarget.h"

#include "engine/object/GameObject.h"

namespace engine {

namespace {
// Speaks for a component that is itself an AnimationTarget, for as long as the component lives.
class OwnTarget final : public AnimationTarget {
public:
    OwnTarget(Component& component, AnimationTarget& target) : _component(MakeRef(component)), _target(&target) {}
    float AnimatedAlpha() const override { return _component ? _target->AnimatedAlpha() : 0.0f; }
    void SetAnimatedAlpha(float alpha) override {
        if (_component) _target->SetAnimatedAlpha(alpha);
    }
    void SetAnimatedSprite(const std::string& key) override {
        if (_component) _target->SetAnimatedSprite(key);
    }

private:
    Ref<Component> _component;
    AnimationTarget* _target;
};
} // namespace

std::vector<std::shared_ptr<AnimationTarget>> AnimationTargets::On(GameObject& object) {
    std::vector<std::shared_ptr<AnimationTarget>> targets;
    for (const auto& c : object.Components()) {
        if (auto* own = dynamic_cast<AnimationTarget*>(c.get())) targets.push_back(std::make_shared<OwnTarget>(*c, *own));
    }
    return targets;
}

} // namespace engine
