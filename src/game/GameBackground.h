#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
}

namespace game {

// The background strip behind the tower: three picture slots (each a sprite renderer over its
// rectangle) stacked upwards that are recycled as the view rises, and two light effect layers
// (clouds, shooting stars) that wrap around.
// The pictures follow a fixed sequence of background ids, so the scenery changes with height.
//
// Start measures slot 0 (its world height is the strip's step). SetHeight, called by the game
// manager every frame with the view height, places the strip and the layers and changes pictures;
// nothing else changes its state.
class GameBackground : public engine::Component {
public:
    static constexpr float CLOUD_PERIOD = 30.0f;
    static constexpr float SHOOTING_STAR_PERIOD = 20.0f;
    // Slot 0 reaching this id hides the clouds the next time their layer wraps upwards.
    static constexpr int CLOUD_HIDE_ID = 5;
    // From this id on the shooting stars show.
    static constexpr int SHOOTING_STAR_FIRST_ID = 7;

    // Scene settings: the three slots (each a picture element; slot 0's rectangle is the step of
    // the strip) and the two effect layers.
    void SetBackgroundSlots(const std::array<engine::GameObject*, 3>& slots);
    void SetEffectLayers(engine::GameObject* cloud, engine::GameObject* shootingStar);

    void SetHeight(float height);
    // The sum of the slots' own rectangle heights.
    float GetHeight() const;

    const std::array<int, 3>& CurrentSetBg() const { return _currentSetBg; }
    int CurrentBgOrder() const { return _currentBgOrder; }
    bool NextHideCloud() const { return _nextHideCloud; }
    const engine::Rect& BackgroundWorldRect() const { return _backgroundWorldRect; }

protected:
    void Start() override;

private:
    void InitBackground();
    void SetNewBackground(const std::array<int, 3>& ids);
    void ActiveEffectByNewBg(int id);
    void ShowPicture(size_t slot, const engine::SpritePtr& picture);

    std::array<engine::Ref<engine::GameObject>, 3> _gameObjectBackgrounds;
    engine::Ref<engine::GameObject> _gameObjectEffectCloud;
    engine::Ref<engine::GameObject> _gameObjectEffectShootingStar;
    engine::Rect _backgroundWorldRect;
    std::array<int, 3> _currentSetBg{0, 0, 0};
    int _currentBgOrder = 0;
    bool _nextHideCloud = false;
    float _prevCloudY = 0.0f;
};

} // namespace game
