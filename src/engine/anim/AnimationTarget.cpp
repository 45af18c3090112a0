/*
 * Wraps the visual components of one object so that alpha and sprite changes reach them through a
 * single interface. AnimationTargets::On builds the wrappers: OwnTarget forwards to a component
 * that implements the interface itself, while ElementTarget reads and writes the fields of a known
 * element type. Both check a Ref before touching the component, so a caller may keep the list
 * after components are gone; reads then give 0 and writes do nothing.
 */
#include "engine/anim/AnimationTarget.h"

#include <type_traits>

#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Image.h"
#include "engine/gui/RawImage.h"
#include "engine/gui/Text.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {
// Speaks for a component that is itself an AnimationTarget, for as long as the component lives.
class OwnTarget final : public AnimationTarget {
public:
    // Both arguments must be the same component seen through its two base types, because the life
    // of the first is what vouches for the second.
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
    // A plain pointer that can't tell when its object is gone; use it only after testing
    // _component.
    AnimationTarget* _target;
};
// Speaks for an element of the toolkit. Alpha lives in the element's colour (or the group's alpha);
// a sprite key is loaded only when it changes, so a pose written every frame loads nothing.
template <typename Element>
class ElementTarget final : public AnimationTarget {
public:
    explicit ElementTarget(Element& element) : _element(MakeRef(element)) {}

    float AnimatedAlpha() const override {
        const Element* e = _element.Get();
        // AlphaOf hands out a writable pointer and so needs a non-const element; the cast is for
        // reading only.
        return e ? *AlphaOf(const_cast<Element&>(*e)) : 0.0f;
    }
    void SetAnimatedAlpha(float alpha) override {
        if (Element* e = _element.Get()) *AlphaOf(*e) = alpha;
    }
    void SetAnimatedSprite(const std::string& key) override {
        Element* e = _element.Get();
        // Compares with the last key written through this wrapper, not with what the element
        // shows. A picture set on the element by other code therefore stays until a different key
        // arrives.
        if (!e || key == _spriteKey) return;
        _spriteKey = key;
        // Chosen at compile time, since the element types have different setters. Texts and canvas
        // groups match neither branch, so for them the key is only remembered.
        if constexpr (std::is_same_v<Element, Image> || std::is_same_v<Element, SpriteRenderer>) {
            e->SetSprite(key.empty() ? nullptr : Sprite::Load(key));
        } else if constexpr (std::is_same_v<Element, RawImage>) {
            e->SetTexture(key.empty() ? nullptr : Picture::Load(key));
        }
    }

private:
    // The one place that knows where each type keeps its alpha. The last branch serves images, raw
    // images and texts; a new element type needs a GraphicColor or a branch of its own.
    static float* AlphaOf(Element& e) {
        if constexpr (std::is_same_v<Element, CanvasGroup>) return &e.Alpha;
        else if constexpr (std::is_same_v<Element, SpriteRenderer>) return &e.SpriteColor.A;
        else return &e.GraphicColor.A;
    }

    Ref<Element> _element;
    std::string _spriteKey;
};

template <typename Element>
void AddElement(GameObject& object, std::vector<std::shared_ptr<AnimationTarget>>& targets) {
    for (Element* e : object.GetComponents<Element>()) targets.push_back(std::make_shared<ElementTarget<Element>>(*e));
}
} // namespace

// The list is a snapshot: components added to the object later aren't in it. Components that
// implement the interface come first, in component order, followed by the known element types in
// the fixed order below.
std::vector<std::shared_ptr<AnimationTarget>> AnimationTargets::On(GameObject& object) {
    std::vector<std::shared_ptr<AnimationTarget>> targets;
    for (const auto& c : object.Components()) {
        if (auto* own = dynamic_cast<AnimationTarget*>(c.get())) targets.push_back(std::make_shared<OwnTarget>(*c, *own));
    }
    AddElement<SpriteRenderer>(object, targets);
    AddElement<Image>(object, targets);
    AddElement<RawImage>(object, targets);
    AddElement<Text>(object, targets);
    AddElement<CanvasGroup>(object, targets);
    return targets;
}

} // namespace engine
