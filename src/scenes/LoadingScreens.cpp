#include "scenes/LoadingScreens.h"

#include <algorithm>
#include <string>

#include "core/Loader.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/CanvasScaler.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/render/Sprite.h"
#include "ui/UiKit.h"
#include "ui/CommonLoadingProgress.h"
#include "ui/GuiInitialLoading.h"
#include "ui/GuiLogo.h"

namespace game {

namespace {

constexpr engine::Color kCream = engine::Color::FromBytes(0xFF, 0xF6, 0xE5);
constexpr engine::Color kMarkTeal = engine::Color::FromBytes(0x24, 0x6A, 0x74);
constexpr engine::Color kSkyTop = engine::Color::FromBytes(0x6C, 0xBB, 0xF0);
constexpr engine::Color kTextDark = engine::Color::FromBytes(0x3A, 0x2A, 0x1E);
constexpr engine::Color kWhite = engine::Color::FromBytes(0xFF, 0xFF, 0xFF);

// The loading card, bottom edge and height at the reference size: its top keeps below the
// lowest of the lobby's buttons.
constexpr float kCardBottom = 6.0f;
constexpr float kCardHeight = 150.0f;
static_assert(kCardBottom + kCardHeight <= UiKit::LOBBY_BUTTONS_BOTTOM);

struct Placement {
    glm::vec2 AnchorMin{0.5f};
    glm::vec2 AnchorMax{0.5f};
    glm::vec2 Pivot{0.5f};
    glm::vec2 Size{100.0f};
    glm::vec2 Position{0.0f};
};

// Fills its parent's rectangle.
constexpr Placement kStretch{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}};

engine::GameObject& Element(const std::string& name, engine::GameObject& parent, const Placement& p) {
    engine::GameObject& object = engine::CreateUIObject(name, &parent);
    auto& rect = engine::EnsureRectTransform(object);
    rect.SetAnchorMin(p.AnchorMin);
    rect.SetAnchorMax(p.AnchorMax);
    rect.SetPivot(p.Pivot);
    rect.SetSizeDelta(p.Size);
    rect.SetAnchoredPosition(p.Position);
    return object;
}

engine::Image& Picture(const std::string& name, engine::GameObject& parent, const Placement& p,
                       const std::string& art, engine::Color tint = kWhite) {
    engine::Image& image = Element(name, parent, p).AddComponent<engine::Image>();
    if (!art.empty()) image.SetSprite(engine::Sprite::Load(art));
    image.GraphicColor = tint;
    image.RaycastTarget = false;
    return image;
}

// White lettering with a dark outline, to read on every sky.
engine::Text& Label(const std::string& name, engine::GameObject& parent, const Placement& p, int size,
                    engine::FontStyle style, engine::TextAnchor alignment) {
    engine::Text& text = Element(name, parent, p).AddComponent<engine::Text>();
    text.FontSize = size;
    text.Style = style;
    text.Alignment = alignment;
    text.GraphicColor = kWhite;
    text.OutlineWidth = 3.0f;
    text.OutlineColor = kTextDark;
    text.RaycastTarget = false;
    return text;
}

engine::GameObject& ScreenCanvas(const std::string& name, engine::GameObject* parent, int order) {
    engine::GameObject& object = engine::CreateUIObject(name, parent);
    engine::Canvas& canvas = object.AddComponent<engine::Canvas>();
    canvas.SortingOrder = order;
    object.AddComponent<engine::CanvasScaler>();
    return object;
}

} // namespace

void LoadingScreens::BuildLogo(engine::Scene& scene, float logoSeconds) {
    auto& logo = scene.CreateGameObject("Logo");
    logo.AddComponent<Loader>();
    auto& guiLogo = logo.AddComponent<GuiLogo>();
    guiLogo.TorvalineLogoTimeSeconds = logoSeconds;

    engine::GameObject& canvas = ScreenCanvas("LogoCanvas", nullptr, 0);
    Picture("Background", canvas, kStretch, "", kCream);
    engine::GameObject& mark = Element("Mark", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {440, 460}, {0, 30}});
    auto& group = mark.AddComponent<engine::CanvasGroup>();
    group.Alpha = 0.0f;
    engine::Image& picture =
        Picture("ImageLogo", mark, {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {320, 320}, {0, 0}}, "art/logo/torvaline_mark.svg");
    picture.PreserveAspect = true;
    guiLogo.SetImageLogo(&picture);
    engine::Text& name = Label("MakerName", mark, {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {440, 110}, {0, 0}}, 64,
                               engine::FontStyle::Bold, engine::TextAnchor::MiddleCenter);
    name.SetText("Torvaline");
    name.GraphicColor = kMarkTeal;
    name.OutlineWidth = 0.0f;

    // The mark comes up softly and goes as the loading card comes in. The card shows a few
    // frames after the logo's time is up (a frame's wait, then the scene's load), so at the
    // start-up's frame rate the fade ends as the card shows; and it ends on a trace of the mark
    // rather than on nothing, so that however slow those frames are, no frame of plain cream
    // comes between the mark and the card.
    engine::Tween::Fade(group, 1.0f, LOGO_FADE_IN_SECONDS).SetEase(engine::Ease::OutQuad);
    const float untilCard = static_cast<float>(engine::SceneManager::LoadFrames() + 2) / LOGO_FRAME_RATE;
    const float fadeOutAt = std::max(LOGO_FADE_IN_SECONDS, logoSeconds + untilCard - LOGO_FADE_OUT_SECONDS);
    engine::Tween::Fade(group, LOGO_TRACE_ALPHA, LOGO_FADE_OUT_SECONDS).SetDelay(fadeOutAt).SetEase(engine::Ease::InQuad);
}

