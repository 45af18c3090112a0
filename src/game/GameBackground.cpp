/*
 * Scrolls the scenery as the view rises and swaps the pictures in the three slots. SetHeight
 * relies on the slot height that Start measured, takes the strip's place and the picture ids from
 * StackRules, and then moves the two effect layers. A height of exactly 0 is the reset, which
 * GameManager passes when the lobby or a new game begins.
 */
#include "game/GameBackground.h"

#include "core/CommonLib.h"
#include "core/ResourceManager.h"
#include "engine/gui/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprite.h"
#include "game/StackRules.h"

namespace game {

namespace {
void SetWorldY(engine::GameObject& object, float y) {
    auto& transform = object.GetTransform();
    glm::vec3 position = transform.Position();
    position.y = y;
    transform.SetPosition(position);
}
} // namespace

void GameBackground::SetBackgroundSlots(const std::array<engine::GameObject*, 3>& slots) {
    for (size_t i = 0; i < slots.size(); ++i) _gameObjectBackgrounds[i] = engine::MakeRef(slots[i]);
}

void GameBackground::SetEffectLayers(engine::GameObject* cloud, engine::GameObject* shootingStar) {
    _gameObjectEffectCloud = engine::MakeRef(cloud);
    _gameObjectEffectShootingStar = engine::MakeRef(shootingStar);
}

void GameBackground::Start() {
    if (engine::GameObject* slot0 = _gameObjectBackgrounds[0].Get())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&slot0->GetTransform()))
            _backgroundWorldRect = CommonLib::GetWorldRect(*rect);
    // Taken as the ids the slots show at first. SetNewBackground compares against them and loads
    // nothing for a slot whose id has not changed.
    _currentSetBg = {0, 1, 2};
}

void GameBackground::SetHeight(float height) {
    // The reset runs again on each call at height 0, which costs little because its steps first
    // test whether anything has to change.
    if (height == 0.0f) {
        InitBackground();
        ActiveEffectByNewBg(0);
    }
    const engine::Camera* mainCamera = engine::Camera::Main();
    if (!mainCamera) return;
    const float half = mainCamera->OrthographicSize;

    const auto placement = StackRules::PlaceStrip(height, half, _backgroundWorldRect.Height);
    _currentBgOrder = placement.Order;
    // With no whole step taken the pictures stay as they are until the height is 0 again.
    if (placement.Order > 0) SetNewBackground(StackRules::BackgroundIds(placement.Order));
    SetWorldY(GetGameObject(), placement.Y);

    // The orthographic size is half the view, so this is the full view height in world units.
    const float c2 = 2.0f * half;
    if (engine::GameObject* cloud = _gameObjectEffectCloud.Get(); cloud && cloud->ActiveSelf()) {
        // With a view 20 high the clouds start at 20 and scroll straight down until height 30;
        // beyond that, d falls below -10 and WrapLayer takes over.
        float d = c2 - height;
        if (d < c2 - CLOUD_PERIOD) {
            d = StackRules::WrapLayer(d, c2, CLOUD_PERIOD);
            // The layer has come round upwards past 0 since it was last placed: the clouds are
            // behind us once the sunset has shown.
            if (d > 0.0f && _prevCloudY < 0.0f && _nextHideCloud) cloud->SetActive(false);
            // Only wrapped positions are kept for the test above: -9 followed by 19 counts as a
            // wrap upwards.
            _prevCloudY = d;
        }
        SetWorldY(*cloud, d);
    }
    // Placed even while hidden, so the stars are already in position when they are switched on.
    if (engine::GameObject* stars = _gameObjectEffectShootingStar.Get())
        SetWorldY(*stars, StackRules::WrapLayer(c2 - height, c2, SHOOTING_STAR_PERIOD));
}

float GameBackground::GetHeight() const {
    float sum = 0.0f;
    for (const auto& slot : _gameObjectBackgrounds)
        if (const engine::GameObject* object = slot.Get())
            if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&object->GetTransform()))
                sum += rect->GetRect().Height;
    return sum;
}

// Undoes what a climb has changed: clouds back on, stars off, the hide mark cleared and the lowest
// pictures restored.
void GameBackground::InitBackground() {
    _currentBgOrder = 0;
    _nextHideCloud = false;
    // Each layer is set up on its own, so a scene without one of them still shows the other.
    if (engine::GameObject* cloud = _gameObjectEffectCloud.Get(); cloud && !cloud->ActiveSelf()) cloud->SetActive(true);
    if (engine::GameObject* stars = _gameObjectEffectShootingStar.Get(); stars && stars->ActiveSelf())
        stars->SetActive(false);
    SetNewBackground(StackRules::BackgroundIds(0));
}

void GameBackground::SetNewBackground(const std::array<int, 3>& ids) {
    for (size_t i = 0; i < ids.size(); ++i) {
        if (_currentSetBg[i] == ids[i]) continue;
        ResourceManager* resources = ResourceManager::Instance();
        const BackgroundData* data = resources ? resources->GetBackgroundSprite(ids[i]) : nullptr;
        if (data) ShowPicture(i, data->SpriteBackground);
        else engine::Log::Error("GameBackground: no background record for id " + std::to_string(ids[i]));
        // Recorded even when the id has no record, so the error is logged once and not on every
        // frame.
        _currentSetBg[i] = ids[i];
        if (i == 0) ActiveEffectByNewBg(ids[0]);
    }
}

void GameBackground::ActiveEffectByNewBg(int id) {
    engine::GameObject* cloud = _gameObjectEffectCloud.Get();
    engine::GameObject* stars = _gameObjectEffectShootingStar.Get();
    if (!cloud || !stars) return;
    // Only a mark: SetHeight does the hiding when the layer wraps, so the clouds do not vanish in
    // mid-view.
    if (id == CLOUD_HIDE_ID) _nextHideCloud = true;
    // The stars stay on from here until InitBackground switches them off.
    if (id >= SHOOTING_STAR_FIRST_ID && !stars->ActiveSelf()) stars->SetActive(true);
}

void GameBackground::ShowPicture(size_t slot, const engine::SpritePtr& picture) {
    engine::GameObject* object = _gameObjectBackgrounds[slot].Get();
    if (!object) return;
    if (auto* renderer = object->GetComponent<engine::SpriteRenderer>()) renderer->SetSprite(picture);
}

} // namespace game
