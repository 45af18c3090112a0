/*
 * Builds the game's interface in code: the windows as registered templates, the overlay with
 * dialogue, toast and network indicator, and the lobby, play and game-over panels. Small helpers
 * make canvases, the safe area, the shared window frame and dark body text; a builder adds its
 * component to the object, creates the children and hands pointers to them to that component
 * through setters. BuildFramework loads the interface's terms, registers the templates and only
 * then loads the window prefabs, because loading goes by the registered names. BuildGamePanels
 * works on a scene instead and returns pointers to the panels it made there.
 */
#include "scenes/framework/InterfaceScene.h"

#include <memory>
#include <type_traits>
#include <string>
#include <vector>

#include "core/AppConst.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/gui/Button.h"
#include "engine/i18n/Localization.h"
#include "engine/system/Application.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasScaler.h"
#include "engine/gui/ContentSizeFitter.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectMask.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/ShowWhenReady.h"
#include "engine/gui/Text.h"
#include "engine/gui/VerticalLayoutGroup.h"
#include "engine/object/GameObject.h"
#include "engine/object/Resources.h"
#include "engine/object/Scene.h"
#include "ui/UiKit.h"
#include "ui/CommonWindowManager.h"
#include "ui/GuiCommonIndicator.h"
#include "ui/GuiCommonToast.h"
#include "ui/GuiManager.h"
#include "ui/GuiModalDialogue.h"
#include "ui/PanelGameMain.h"
#include "ui/PanelGameOver.h"
#include "ui/PanelLobbyMain.h"
#include "ui/SafeArea.h"
#include "ui/ScreenTouchEffect.h"
#include "ui/WindowHeart.h"
#include "ui/WindowMoreGames.h"
#include "ui/WindowNewRecord.h"
#include "ui/WindowPause.h"
#include "ui/WindowPopIn.h"
#include "ui/WindowPopupCommon.h"
#include "ui/WindowResult.h"
#include "ui/WindowTutorial.h"