CommonLoadingProgress& LoadingScreens::BuildLoadingPanel(engine::GameObject& framework) {
    engine::GameObject& canvas = ScreenCanvas("LoadingCanvas", &framework, LOADING_CANVAS_ORDER);
    auto& loading = canvas.AddComponent<GuiInitialLoading>();

    engine::GameObject& panel = Element("Panel", canvas, kStretch);
    loading.SetPanel(&panel);
    loading.SetCanvasGroupPanel(&panel.AddComponent<engine::CanvasGroup>());

    // The sky colour fills what a tall screen shows above the strip; the strip sits on the
    // bottom edge. The sky also takes every tap while the panel covers the game.
    Picture("Sky", panel, kStretch, "", kSkyTop).RaycastTarget = true;
    Picture("Meadow", panel, {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0, 1280}, {0, 0}},
            "art/backgrounds/bg_00_meadow.svg");
    // Exactly where the lobby shows it, so that the fade into the lobby shows one title.
    Picture("Title", panel, {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, UiKit::TITLE_SIZE, UiKit::TITLE_POSITION},
            "art/logo/title_critter_crane.svg");

    // A little tower of friends standing on the card; the top one sways while the game loads.
    constexpr float kAnimalBody = 120.0f;  // the body's height inside its 170 x 160 picture
    constexpr float kBelowBody = 6.0f;     // picture rows under the body
    constexpr float kCardTop = kCardBottom + kCardHeight - 8.0f;
    const char* friends[] = {"art/animals/bear_stand_center.svg", "art/animals/panda_stand_center.svg",
                             "art/animals/cat_hold.svg"};
    const float offsets[] = {0.0f, -14.0f, 10.0f};
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 at{offsets[i], kCardTop - kBelowBody + static_cast<float>(i) * kAnimalBody};
        engine::Image& animal = Picture("Friend" + std::to_string(i), panel,
                                        {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {170, 160}, at}, friends[i]);
        if (i == 2) {
            auto sway = std::make_shared<engine::AnimationClip>("Sway", 1.6f, engine::ClipWrap::Loop);
            sway->Position({{0.0f, {at, 0}}, {0.8f, {at.x, at.y + 10.0f, 0}}, {1.6f, {at, 0}}});
            sway->Rotation({{0.0f, {0, 0, -3}}, {0.8f, {0, 0, 3}}, {1.6f, {0, 0, -3}}});
            auto controller = std::make_shared<engine::AnimatorController>();
            controller->AddState("Sway", sway);
            animal.GetGameObject().AddComponent<engine::Animator>().SetController(controller);
        }
    }

    // The bar's block on a cream card, so that it reads over any part of the meadow. It stays
    // below the lobby's buttons, which show through while the card fades out over them.
    engine::Image& card = Picture("LoadingProgress", panel,
                                  {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {640, kCardHeight}, {0, kCardBottom}},
                                  "art/ui/loading_card.svg");
    engine::GameObject& progress = card.GetGameObject();
    auto& bar = progress.AddComponent<CommonLoadingProgress>();
    engine::GameObject& barRoot = Element("Bar", progress, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {480, 44}, {0, -10}});
    Picture("Track", barRoot, kStretch, "art/ui/loading_bar_track.svg");
    engine::Image& fill = Picture("Fill", barRoot, kStretch, "art/ui/loading_bar_fill.svg");
    fill.Type = engine::Image::ImageType::Filled;
    fill.Method = engine::Image::FillMethod::Horizontal;
    fill.SetFillAmount(0.0f);
    engine::Text& percentage = Label("Percentage", progress, {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {480, 52}, {0, -8}},
                                     40, engine::FontStyle::Bold, engine::TextAnchor::MiddleCenter);
    percentage.GraphicColor = kTextDark;
    percentage.OutlineWidth = 0.0f;
    percentage.SetText("0%");
    engine::Text& message = Label("Message", progress, {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {600, 30}, {0, 14}}, 26,
                                  engine::FontStyle::Regular, engine::TextAnchor::MiddleCenter);
    message.GraphicColor = kTextDark;
    message.OutlineWidth = 0.0f;
    bar.SetImageLoadingFill(&fill);
    bar.SetTextLoadingPercentage(&percentage);
    bar.SetTextLoadingMessage(&message);
    bar.SetBarRoot(&barRoot);
    return bar;
}

} // namespace game
