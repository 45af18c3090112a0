#include "scenes/InGameScene.h"

#include "core/FlickerLight.h"
#include "core/Tex_scroll.h"
#include "engine/render/Light.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "devtools/PanelTest.h"
#include "engine/gui/RectTransform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/object/Resources.h"
#include "engine/object/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprite.h"
#include "game/AnimalBody.h"
#include "game/AnimalForStack.h"
#include "game/CraneRail.h"
#include "game/GameArea.h"
#include "game/GameBackground.h"
#include "game/GameBg.h"
#include "game/GameManager.h"
#include "game/Machine.h"
#include "scenes/framework/InterfaceScene.h"
#include "scenes/preload/PictureWarmUp.h"

namespace game {

namespace {

using engine::AnimationClip;
using engine::Keyframe;

constexpr const char* LAYER_BACKGROUND = "Background";
constexpr const char* LAYER_EFFECTS = "Effects";
constexpr const char* LAYER_CRANE = "Crane";

// The animal pictures: 170 x 160 pixels with the stackable body 150 x 120 inside, its bottom
// 6 pixels above the picture's bottom edge. A model stands on its origin at the body's bottom
// centre, so a landed animal's origin is exactly one body height above the one below.
constexpr float ANIMAL_BODY_WIDTH = 1.5f;
constexpr float ANIMAL_BODY_HEIGHT = 1.2f;
constexpr float ANIMAL_BODY_DEPTH = 1.0f;
// The animator swaps pictures with their pivots at their centres, so the body picture sits
// above the origin by the distance from its centre to the body's bottom (0.8 - 0.06 units) and
// is placed there in every clip: scaled by s it moves to s x that height, which keeps the feet on
// the origin while the body squashes.
constexpr float ANIMAL_PICTURE_LIFT = 0.74f;

// The crane picture: 150 x 200 pixels, as wide as the animal it holds; the held animal's body
// top sits 150 pixels from its top.
// Its centre is half a unit above that point, the crane's origin.
constexpr float CRANE_PICTURE_LIFT = 0.5f;
// How far above the screen's top edge the crane rises to fetch an animal (so it leaves the view
// with the animal it holds).
constexpr float CRANE_RISE_ABOVE_TOP = 1.6f;

// The models are scaled up by the stackable animal (and the crane by the game manager); their
// pictures sit under a child that undoes it, so that pictures and boxes are laid out in world
// units. The child also undoes the half turn the animal gives its model, so pictures face the
// camera unmirrored.
constexpr float ANIMAL_ART_SCALE = 1.0f / AnimalForStack::MODEL_SCALE;
constexpr float CRANE_ART_SCALE = 1.0f / GameManager::CRANE_SCALE;

std::string ArtPath(const std::string& file) { return "art/" + file; }

engine::SpritePtr LoadSprite(const std::string& file, glm::vec2 pivot = glm::vec2(0.5f)) {
    return engine::Sprite::Load(ArtPath(file), InGameScene::PIXELS_PER_UNIT, pivot);
}

engine::SpriteRenderer& AddSprite(engine::GameObject& parent, const std::string& name, const std::string& file,
                                  const char* layer, int order, glm::vec2 pivot = glm::vec2(0.5f)) {
    engine::GameObject& object = engine::CreateGameObject(name, &parent);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(LoadSprite(file, pivot));
    renderer.SortingLayerName = layer;
    renderer.SortingOrder = order;
    return renderer;
}

std::string AnimalPicture(const std::string& kind, const char* pose) { return ArtPath("animals/" + kind + "_" + pose + ".svg"); }

glm::vec3 BodyAt(float scaleY) { return {0.0f, ANIMAL_PICTURE_LIFT * scaleY, 0.0f}; }

// Pose clips: the face changes with the pose; a landing squashes the body a little, from its
// feet, and a dust puff spreads and fades beneath it.
std::shared_ptr<const engine::AnimatorController> AnimalController(const std::string& kind) {
    auto still = [&](const char* name, const char* pose) {
        auto clip = std::make_shared<AnimationClip>(name, 0.1f);
        clip->Sprite({{0.0f, AnimalPicture(kind, pose)}}, "Body");
        clip->Position({{0.0f, BodyAt(1.0f)}}, "Body");
        clip->Scale({{0.0f, glm::vec3(1.0f)}}, "Body");
        clip->Rotation({{0.0f, glm::vec3(0.0f)}}, "Body");
        clip->Alpha({{0.0f, 0.0f}}, "Puff");
        return clip;
    };
    auto hold = std::make_shared<AnimationClip>("Hold", 2.4f, engine::ClipWrap::Loop);
    hold->Sprite({{0.0f, AnimalPicture(kind, "hold")}}, "Body");
    hold->Position({{0.0f, BodyAt(1.0f)}}, "Body");
    hold->Scale({{0.0f, glm::vec3(1.0f)}}, "Body");
    // A gentle sway on the claw.
    hold->Rotation({{0.0f, {0.0f, 0.0f, 0.0f}}, {0.6f, {0.0f, 0.0f, 2.5f}}, {1.8f, {0.0f, 0.0f, -2.5f}}, {2.4f, {0.0f, 0.0f, 0.0f}}},
                   "Body");
    hold->Alpha({{0.0f, 0.0f}}, "Puff");

    auto land = [&](const char* name, const char* pose) {
        auto clip = std::make_shared<AnimationClip>(name, 0.45f);
        clip->Sprite({{0.0f, AnimalPicture(kind, pose)}}, "Body");
        clip->Rotation({{0.0f, glm::vec3(0.0f)}}, "Body");
        clip->Scale({{0.0f, {1.12f, 0.86f, 1.0f}}, {0.09f, {0.96f, 1.05f, 1.0f}}, {0.2f, glm::vec3(1.0f)}}, "Body");
        clip->Position({{0.0f, BodyAt(0.86f)}, {0.09f, BodyAt(1.05f)}, {0.2f, BodyAt(1.0f)}}, "Body");
        clip->Alpha({{0.0f, 0.85f}, {0.12f, 0.7f}, {0.45f, 0.0f}}, "Puff");
        clip->Scale({{0.0f, {0.6f, 0.6f, 1.0f}}, {0.45f, {1.35f, 1.1f, 1.0f}}}, "Puff");
        return clip;
    };

    auto controller = std::make_shared<engine::AnimatorController>();
    for (const char* trigger : {"Hold", "Drop", "Stand_Center", "Stand_Left", "Stand_Right"}) controller->AddTrigger(trigger);
    controller->AddState("Hold", hold);
    controller->AddState("Drop", still("Drop", "drop"));
    controller->AddState("Stand_Center", land("Stand_Center", "stand_center"));
    controller->AddState("Stand_Left", land("Stand_Left", "stand_left"));
    controller->AddState("Stand_Right", land("Stand_Right", "stand_right"));
    for (const char* state : {"Hold", "Drop", "Stand_Center", "Stand_Left", "Stand_Right"})
        controller->AddAnyStateTransition(state).WhenTrigger(state);
    return controller;
}

void BuildAnimalModel(engine::GameObject& root, const std::string& kind) {
    static std::map<std::string, std::shared_ptr<const engine::AnimatorController>> controllers;
    auto& controller = controllers[kind];
    if (!controller) controller = AnimalController(kind);

    engine::GameObject& art = engine::CreateGameObject("Art", &root);
    art.GetTransform().SetLocalScale(glm::vec3(ANIMAL_ART_SCALE));
    art.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    auto& box = art.AddComponent<engine::BoxCollider>();
    box.Center = {0.0f, ANIMAL_BODY_HEIGHT * 0.5f, 0.0f};
    box.Size = {ANIMAL_BODY_WIDTH, ANIMAL_BODY_HEIGHT, ANIMAL_BODY_DEPTH};

    AddSprite(art, "Puff", "effects/landing_puff.svg", engine::SortingLayer::DEFAULT, 1);
    AddSprite(art, "Body", "animals/" + kind + "_hold.svg", engine::SortingLayer::DEFAULT, 0)
        .GetTransform()
        .SetLocalPosition(BodyAt(1.0f));
    art.AddComponent<engine::Animator>().SetController(controller);
}

void BuildStackAnimal(engine::GameObject& root) {
    auto& animal = root.AddComponent<AnimalForStack>();
    engine::GameObject& placeholder = engine::CreateGameObject("Placeholder", &root);
    animal.SetPlaceholder(&placeholder);
    std::vector<engine::ObjectTemplate> models;
    for (const std::string& kind : InGameScene::AnimalKinds())
        if (const engine::ObjectTemplate* model = engine::Resources::Load(InGameScene::ANIMAL_MODEL_CATEGORY + kind))
            models.push_back(*model);
    animal.SetModelTemplates(std::move(models));
    animal.SetAnimalBody(&root.AddComponent<AnimalBody>());
    // An animal template may carry a navigation agent, which a stacked animal must not keep.
    // This one does, so that GameManager's removal of it runs in every game, not only in tests.
    root.AddComponent<engine::NavMeshAgent>();
}

std::shared_ptr<const engine::AnimatorController> CraneController() {
    auto stand = std::make_shared<AnimationClip>("Machine_Stand", 0.25f);
    stand->Sprite({{0.0f, ArtPath("crane/crane_stand.svg")}}, "Body");
    stand->Position({{0.0f, {0.0f, CRANE_PICTURE_LIFT + 0.08f, 0.0f}}, {0.25f, {0.0f, CRANE_PICTURE_LIFT, 0.0f}}}, "Body");
    auto drop = std::make_shared<AnimationClip>("Machine_Drop", 0.3f);
    drop->Sprite({{0.0f, ArtPath("crane/crane_drop.svg")}}, "Body");
    drop->Position({{0.0f, {0.0f, CRANE_PICTURE_LIFT, 0.0f}},
                    {0.1f, {0.0f, CRANE_PICTURE_LIFT + 0.1f, 0.0f}},
                    {0.3f, {0.0f, CRANE_PICTURE_LIFT, 0.0f}}},
                   "Body");

    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddTrigger("Machine_Stand");
    controller->AddTrigger("Machine_Drop");
    controller->AddState("Machine_Stand", stand);
    controller->AddState("Machine_Drop", drop);
    controller->AddAnyStateTransition("Machine_Stand").WhenTrigger("Machine_Stand");
    controller->AddAnyStateTransition("Machine_Drop").WhenTrigger("Machine_Drop");
    return controller;
}

void BuildCrane(engine::GameObject& root) {
    static const auto controller = CraneController();
    auto& machine = root.AddComponent<Machine>();
    engine::GameObject& art = engine::CreateGameObject("Art", &root);
    art.GetTransform().SetLocalScale(glm::vec3(CRANE_ART_SCALE));

    // The cable runs from the trolley up past the top of the screen, whatever the crane's height.
    constexpr float CABLE_PIECE = 0.64f;
    for (int i = 0; i < 24; ++i) {
        auto& piece = AddSprite(art, "Cable", "crane/cable.svg", LAYER_CRANE, 0, {0.5f, 0.0f});
        piece.GetTransform().SetLocalPosition({0.0f, 1.3f + CABLE_PIECE * static_cast<float>(i), 0.0f});
    }
    AddSprite(art, "Body", "crane/crane_stand.svg", LAYER_CRANE, 2)
        .GetTransform()
        .SetLocalPosition({0.0f, CRANE_PICTURE_LIFT, 0.0f});
    art.AddComponent<engine::Animator>().SetController(controller);

    engine::GameObject& anchor = engine::CreateGameObject("AnimalPosition", &art);
    anchor.GetTransform().SetLocalPosition({0.0f, -ANIMAL_BODY_HEIGHT, 0.0f});
    machine.SetAnchor(&anchor);

    engine::GameObject& moveRect = engine::CreateUIObject("CraneMoveRect", &art);
    auto& rect = static_cast<engine::RectTransform&>(moveRect.GetTransform());
    rect.SetSizeDelta({2.4f, CRANE_RISE_ABOVE_TOP});
    machine.SetRectTransformForCraneMove(&rect);
    machine.SetAnimator(art.GetComponent<engine::Animator>());
}

// A layer whose content repeats every `period` units upwards, so that it can wrap without a seam:
// each sprite is placed at y and again at y - period.
struct LayerSprite {
    const char* File;
    float X, Y, Scale, Alpha;
};

void AddCloudDrift(engine::GameObject& object, float x, float y, float phase) {
    auto clip = std::make_shared<AnimationClip>("Drift", 16.0f, engine::ClipWrap::Loop);
    clip->Position({{0.0f, {x - 0.25f * phase, y, 0.0f}},
                    {8.0f, {x + 0.35f - 0.25f * phase, y, 0.0f}},
                    {16.0f, {x - 0.25f * phase, y, 0.0f}}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Drift", clip);
    object.AddComponent<engine::Animator>().SetController(controller);
}

// Thin haze bands drift sideways behind the clouds. Each spans the whole view, so the picture's
// wrap-around falls on the screen's edges, where the picture is clear.
void AddHazeBands(engine::GameObject& layer, float viewWidth) {
    struct Band {
        float Y, Speed, Alpha;
    };
    static const std::array<Band, 3> bands = {{{5.0f, 0.012f, 1.0f}, {19.0f, -0.009f, 0.85f}, {27.5f, 0.015f, 0.9f}}};
    for (const Band& band : bands) {
        for (float copy : {0.0f, -GameBackground::CLOUD_PERIOD}) {
            auto& haze = AddSprite(layer, "Haze", "effects/cloud_haze.svg", LAYER_EFFECTS, -1);
            haze.DrawSize = {viewWidth, viewWidth / 6.0f};
            haze.SpriteColor.A = band.Alpha;
            haze.GetTransform().SetLocalPosition({0.0f, band.Y + copy, 0.0f});
            haze.GetGameObject().AddComponent<Tex_scroll>().scrollSpeed = band.Speed;
        }
    }
}

void BuildCloudLayer(engine::GameObject& layer, float viewWidth) {
    // At height 0 the layer's lower copy shows from y 10 to 24; the clouds and the haze leave out
    // 7 to 16 so that none lies on the meadow in front of the village.
    AddHazeBands(layer, viewWidth);
    static const std::array<LayerSprite, 6> clouds = {{{"effects/cloud_1.svg", -2.2f, 2.0f, 1.0f, 0.9f},
                                                        {"effects/cloud_2.svg", 2.4f, 6.5f, 1.0f, 0.85f},
                                                        {"effects/cloud_3.svg", -0.8f, 16.5f, 1.0f, 0.8f},
                                                        {"effects/cloud_1.svg", 1.9f, 20.5f, 0.8f, 0.85f},
                                                        {"effects/cloud_3.svg", -2.6f, 24.5f, 1.2f, 0.9f},
                                                        {"effects/cloud_2.svg", 0.6f, 28.5f, 0.9f, 0.8f}}};
    int index = 0;
    for (const LayerSprite& cloud : clouds) {
        for (float copy : {0.0f, -GameBackground::CLOUD_PERIOD}) {
            auto& sprite = AddSprite(layer, "Cloud", cloud.File, LAYER_EFFECTS, 0);
            sprite.SpriteColor.A = cloud.Alpha;
            sprite.GetTransform().SetLocalScale(glm::vec3(cloud.Scale));
            AddCloudDrift(sprite.GetGameObject(), cloud.X, cloud.Y + copy, static_cast<float>(index % 3));
        }
        ++index;
    }
}

// A shooting star crosses a short stretch of sky, fading in and out, then rests unseen.
void AddStarFlight(engine::GameObject& object, float x, float y, float delay) {
    const float length = 4.2f;
    auto clip = std::make_shared<AnimationClip>("Fly", length, engine::ClipWrap::Loop);
    const glm::vec3 from{x, y, 0.0f};
    const glm::vec3 to{x - 2.6f, y - 0.9f, 0.0f};
    clip->Position({{0.0f, from}, {delay, from}, {delay + 0.9f, to}, {length, to}});
    clip->Alpha({{0.0f, 0.0f}, {delay, 0.0f}, {delay + 0.2f, 1.0f}, {delay + 0.7f, 1.0f}, {delay + 0.9f, 0.0f}, {length, 0.0f}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Fly", clip);
    object.AddComponent<engine::Animator>().SetController(controller);
}

// Faint stars that twinkle between the shooting stars: soft glows whose strength glides from one
// random level to the next, slowly, so the sky breathes rather than blinks.
void AddTwinkles(engine::GameObject& layer) {
    struct Twinkle {
        float X, Y, Range;
    };
    static const std::array<Twinkle, 7> twinkles = {{{-2.4f, 1.5f, 0.22f},
                                                     {1.2f, 4.2f, 0.18f},
                                                     {2.9f, 7.0f, 0.25f},
                                                     {-1.1f, 10.5f, 0.2f},
                                                     {0.4f, 13.8f, 0.24f},
                                                     {-2.8f, 16.2f, 0.18f},
                                                     {2.2f, 18.6f, 0.22f}}};
    for (const Twinkle& twinkle : twinkles) {
        for (float copy : {0.0f, -GameBackground::SHOOTING_STAR_PERIOD}) {
            engine::GameObject& object = engine::CreateGameObject("Twinkle", &layer);
            object.GetTransform().SetLocalPosition({twinkle.X, twinkle.Y + copy, 0.0f});
            auto& light = object.AddComponent<engine::Light>();
            light.LightColor = engine::Color::FromBytes(0xFF, 0xF6, 0xD8);
            light.Range = twinkle.Range;
            light.SortingLayerName = LAYER_EFFECTS;
            auto& flicker = object.AddComponent<FlickerLight>();
            flicker.MinLightIntensity = 0.5f;
            flicker.MaxLightIntensity = 1.6f;
            flicker.AccelerateTime = 0.9f;
        }
    }
}

void BuildShootingStarLayer(engine::GameObject& layer) {
    AddTwinkles(layer);
    static const std::array<LayerSprite, 4> stars = {{{"effects/shooting_star.svg", 2.0f, 3.0f, 0.8f, 0.0f},
                                                       {"effects/shooting_star.svg", -0.5f, 8.0f, 0.6f, 1.4f},
                                                       {"effects/shooting_star.svg", 3.0f, 13.0f, 0.7f, 2.6f},
                                                       {"effects/shooting_star.svg", 0.8f, 17.5f, 0.6f, 0.7f}}};
    for (const LayerSprite& star : stars) {
        for (float copy : {0.0f, -GameBackground::SHOOTING_STAR_PERIOD}) {
            auto& sprite = AddSprite(layer, "ShootingStar", star.File, LAYER_EFFECTS, 1);
            sprite.GetTransform().SetLocalScale(glm::vec3(star.Scale));
            AddStarFlight(sprite.GetGameObject(), star.X, star.Y + copy, star.Alpha);
        }
    }
}

const std::array<const char*, 11> BACKGROUND_FILES = {
    "backgrounds/bg_00_meadow.svg",       "backgrounds/bg_01_hills.svg",    "backgrounds/bg_02_town_roofs.svg",
    "backgrounds/bg_03_low_clouds.svg",   "backgrounds/bg_04_high_clouds.svg", "backgrounds/bg_05_sunset.svg",
    "backgrounds/bg_06_stratosphere.svg", "backgrounds/bg_07_aurora.svg",   "backgrounds/bg_08_near_space.svg",
    "backgrounds/bg_09_stars.svg",        "backgrounds/bg_10_deep_space.svg"};

} // namespace

const std::vector<std::string>& InGameScene::AnimalKinds() {
    static const std::vector<std::string> kinds = {"bear", "panda", "pig", "cat", "dog", "rabbit", "penguin", "frog"};
    return kinds;
}

std::vector<BackgroundData> InGameScene::BackgroundRecords() {
    std::vector<BackgroundData> records;
    for (size_t id = 0; id < BACKGROUND_FILES.size(); ++id)
        // Each picture stands on its slot's bottom edge, like the slot's own rectangle.
        records.push_back({static_cast<int>(id),
                           engine::Sprite::Load(ArtPath(BACKGROUND_FILES[id]), PIXELS_PER_UNIT, {0.5f, 0.0f}), -1});
    return records;
}

void InGameScene::RegisterTemplates() {
    engine::SortingLayer::Define({LAYER_BACKGROUND, LAYER_EFFECTS, engine::SortingLayer::DEFAULT, LAYER_CRANE});
    for (const std::string& kind : AnimalKinds())
        engine::Resources::RegisterTemplate(ANIMAL_MODEL_CATEGORY + kind,
                                            [kind](engine::GameObject& root) { BuildAnimalModel(root, kind); });
    engine::Resources::RegisterTemplate(ANIMAL_TEMPLATE, BuildStackAnimal);
    engine::Resources::RegisterTemplate(CRANE_TEMPLATE, BuildCrane);
}

void InGameScene::Build(engine::Scene& scene) {
    RegisterTemplates();
    const float halfHeight = VIEW_HALF_HEIGHT;
    const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    // The scenery covers the whole view even on screens wider than the 9:16 column.
    const float viewWidth = std::max(2.0f * halfHeight * 0.5625f, 2.0f * halfHeight * aspect);

    engine::GameObject& cameraObject = scene.CreateGameObject("GameCamera");
    cameraObject.Tag = engine::Camera::MAIN_CAMERA_TAG;
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.OrthographicSize = halfHeight;

    // The background strip: three slots of one screen each, stacked upwards from the strip's
    // origin; the game manager moves the strip and recycles the slots as the view rises.
    engine::GameObject& bgHolder = scene.CreateGameObject("GameBg");
    auto& gameBg = bgHolder.AddComponent<GameBg>();
    engine::GameObject& strip = engine::CreateGameObject("GameBackground", &bgHolder);
    strip.GetTransform().SetPosition({0.0f, -halfHeight, 500.0f});
    auto& background = strip.AddComponent<GameBackground>();
    std::array<engine::GameObject*, 3> slots{};
    const auto records = BackgroundRecords();
    const float slotHeight = 2.0f * halfHeight;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& slot = engine::CreateUIObject("Slot" + std::to_string(i), &strip);
        auto& rect = static_cast<engine::RectTransform&>(slot.GetTransform());
        rect.SetPivot({0.5f, 0.0f});
        rect.SetSizeDelta({viewWidth, slotHeight});
        rect.SetAnchoredPosition({0.0f, slotHeight * static_cast<float>(i)});
        auto& picture = slot.AddComponent<engine::SpriteRenderer>();
        picture.SetSprite(records[static_cast<size_t>(i)].SpriteBackground);
        picture.DrawSize = {viewWidth, slotHeight};
        picture.SortingLayerName = LAYER_BACKGROUND;
        slots[static_cast<size_t>(i)] = &slot;
    }
    // Every background is rasterised at its drawn size in the first frames of the lobby, so that
    // none costs a frame of its own when the growing tower brings it into view.
    std::vector<engine::SpritePtr> pictures;
    for (const BackgroundData& record : records) pictures.push_back(record.SpriteBackground);
    bgHolder.AddComponent<PictureWarmUp>().SetPictures(std::move(pictures), {viewWidth, slotHeight});
    engine::GameObject& clouds = engine::CreateGameObject("EffectCloud", &bgHolder);
    clouds.GetTransform().SetPosition({0.0f, 2.0f * halfHeight, 400.0f});
    BuildCloudLayer(clouds, viewWidth);
    engine::GameObject& stars = engine::CreateGameObject("EffectShootingStar", &bgHolder);
    stars.GetTransform().SetPosition({0.0f, 2.0f * halfHeight, 400.0f});
    BuildShootingStarLayer(stars);
    stars.SetActive(false);
    background.SetBackgroundSlots(slots);
    background.SetEffectLayers(&clouds, &stars);
    gameBg.SetGameBackground(&background);

    engine::GameObject& areaObject = scene.CreateGameObject("GameArea");
    auto& area = areaObject.AddComponent<GameArea>();

    // The plane of the play column: the crane hangs in it and the animals stand in it.
    engine::GameObject& towerObject = engine::CreateUIObject("TowerArea", nullptr);
    auto& tower = static_cast<engine::RectTransform&>(towerObject.GetTransform());
    tower.SetSizeDelta({viewWidth, 2.0f * halfHeight});
    tower.SetLocalPosition({0.0f, 0.0f, TOWER_PLANE_Z});
    // The crane's rail along the top of the screen, across the play column; the rail lays its
    // pieces out once the game manager has fitted the column. The column is never wider than a
    // 9:16 view, which a whole number of pieces spans.
    engine::GameObject& railObject = engine::CreateGameObject("Rail", &towerObject);
    auto& rail = railObject.AddComponent<CraneRail>();
    const int railPieces = static_cast<int>(std::ceil(2.0f * halfHeight * 0.5625f / CraneRail::PIECE_WIDTH)) + 1;
    std::vector<engine::SpriteRenderer*> pieces;
    for (int i = 0; i < railPieces; ++i) {
        auto& piece = AddSprite(railObject, "Piece", "crane/rail.svg", LAYER_CRANE, -1, {0.0f, 1.0f});
        piece.GetTransform().SetLocalPosition({0.0f, halfHeight, 0.0f});
        piece.GetGameObject().SetActive(false);
        pieces.push_back(&piece);
    }
    rail.SetPieces(pieces);
    auto& leftEnd = AddSprite(railObject, "LeftEnd", "crane/rail_end.svg", LAYER_CRANE, 0, {0.5f, 1.0f});
    auto& rightEnd = AddSprite(railObject, "RightEnd", "crane/rail_end.svg", LAYER_CRANE, 0, {0.5f, 1.0f});
    for (engine::SpriteRenderer* end : {&leftEnd, &rightEnd}) {
        end->GetTransform().SetLocalPosition({0.0f, halfHeight, 0.0f});
        end->GetGameObject().SetActive(false);
    }
    rail.SetEnds(&leftEnd, &rightEnd);

    // The lobby, in-game and game-over panels over the play view.
    const InterfaceScene::GamePanels panels = InterfaceScene::BuildGamePanels(scene);
    // The game tests a press against the button area's rectangle centred on its pivot, so the
    // pivot goes to the area's centre; the area itself stays where the panel put it.
    if (engine::RectTransform* ignore = panels.IgnoreTouchArea) {
        const glm::vec2 pivot = ignore->Pivot();
        ignore->SetAnchoredPosition(ignore->AnchoredPosition() + (glm::vec2(0.5f) - pivot) * ignore->SizeDelta());
        ignore->SetPivot({0.5f, 0.5f});
    }

    engine::GameObject& managerObject = scene.CreateGameObject("GameManager");
    auto& manager = managerObject.AddComponent<GameManager>();
    GameManager::SceneRefs refs;
    if (const engine::ObjectTemplate* animal = engine::Resources::Load(ANIMAL_TEMPLATE)) refs.PrefabForAnimalStack = *animal;
    if (const engine::ObjectTemplate* crane = engine::Resources::Load(CRANE_TEMPLATE)) refs.PrefabMachine = *crane;
    refs.GameArea = &area;
    refs.GameBg = &gameBg;
    refs.GameCamera = &camera;
    refs.TowerArea = &tower;
    refs.RectTransformForIgnoreTouch = panels.IgnoreTouchArea;
    // The framework's root, built before this scene, holds the test panel when it is placed.
    if (PanelTest* testPanel = engine::FindObjectOfType<PanelTest>())
        refs.RectTransformForIgnoreTestPanel = testPanel->GetGameObject().GetComponent<engine::RectTransform>();
    refs.PanelLobbyMain = panels.LobbyMain;
    refs.PanelGameMain = panels.GameMain;
    refs.PanelGameOver = panels.GameOver;
    manager.SetSceneRefs(refs);
}

} // namespace game