namespace game {

namespace {

using engine::GameObject;
using engine::TextAnchor;
using glm::vec2;
using Kind = UiKit::ButtonKind;

using namespace anchors;

// The usual panel width; the more-games window alone passes a wider one, 640.
constexpr float PANEL_WIDTH = 600.0f;
// Buttons at the bottom of a panel: secondary on the left, primary on the right.
constexpr float PAIR_X = 140.0f;
// With centres at 140 either side of the middle, the pair covers -272 to -8 and 8 to 272. That
// leaves a gap of 16 between the buttons and 28 to each edge of a 600 wide panel, so a wider
// button needs a larger PAIR_X as well.
const vec2 PAIR_BUTTON{264.0f, 104.0f};
// Captions of the paired buttons: long ones ("Watch & Play", "영상 보고 시작") fit on one line.
constexpr int PAIR_CAPTION = 36;

// A root canvas over the screen, scaled so that the whole 720 x 1280 column is on screen.
engine::Canvas& ScreenCanvas(GameObject& object, int sortingOrder) {
    // The reference size is left at the scaler's default. Expand scales by the smaller of the two
    // ratios, so the canvas gains room in one direction and loses none: a 1080 x 2400 screen gives
    // min(1.5, 1.875) = 1.5 and a canvas of 720 x 1600.
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.SortingOrder = sortingOrder;
    auto& scaler = object.AddComponent<engine::CanvasScaler>();
    scaler.UiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.MatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    return canvas;
}

// The safe area of the screen, inside which every screen lays out its content.
GameObject& SafeContent(GameObject& parent) {
    // Callers must put their content under the returned area; a child added straight to the canvas
    // would ignore the safe area.
    GameObject& area = UiKit::Stretch("SafeArea", &parent);
    area.AddComponent<SafeArea>();
    return area;
}

// The frame every window shares: the dimmed background (tinted by the window), a cream panel
// that pops in, its title band and the back button at its top right. The window shows once its
// pictures are made, so opening it never stalls a frame. Returns the panel.
GameObject& WindowFrame(GameObject& root, CommonWindow& window, vec2 panelSize, const std::string& titleTerm,
                        bool withBackButton = true) {
    engine::EnsureRectTransform(root);
    auto& rootRect = engine::EnsureRectTransform(root);
    // The root is stretched over whatever parent it is placed under, so that the dimmed background
    // covers the whole canvas rather than the panel's surroundings only.
    rootRect.SetAnchorMin(vec2(0.0f));
    rootRect.SetAnchorMax(vec2(1.0f));
    rootRect.SetSizeDelta(vec2(0.0f));
    rootRect.SetAnchoredPosition(vec2(0.0f));
    root.AddComponent<engine::ShowWhenReady>();

    // Created before the panel, so that it is the earlier sibling and lies behind it.
    GameObject& dim = UiKit::Stretch("Dim", &root);
    // White is only the starting colour; the window receives the image and sets the tint.
    window.SetImageBackground(&UiKit::Solid(dim, UiKit::WHITE));

    GameObject& panel = UiKit::At("Panel", &root, CENTER, vec2(0.0f), panelSize);
    UiKit::PanelShape(panel, panelSize);
    // The pop-in sits on the panel and not on the root, so the dimmed background does not scale
    // along with it.
    panel.AddComponent<WindowPopIn>();

    // The names "TitleBand" and "Title" are looked up by path in BuildPopup and BuildGameEnd,
    // which use the result at once. Renaming either object here means changing those lookups too.
    GameObject& band = UiKit::At("TitleBand", &panel, TOP, vec2(0.0f, -62.0f), vec2(520.0f, 96.0f));
    UiKit::Picture(band, "art/ui/panel_title_band.svg");
    // Stretched over the band and 40 narrower, so the title has 480 of the band's 520 units and
    // stays off its ends. A band that is resized later takes the title along.
    GameObject& title = UiKit::Element("Title", &band, vec2(0.0f), vec2(1.0f), CENTER, vec2(0.0f, 4.0f),
                                       vec2(-40.0f, 0.0f));
    UiKit::TermLabel(title, titleTerm, UiKit::SIZE_TITLE, true, UiKit::WHITE, TextAnchor::MiddleCenter, 3.0f);

    // When this is false the window gets no back button from the frame and has to offer its own
    // ways out, as the popup does with its two buttons.
    if (withBackButton) {
        auto& back = UiKit::IconButton("Back", panel, TOP_RIGHT, vec2(-18.0f, -18.0f), 88.0f, "icon_button_close.svg");
        window.SetButtonBack(&back);
    }
    return panel;
}

// A dark text on a panel; a fixed term, or none for a text the window's code writes.
engine::Text& BodyText(GameObject& parent, const std::string& name, vec2 position, vec2 size, const std::string& term,
                       int fontSize = UiKit::SIZE_BODY, bool bold = false) {
    // Positions count from the middle of the panel's top edge to the middle of the text box, so y
    // is negative. A box 200 high at -250 covers -150 to -350.
    GameObject& object = UiKit::At(name, &parent, TOP, position, size);
    engine::Text& text = UiKit::Label(object, "", fontSize, bold, UiKit::TEXT_DARK, TextAnchor::MiddleCenter);
    // Without a term the label stays empty and is not tied to the localization, so nothing here
    // competes with the text the window writes.
    if (!term.empty()) UiKit::Localize(text, term);
    return text;
}

// The window component is added before the frame is built, because WindowFrame hands it the
// background and the back button. The other window builders follow the same order.
void BuildPopup(GameObject& root) {
    auto& popup = root.AddComponent<WindowPopupCommon>();
    GameObject& panel = WindowFrame(root, popup, vec2(PANEL_WIDTH, 500.0f), "Common/title_notice", false);
    // The popup gets the frame's own title label, so it can replace the notice title that the term
    // supplies.
    popup.SetTextTitle(panel.FindChild("TitleBand/Title")->GetComponent<engine::Text>());
    auto& message = BodyText(panel, "Message", vec2(0.0f, -250.0f), vec2(520.0f, 200.0f), "");
    popup.SetTextMessage(&message);
    auto& fitter = message.GetGameObject().AddComponent<engine::ContentSizeFitter>();
    // Unconstrained leaves the message at its fixed 520 x 200 box. The popup holds the fitter and
    // can choose another mode.
    fitter.VerticalFit = engine::ContentSizeFitter::FitMode::Unconstrained;
    popup.SetContentSizeFitter(&fitter);
    auto& no = UiKit::TextButton("No", panel, BOTTOM, vec2(-PAIR_X, 80.0f), PAIR_BUTTON, Kind::Secondary,
                                 "Common/no", PAIR_CAPTION);
    auto& yes = UiKit::TextButton("Yes", panel, BOTTOM, vec2(PAIR_X, 80.0f), PAIR_BUTTON, Kind::Primary,
                                  "Common/yes", PAIR_CAPTION);
    popup.SetButtonNo(&no);
    popup.SetButtonYes(&yes);
    // The captions are passed besides the buttons, so that the popup can reword them; the terms
    // given above are the starting texts.
    popup.SetTextButtonNoTitle(UiKit::Caption(no));
    popup.SetTextButtonYesTitle(UiKit::Caption(yes));
}

// The texts run down the panel without touching: the message covers 280 to 400 below the top, the
// line under it 420 to 460 and the time 465 to 535. The buttons begin at 720 - 80 - 52 = 588,
// which leaves 53 units for a longer message before the rest must move.
void BuildHeart(GameObject& root) {
    auto& window = root.AddComponent<WindowHeart>();
    GameObject& panel = WindowFrame(root, window, vec2(PANEL_WIDTH, 720.0f), "Window/heart_title");
    UiKit::Picture(UiKit::At("Heart", &panel, TOP, vec2(0.0f, -200.0f), vec2(144.0f, 128.0f)),
                   "art/ui/heart_empty.svg");
    BodyText(panel, "Message", vec2(0.0f, -340.0f), vec2(520.0f, 120.0f), "Window/heart_message");
    BodyText(panel, "Next", vec2(0.0f, -440.0f), vec2(520.0f, 40.0f), "Window/heart_next",
             UiKit::SIZE_SMALL);
    // No term here, since the window's code writes the remaining time into this label.
    window.SetTextTime(&BodyText(panel, "Time", vec2(0.0f, -500.0f), vec2(520.0f, 70.0f), "", UiKit::SIZE_TITLE, true));
    window.SetButtonWait(&UiKit::TextButton("Wait", panel, BOTTOM, vec2(-PAIR_X, 80.0f), PAIR_BUTTON, Kind::Secondary,
                                            "Button/wait", PAIR_CAPTION));
    // This caption is set at 32 instead of PAIR_CAPTION, a little smaller than that of its
    // neighbour.
    window.SetButtonStart(&UiKit::TextButton("WatchAd", panel, BOTTOM, vec2(PAIR_X, 80.0f), PAIR_BUTTON,
                                             Kind::Primary, "Button/watch_ad", 32));
}

// A list of banners that scrolls inside the frame. The view clips and takes the drags, the content
// holds the banners and grows with them, and the window receives the banners in slot order.
void BuildMoreGames(GameObject& root) {
    auto& window = root.AddComponent<WindowMoreGames>();
    GameObject& panel = WindowFrame(root, window, vec2(640.0f, 1000.0f), "Window/more_games_title");
    // The banners scroll in a clipped list below the title band.
    GameObject& view = UiKit::Element("Scroll", &panel, vec2(0.0f), vec2(1.0f), CENTER, vec2(0.0f, -60.0f),
                                      vec2(-60.0f, -180.0f));
    // In the 640 x 1000 panel the view is 580 x 820 and its centre lies 60 below the panel's. It
    // therefore starts 150 under the top edge, clear of the title band, and ends 30 above the
    // bottom; the mask cuts off banners that leave this area.
    view.AddComponent<engine::RectMask>();
    // An unseen surface over the whole list, so that a drag or the wheel that starts between
    // two banners still moves it.
    UiKit::Solid(view, engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    // Anchored and pivoted at the top, so the list starts at the first banner and added height
    // goes downwards.
    GameObject& content = UiKit::Element("Content", &view, vec2(0.0f, 1.0f), vec2(1.0f, 1.0f), vec2(0.5f, 1.0f),
                                         vec2(0.0f), vec2(0.0f, 0.0f));
    auto& layout = content.AddComponent<engine::VerticalLayoutGroup>();
    layout.Spacing = 20.0f;
    layout.Padding = {10.0f, 10.0f, 10.0f, 10.0f};
    layout.ChildAlignment = TextAnchor::UpperCenter;
    // The layout only places the banners. With control of width and height off, they keep the 540
    // x 180 given below instead of being resized to the list.
    layout.ChildControlWidth = false;
    layout.ChildControlHeight = false;
    layout.ChildForceExpandWidth = false;
    // The height follows from the banners: n of them need 180n, plus 20(n - 1) between them and 20
    // of padding, which is 200n. Five would come to 1000 and scroll in the 820 high view, four to
    // 800 and fit.
    content.AddComponent<engine::ContentSizeFitter>().VerticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.SetContent(&engine::EnsureRectTransform(content));
    scroll.SetViewport(&engine::EnsureRectTransform(view));
    // Clamped stops the list at its ends instead of letting it be pulled past them.
    scroll.Movement = engine::ScrollRect::MovementType::Clamped;

    std::vector<GameObject*> slots;
    // The index counts from 0, but object names, pictures and terms count from 1: slot 0 is
    // "Banner1" with more_games_1.svg and the term game_1. Raising SLOT_COUNT therefore calls for
    // one more picture and one more term.
    for (size_t i = 0; i < WindowMoreGames::SLOT_COUNT; ++i) {
        // The position is zero because the layout group sets it.
        GameObject& banner = UiKit::At("Banner" + std::to_string(i + 1), &content, TOP, vec2(0.0f),
                                       vec2(540.0f, 180.0f));
        UiKit::Picture(banner, "art/ui/banners/more_games_" + std::to_string(i + 1) + ".svg");
        // The game's name goes on the light plate the banner leaves for it.
        GameObject& name = UiKit::Element("Name", &banner, vec2(0.556f, 0.244f), vec2(0.959f, 0.8f), CENTER,
                                          vec2(0.0f), vec2(-16.0f, -8.0f));
        // The anchors are fractions of the 540 x 180 banner. The plate is about 218 x 100, and the
        // margins of 16 and 8 leave the name roughly 202 x 92.
        UiKit::TermLabel(name, "MoreGames/game_" + std::to_string(i + 1), 30, true, UiKit::TEXT_DARK,
                         TextAnchor::MiddleCenter);
        banner.AddComponent<engine::Button>().PressedScale = 0.97f;
        slots.push_back(&banner);
    }
    // The order of this list ties an index in the window to a banner's number, so the slots must
    // be added in ascending order.
    window.SetGameObjectButtons(slots);
}

// The new-record and result windows share one layout: the height large, the animals stacked
// below it, and OK.
template <typename Window>
void BuildGameEnd(GameObject& root, const std::string& titleTerm, bool isNewRecord) {
    // Window decides which setter takes the height, while isNewRecord decides the look. The two
    // are separate arguments, so a caller must pass a matching pair, as RegisterTemplates does.
    auto& window = root.AddComponent<Window>();
    GameObject& panel = WindowFrame(root, window, vec2(PANEL_WIDTH, 640.0f), titleTerm);
    if (isNewRecord) {
        // The ribbon goes behind the title band's text: it is the band of this window.
        auto* band = panel.FindChild("TitleBand")->GetComponent<engine::Image>();
        band->SetSprite(engine::Sprite::Load("art/ui/badge_new_record.svg"));
        // The ribbon is narrower and taller than the 520 x 96 band it replaces. The title is
        // stretched over the band, so its box becomes 400 x 140 without being touched here.
        engine::EnsureRectTransform(band->GetGameObject()).SetSizeDelta(vec2(440.0f, 140.0f));
    }
    UiKit::TermLabel(UiKit::At("Best", &panel, TOP, vec2(0.0f, -170.0f), vec2(520.0f, 40.0f)),
                 isNewRecord ? "Common/best" : "Common/height", UiKit::SIZE_SMALL, true, UiKit::BROWN,
                 TextAnchor::MiddleCenter);
    // Height and friends are created without a term, because both depend on the finished game and
    // the window fills them in.
    auto& height = BodyText(panel, "Height", vec2(0.0f, -260.0f), vec2(520.0f, 120.0f), "", UiKit::SIZE_PLAY_HEIGHT, true);
    auto& friends = BodyText(panel, "Friends", vec2(0.0f, -380.0f), vec2(520.0f, 80.0f), "");
    auto& ok = UiKit::TextButton("Ok", panel, BOTTOM, vec2(0.0f, 80.0f), vec2(300.0f, 110.0f), Kind::Primary,
                                 "Common/ok");
    window.SetButtonOk(&ok);
    window.SetTextFriends(&friends);
    // The two window types name this setter differently. A plain if would compile both branches
    // for each type and fail on the missing method; if constexpr drops the branch that does not
    // apply. A further window type would take the second branch and need SetTextRecord.
    if constexpr (std::is_same_v<Window, WindowNewRecord>)
        window.SetTextNewRecord(&height);
    else
        window.SetTextRecord(&height);
}

// Besides the two buttons below, this window keeps the frame's back button, so it has three
// controls that can be pressed.
void BuildPause(GameObject& root) {
    auto& window = root.AddComponent<WindowPause>();
    GameObject& panel = WindowFrame(root, window, vec2(PANEL_WIDTH, 480.0f), "Window/pause_title");
    UiKit::Picture(UiKit::At("Icon", &panel, TOP, vec2(0.0f, -210.0f), vec2(128.0f)), "art/ui/icon_button_pause.svg");
    window.SetButtonGiveUp(&UiKit::TextButton("GiveUp", panel, BOTTOM, vec2(-PAIR_X, 80.0f), PAIR_BUTTON, Kind::Danger,
                                              "Button/give_up", PAIR_CAPTION));
    window.SetButtonContinue(&UiKit::TextButton("Continue", panel, BOTTOM, vec2(PAIR_X, 80.0f), PAIR_BUTTON,
                                                Kind::Primary, "Button/continue", PAIR_CAPTION));
}

// The picture covers 140 to 440 below the panel's top and the message 465 to 595. The button
// begins at 800 - 80 - 55 = 665, so a message taller than its box has 70 units before it meets the
// button.
void BuildTutorial(GameObject& root) {
    auto& window = root.AddComponent<WindowTutorial>();
    GameObject& panel = WindowFrame(root, window, vec2(PANEL_WIDTH, 800.0f), "Window/tutorial_title");
    UiKit::Picture(UiKit::At("Picture", &panel, TOP, vec2(0.0f, -290.0f), vec2(400.0f, 300.0f)),
                   "art/ui/tutorial_tap.svg");
    BodyText(panel, "Message", vec2(0.0f, -530.0f), vec2(530.0f, 130.0f), "Window/tutorial_message");
    window.SetButtonOk(&UiKit::TextButton("Ok", panel, BOTTOM, vec2(0.0f, 80.0f), vec2(300.0f, 110.0f), Kind::Primary,
                                          "Common/ok"));
}

// The controller is built on the first call and the same one is returned from then on. It is
// handed out as const because its users share it; a change for one toast would show in the others.
std::shared_ptr<const engine::AnimatorController> ToastController() {
    static const auto controller = [] {
        auto clip = std::make_shared<engine::AnimationClip>("Toast", 2.4f);
        // Times are in seconds: 0.2 to fade in and grow from 0.9 to full size, fully visible until
        // 2.1, then 0.3 to fade out. The last key must stay at the clip's length of 2.4, or the
        // end of the fade would be cut or held.
        clip->Alpha({{0.0f, 0.0f}, {0.2f, 1.0f}, {2.1f, 1.0f}, {2.4f, 0.0f}})
            .Scale({{0.0f, glm::vec3(0.9f)}, {0.2f, glm::vec3(1.0f)}});
        // The resting state keeps alpha at 0. The toast's clip also starts and ends there, so the
        // change between the two does not jump.
        auto hidden = std::make_shared<engine::AnimationClip>("Hidden", 0.1f);
        hidden->Alpha({{0.0f, 0.0f}});
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddTrigger(GuiCommonToast::TOAST_TRIGGER);
        c->AddState("Hidden", hidden);
        c->AddState("Toast", clip);
        // The trigger works from any state, so no separate transition out of "Hidden" is needed.
        // No transition leads back either: the toast remains unseen after its run because the
        // clip's last key is alpha 0.
        c->AddAnyStateTransition("Toast").WhenTrigger(GuiCommonToast::TOAST_TRIGGER);
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

// One clockwise turn a second. The loop has no visible seam, because -360 degrees is the same
// attitude as 0. The controller is made once and shared, as for the toast.
std::shared_ptr<const engine::AnimatorController> SpinController() {
    static const auto controller = [] {
        auto clip = std::make_shared<engine::AnimationClip>("Spin", 1.0f, engine::ClipWrap::Loop);
        clip->Rotation({{0.0f, {0.0f, 0.0f, 0.0f}}, {1.0f, {0.0f, 0.0f, -360.0f}}});
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("Spin", clip);
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> GameOverController() {
    static const auto controller = [] {
        auto clip = std::make_shared<engine::AnimationClip>("Show", 0.5f);
        // The punch overshoots: from 0.3 up to 1.12 at 0.25 s, then back to 1 at 0.4 s. Alpha is
        // full by 0.15 s, so the overshoot is seen at full strength, and the last 0.1 s holds the
        // final size.
        clip->Scale({{0.0f, glm::vec3(0.3f)}, {0.25f, glm::vec3(1.12f)}, {0.4f, glm::vec3(1.0f)}})
            .Alpha({{0.0f, 0.0f}, {0.15f, 1.0f}});
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("Show", clip);
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

void BuildToast(GameObject& parent, GuiManager& gui) {
    GameObject& toastObject = UiKit::At("Toast", &parent, BOTTOM, vec2(0.0f, 260.0f), vec2(560.0f, 120.0f));
    // The animator comes first, so that it takes a trigger before the toast reads its state.
    auto& animator = toastObject.AddComponent<engine::Animator>();
    // Unscaled time keeps the toast running at its normal pace while the game's time is slowed or
    // stopped.
    animator.UpdateMode = engine::AnimatorUpdateMode::UnscaledTime;
    animator.SetController(ToastController());
    auto& toast = toastObject.AddComponent<GuiCommonToast>();
    UiKit::Picture(UiKit::Stretch("Background", &toastObject), "art/ui/toast_bg.svg");
    // The title hangs above the toast: it is anchored to the top edge with its pivot at its own
    // bottom and lowered by 4, so 36 of its 40 units stick out over the background. It is an
    // object of its own so that the toast can switch it apart from the message.
    GameObject& titleArea = UiKit::Element("TitleArea", &toastObject, vec2(0.0f, 1.0f), vec2(1.0f, 1.0f),
                                           vec2(0.5f, 0.0f), vec2(0.0f, -4.0f), vec2(-40.0f, 40.0f));
    auto& title = UiKit::Label(UiKit::Stretch("Title", &titleArea), "", UiKit::SIZE_SMALL, true, UiKit::YELLOW,
                               TextAnchor::MiddleCenter, 3.0f);
    auto& message = UiKit::Label(UiKit::Element("Message", &toastObject, vec2(0.0f), vec2(1.0f), CENTER, vec2(0.0f),
                                                vec2(-48.0f, -16.0f)),
                                 "", UiKit::SIZE_BODY, false, UiKit::WHITE, TextAnchor::MiddleCenter);
    // The variant with a picture occupies the same box as the plain message above. The toast gets
    // both and should show one of them at a time, or their texts would overlap.
    GameObject& imagePlus = UiKit::Element("ImagePlus", &toastObject, vec2(0.0f), vec2(1.0f), CENTER, vec2(0.0f),
                                           vec2(-48.0f, -16.0f));
    UiKit::Picture(UiKit::Element("Icon", &imagePlus, vec2(0.0f, 0.5f), vec2(0.0f, 0.5f), vec2(0.0f, 0.5f),
                                  vec2(0.0f), vec2(72.0f, 64.0f)),
                   "art/ui/heart_full.svg");
    // The box is 560 - 48 = 512 wide and the icon takes the first 72. Narrowing the text by 88 and
    // moving it by half of that, 44, makes it run from 88 to 512: a gap of 16 after the icon and
    // the right edge unchanged.
    auto& messageWithImage =
        UiKit::Label(UiKit::Element("Message", &imagePlus, vec2(0.0f), vec2(1.0f), CENTER, vec2(44.0f, 0.0f),
                                    vec2(-88.0f, 0.0f)),
                     "", UiKit::SIZE_BODY, false, UiKit::WHITE, TextAnchor::MiddleCenter);
    toast.SetGameObjectTitleArea(&titleArea);
    toast.SetTextTitle(&title);
    toast.SetTextMessage(&message);
    toast.SetAnimatorToast(&animator);
    toast.SetGameObjectImagePlus(&imagePlus);
    toast.SetTextMessageWithImage(&messageWithImage);
    // Switched off only after the setters have run, so the toast is fully wired before it is first
    // shown.
    toastObject.SetActive(false);
    gui.SetCommonToast(&toast);
}

void BuildIndicator(GameObject& parent, GuiManager& gui) {
    GameObject& object = UiKit::Stretch("NetworkIndicator", &parent);
    // The half-transparent cover fills the safe area. A solid surface also takes presses, as the
    // more-games list relies on, so what lies beneath is shielded while the indicator is active.
    UiKit::Solid(object, engine::Color::FromBytes(8, 25, 47, 120));
    auto& indicator = object.AddComponent<GuiCommonIndicator>();
    GameObject& spinner = UiKit::At("Spinner", &object, CENTER, vec2(0.0f, 40.0f), vec2(120.0f));
    UiKit::Picture(spinner, "art/ui/spinner.svg");
    spinner.AddComponent<engine::Animator>().SetController(SpinController());
    // Unscaled time here too, so the spinner keeps turning when the game's time stands still.
    spinner.GetComponent<engine::Animator>()->UpdateMode = engine::AnimatorUpdateMode::UnscaledTime;
    UiKit::TermLabel(UiKit::At("Label", &object, CENTER, vec2(0.0f, -60.0f), vec2(600.0f, 50.0f)),
                 ("Common/network_loading"), UiKit::SIZE_BODY, true, UiKit::WHITE, TextAnchor::MiddleCenter,
                 3.0f);
    object.SetActive(false);
    gui.SetCommonIndicator(&indicator);
}

// The component sits on the outer object, which stays active, and only the layer inside is
// switched. The dialogue thus remains reachable while nothing of it is seen.
void BuildDialogue(GameObject& parent) {
    GameObject& object = UiKit::Stretch("ModalDialogue", &parent);
    auto& dialogue = object.AddComponent<GuiModalDialogue>();
    object.AddComponent<engine::ShowWhenReady>();
    GameObject& layer = UiKit::Stretch("Layer", &object);
    UiKit::Solid(layer, CommonWindow::BACKGROUND_COLOR);
    GameObject& box = UiKit::At("Dialogue", &layer, CENTER, vec2(0.0f), vec2(PANEL_WIDTH, 480.0f));
    UiKit::PanelShape(box, vec2(PANEL_WIDTH, 480.0f));
    box.AddComponent<WindowPopIn>();
    auto& title = UiKit::Label(UiKit::At("Title", &box, TOP, vec2(0.0f, -70.0f), vec2(520.0f, 70.0f)), "",
                               UiKit::SIZE_TITLE, true, UiKit::TEXT_DARK, TextAnchor::MiddleCenter);
    auto& message = BodyText(box, "Message", vec2(0.0f, -220.0f), vec2(520.0f, 180.0f), "");
    // The two button groups cover the same box and differ in their buttons. The dialogue holds
    // both, so it can offer either a yes/no choice or a single confirmation without moving
    // anything.
    GameObject& yesNo = UiKit::Stretch("YesNo", &box);
    auto& no = UiKit::TextButton("No", yesNo, BOTTOM, vec2(-PAIR_X, 80.0f), PAIR_BUTTON, Kind::Secondary,
                                 "Common/no", PAIR_CAPTION);
    auto& yes = UiKit::TextButton("Yes", yesNo, BOTTOM, vec2(PAIR_X, 80.0f), PAIR_BUTTON, Kind::Primary,
                                  "Common/yes", PAIR_CAPTION);
    GameObject& confirm = UiKit::Stretch("Confirm", &box);
    auto& ok = UiKit::TextButton("Ok", confirm, BOTTOM, vec2(0.0f, 80.0f), vec2(300.0f, 110.0f), Kind::Primary,
                                 "Common/ok");
    dialogue.SetPanel(&layer);
    dialogue.SetGoDialogue(&box);
    dialogue.SetGoYesNo(&yesNo);
    dialogue.SetGoConfirm(&confirm);
    dialogue.SetBtnYes(&yes);
    dialogue.SetBtnNo(&no);
    dialogue.SetBtnConfirm(&ok);
    dialogue.SetTxtTitle(&title);
    dialogue.SetTxtMessage(&message);
    // Only the layer is hidden, and with it the background and the box; switching off the outer
    // object would take the component along.
    layer.SetActive(false);
}

// The ring is drawn by the template's root itself, so the effect component on the same object
// moves or removes the whole of it.
void BuildTouchEffect(GameObject& root) {
    auto& rect = engine::EnsureRectTransform(root);
    rect.SetSizeDelta(vec2(120.0f));
    auto& image = UiKit::Picture(root, "art/ui/../effects/touch_ring.svg");
    // The ring appears where the screen is touched, so it must not be a press target, or it could
    // catch presses meant for the button under it.
    image.RaycastTarget = false;
    root.AddComponent<ScreenTouchEffect>();
}

PanelLobbyMain& BuildLobby(GameObject& parent) {
    GameObject& object = UiKit::Stretch("PanelLobbyMain", &parent);
    auto& panel = object.AddComponent<PanelLobbyMain>();

    UiKit::Picture(UiKit::At("Title", &object, TOP, UiKit::TITLE_POSITION, UiKit::TITLE_SIZE),
                   "art/logo/title_critter_crane.svg");
    // The best height on one row between the crane's resting height and the hearts: after a
    // game the crane keeps swinging behind the lobby, six animals above the bottom edge, and
    // would otherwise cross it. "BEST" ends just left of the middle and the height starts just
    // right of it.
    UiKit::TermLabel(UiKit::At("BestLabel", &object, BOTTOM, vec2(-160.0f, 528.0f), vec2(300.0f, 50.0f)),
                 "Common/best", UiKit::SIZE_BODY, true, UiKit::YELLOW, TextAnchor::MiddleRight, 3.0f);
    // The label box ends 10 left of the middle and this one begins 10 right of it. The text "0m"
    // stands until the panel writes the record.
    panel.SetTextRecord(&UiKit::Label(UiKit::At("Record", &object, BOTTOM, vec2(160.0f, 528.0f), vec2(300.0f, 110.0f)),
                                      "0m", UiKit::SIZE_PLAY_HEIGHT, true, UiKit::WHITE, TextAnchor::MiddleLeft, 4.0f));

    // The hearts: a cream pill with the heart and the count, above the start button.
    GameObject& hearts = UiKit::At("Hearts", &object, BOTTOM, vec2(0.0f, 420.0f), vec2(220.0f, 84.0f));
    // The pill covers 378 to 462 above the bottom edge. The start button below reaches 270 + 70 =
    // 340 and the record row begins at 528 - 55 = 473, so there is little room to make the pill
    // taller.
    UiKit::PanelShape(hearts, vec2(220.0f, 84.0f));
    UiKit::Picture(UiKit::At("Heart", &hearts, vec2(0.0f, 0.5f), vec2(60.0f, 2.0f), vec2(72.0f, 64.0f)),
                   "art/ui/heart_full.svg");
    panel.SetTextHeart(&UiKit::Label(UiKit::At("Count", &hearts, vec2(0.0f, 0.5f), vec2(148.0f, 2.0f),
                                               vec2(110.0f, 70.0f)),
                                     "0", UiKit::SIZE_TITLE, true, UiKit::TEXT_DARK, TextAnchor::MiddleCenter));

    // The start button shows the countdown to the next heart, or its caption when the hearts
    // are full.
    auto& start = UiKit::TextButton("Start", object, BOTTOM, vec2(0.0f, 270.0f), vec2(360.0f, 140.0f), Kind::Primary, "");
    // The icon covers 30 to 110 of the button's 360 units, and the caption is moved aside for it
    // below.
    UiKit::Picture(UiKit::At("Play", &start.GetGameObject(), vec2(0.0f, 0.5f), vec2(70.0f, 6.0f), vec2(80.0f)),
                   "art/ui/icon_button_play.svg");
    engine::GameObject* caption = start.GetGameObject().FindChild("Caption");
    auto& captionRect = engine::EnsureRectTransform(*caption);
    // The caption is stretched over the button, so these values are differences: 140 narrower
    // gives 220, and the shift of 50 to the right places it at 120 to 340, which is 10 clear of
    // the icon.
    captionRect.SetAnchoredPosition(vec2(50.0f, 4.0f));
    captionRect.SetSizeDelta(vec2(-140.0f, -16.0f));
    UiKit::Caption(start)->FontSize = UiKit::SIZE_TITLE;
    // The panel writes the countdown into the button's own caption, so there is no second label to
    // keep in step with it.
    panel.SetTextHeartTime(UiKit::Caption(start));
    panel.SetButtonStart(&start);

    panel.SetButtonRanking(&UiKit::IconButton("Ranking", object, BOTTOM, vec2(-270.0f, 270.0f), 120.0f,
                                              "icon_button_ranking.svg"));
    panel.SetButtonMoreGames(&UiKit::IconButton("MoreGames", object, BOTTOM, vec2(270.0f, 270.0f), 120.0f,
                                                "icon_button_more_games.svg"));
    // The figures repeat the position and height of the two labels below, whose lower edge is at
    // 180 - 20 = 160. Move or resize a label and this line must change with it, or the check goes
    // on testing the former place.
    static_assert(180.0f - 40.0f / 2 >= UiKit::LOBBY_BUTTONS_BOTTOM, "the loading card keeps below the captions");
    UiKit::TermLabel(UiKit::At("RankingLabel", &object, BOTTOM, vec2(-270.0f, 180.0f), vec2(170.0f, 40.0f)),
                 ("Button/ranking"), UiKit::SIZE_SMALL, true, UiKit::WHITE, TextAnchor::MiddleCenter, 3.0f);
    UiKit::TermLabel(UiKit::At("MoreGamesLabel", &object, BOTTOM, vec2(270.0f, 180.0f), vec2(170.0f, 40.0f)),
                 ("Button/more_games"), UiKit::SIZE_SMALL, true, UiKit::WHITE, TextAnchor::MiddleCenter,
                 3.0f);
    // The lobby is returned switched off; showing it is up to the code that receives the panel.
    object.SetActive(false);
    return panel;
}

// Besides the panel, the function sets the caller's pointer to the corner area. The scene's object
// owns that rectangle, so the pointer is good only as long as the panel exists.
PanelGameMain& BuildGameMain(GameObject& parent, engine::RectTransform*& ignoreTouchArea) {
    GameObject& object = UiKit::Stretch("PanelGameMain", &parent);
    auto& panel = object.AddComponent<PanelGameMain>();
    panel.SetTextCurrentDistance(&UiKit::Label(UiKit::At("Height", &object, TOP, vec2(0.0f, -110.0f),
                                                         vec2(420.0f, 120.0f)),
                                               "0m", UiKit::SIZE_PLAY_HEIGHT, true, UiKit::WHITE,
                                               TextAnchor::MiddleCenter, 4.0f));
    // "BEST" ends just left of the middle and the best height starts just right of it.
    UiKit::TermLabel(UiKit::At("BestLabel", &object, TOP, vec2(-106.0f, -200.0f), vec2(200.0f, 40.0f)),
                 "Common/best", UiKit::SIZE_SMALL, true, UiKit::YELLOW, TextAnchor::MiddleRight, 3.0f);
    // The same split as in the lobby, on a smaller scale: the label ends at -6 and the height
    // begins at 6.
    panel.SetTextHighDistance(&UiKit::Label(UiKit::At("Best", &object, TOP, vec2(106.0f, -200.0f), vec2(200.0f, 44.0f)),
                                            "0m", UiKit::SIZE_BODY, true, UiKit::WHITE, TextAnchor::MiddleLeft, 3.0f));
    // The pause button sits in the top-left corner that presses in play leave alone.
    GameObject& area = UiKit::Element("IgnoreTouch", &object, TOP_LEFT, TOP_LEFT, TOP_LEFT, vec2(0.0f),
                                      vec2(180.0f, 180.0f));
    // The area is 180 square, and the 110 wide button in its middle leaves 35 on every side. A
    // press that narrowly misses the button still falls in the ignored corner and does not count
    // as a move in the game. Enlarging the button calls for a larger area.
    ignoreTouchArea = &engine::EnsureRectTransform(area);
    panel.SetButtonPause(&UiKit::IconButton("Pause", area, CENTER, vec2(0.0f), 110.0f, "icon_button_pause.svg"));
    object.SetActive(false);
    return panel;
}

// Here the outer object stays active and only the burst is hidden, unlike the lobby and play
// panels, which are switched off as a whole.
PanelGameOver& BuildGameOver(GameObject& parent) {
    GameObject& object = UiKit::Stretch("PanelGameOver", &parent);
    auto& panel = object.AddComponent<PanelGameOver>();
    GameObject& burst = UiKit::At("Burst", &object, CENTER, vec2(0.0f, 160.0f), vec2(520.0f, 260.0f));
    UiKit::Picture(burst, "art/ui/game_over_burst.svg").RaycastTarget = false;
    // The burst appears once its picture is made; its punch then draws from that size.
    burst.AddComponent<engine::ShowWhenReady>();
    // The animator sits on the burst and the text is its child, so the lettering grows with the
    // picture and needs no animation of its own.
    auto& animator = burst.AddComponent<engine::Animator>();
    animator.SetController(GameOverController());
    GameObject& text = UiKit::Stretch("Text", &burst);
    UiKit::TermLabel(text, "Window/result_title", 72, true, UiKit::WHITE, TextAnchor::MiddleCenter, 4.0f);
    panel.SetPanel(&object);
    panel.SetAnimator(&animator);
    panel.SetGameObjectText(&text);
    // The burst is hidden after its children and the animator are in place, so showing it later
    // needs no further set-up.
    burst.SetActive(false);
    return panel;
}

} // namespace

// Ties a builder to each template name. It has to run before a name is loaded, which is why
// BuildFramework calls it ahead of its Load calls.
void InterfaceScene::RegisterTemplates() {
    engine::Resources::RegisterTemplate(WINDOW_POPUP_COMMON, BuildPopup);
    engine::Resources::RegisterTemplate(WINDOW_HEART, BuildHeart);
    engine::Resources::RegisterTemplate(WINDOW_MORE_GAMES, BuildMoreGames);
    // A template builder takes the root alone, so the lambdas supply the title and the flag that
    // BuildGameEnd also needs. The flag must agree with the window type: true goes with
    // WindowNewRecord.
    engine::Resources::RegisterTemplate(WINDOW_NEW_RECORD, [](GameObject& root) {
        BuildGameEnd<WindowNewRecord>(root, "Window/new_record_title", true);
    });
    engine::Resources::RegisterTemplate(WINDOW_RESULT, [](GameObject& root) {
        BuildGameEnd<WindowResult>(root, "Window/result_title", false);
    });
    engine::Resources::RegisterTemplate(WINDOW_PAUSE, BuildPause);
    engine::Resources::RegisterTemplate(WINDOW_TUTORIAL, BuildTutorial);
    engine::Resources::RegisterTemplate(TOUCH_EFFECT, BuildTouchEffect);
}

void InterfaceScene::BuildFramework(GameObject& root, CommonWindowManager& windowManager) {
    // The start-up reads the game's terms only when none are loaded; read them first, so that
    // the interface's own terms come beside them rather than in their place.
    if (engine::Localization::TermCount() == 0) engine::Localization::LoadDefaultTerms();
    // Must follow the default terms: loaded first, these would make the count non-zero and the
    // game's own terms would be skipped.
    engine::Localization::LoadTerms(engine::Application::DataPath() + "/" + AppConst::INTERFACE_TERMS_FILE);
    // The Load calls further down look the windows up by these names, so the registration has to
    // come first.
    RegisterTemplates();
    GameObject& windowsObject = engine::CreateUIObject("WindowCanvas", &root);
    auto& canvas = ScreenCanvas(windowsObject, WINDOWS_SORTING_ORDER);
    // Popups go on a canvas of their own above every other window, also above windows opened
    // after them.
    GameObject& popups = engine::CreateUIObject("PopupCanvas", &root);
    ScreenCanvas(popups, POPUPS_SORTING_ORDER);
    windowManager.SetCanvas(&canvas);
    // Despite the setter's name, this is the rectangle of the popup canvas, the one that lies
    // above the ordinary windows.
    windowManager.SetWindowCanvasWorld(&engine::EnsureRectTransform(popups));

    // The window manager receives prefabs here, not open windows. A new window needs its builder
    // registered above and a line in this block; the touch effect is registered too but is not one
    // of the manager's windows.
    windowManager.SetPrefabWindowPopupCommon(engine::Resources::Load(WINDOW_POPUP_COMMON));
    windowManager.SetPrefabWindowHeart(engine::Resources::Load(WINDOW_HEART));
    windowManager.SetPrefabWindowNewRecord(engine::Resources::Load(WINDOW_NEW_RECORD));
    windowManager.SetPrefabWindowPause(engine::Resources::Load(WINDOW_PAUSE));
    windowManager.SetPrefabWindowResult(engine::Resources::Load(WINDOW_RESULT));
    windowManager.SetPrefabWindowTutorial(engine::Resources::Load(WINDOW_TUTORIAL));
    windowManager.SetPrefabWindowMoreGames(engine::Resources::Load(WINDOW_MORE_GAMES));

    GameObject& overlayObject = engine::CreateUIObject("OverlayCanvas", &root);
    // The overlay has its own sorting order, so dialogue, toast and indicator are ordered against
    // the window canvases by that number and not by when they are created.
    ScreenCanvas(overlayObject, OVERLAY_SORTING_ORDER);
    GameObject& overlay = SafeContent(overlayObject);
    // The manager is added to the root before the toast and the indicator are built, because both
    // builders register their component with it. The dialogue's builder does not take it.
    auto& gui = root.AddComponent<GuiManager>();
    BuildDialogue(overlay);
    BuildToast(overlay, gui);
    // Built last, the indicator is the latest sibling on the overlay and covers the dialogue and
    // the toast.
    BuildIndicator(overlay, gui);
}

InterfaceScene::GamePanels InterfaceScene::BuildGamePanels(engine::Scene& scene) {
    GameObject& canvasObject = scene.CreateGameObject("PanelCanvas");
    // An object made by the scene is not created as an interface object like the framework's
    // canvases, so its rectangle is ensured before the canvas and the safe area go on it.
    engine::EnsureRectTransform(canvasObject);
    ScreenCanvas(canvasObject, PANELS_SORTING_ORDER);
    GameObject& content = SafeContent(canvasObject);
    GamePanels panels;
    panels.LobbyMain = &BuildLobby(content);
    // This call fills two fields of the result: its return value and, by reference,
    // IgnoreTouchArea. The struct holds plain pointers to objects that belong to the scene, so it
    // must not be used after that scene's objects are gone.
    panels.GameMain = &BuildGameMain(content, panels.IgnoreTouchArea);
    panels.GameOver = &BuildGameOver(content);
    return panels;
}

} // namespace game
