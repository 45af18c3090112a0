/*
 * Builds the developer test tools out of UI objects and wires their widgets to the components that
 * run them. BuildFramework is the entry: it registers two template builders, gives the window
 * template to the window manager found on the root, then adds the test panel if the switch allows.
 * The window builder makes the frame and its two pages, and each page builder attaches a page
 * component and passes it the widgets it needs. What the buttons do is decided by those
 * components; here they are only created, placed and handed over. The flag-button template must be
 * registered before the window is built, because both pages receive it.
 */
#include "scenes/framework/TestPageScene.h"

#include <cstdlib>
#include <string>

#include <glm/glm.hpp>

#include "devtools/PanelTest.h"
#include "devtools/PanelTestPageConfig.h"
#include "devtools/PanelTestPageStage.h"
#include "devtools/WindowTestPage.h"
#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/CanvasScaler.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/object/GameObject.h"
#include "engine/object/Resources.h"
#include "ui/UiKit.h"
#include "ui/CommonWindowManager.h"
#include "ui/SafeArea.h"

namespace game {

namespace {

using engine::GameObject;
using engine::TextAnchor;
using glm::vec2;
using Kind = UiKit::ButtonKind;

using namespace anchors;

// The sizes depend on each other: a 600 wide page leaves 20 units on either side of the 640 wide
// panel. Placed 240 below the panel's top, its 680 height ends at 920, which leaves 40 units at
// the foot.
constexpr vec2 PANEL_SIZE{640.0f, 960.0f};
constexpr vec2 PAGE_SIZE{600.0f, 680.0f};
constexpr vec2 LEFT_BUTTON{270.0f, 96.0f};

// A button whose caption is a fixed developer text rather than a term.
engine::Button& PlainButton(const std::string& name, GameObject& parent, vec2 anchor, vec2 position, vec2 size,
                            Kind kind, const std::string& caption, int captionSize = UiKit::SIZE_SMALL) {
    // The button is made without a term and the text is then written straight onto its caption, so
    // the wording is the same in every language. A button that has no caption is returned as it
    // is.
    engine::Button& button = UiKit::TextButton(name, parent, anchor, position, size, kind, "", captionSize);
    if (engine::Text* text = UiKit::Caption(button)) text->SetText(caption);
    return button;
}

// One flag button: the picture and the button on its root, the caption on a child. The page
// places it, tints it and writes its caption.
void BuildButtonForDebug(GameObject& root) {
    auto& rect = engine::EnsureRectTransform(root);
    rect.SetSizeDelta(vec2(280.0f, 64.0f));
    UiKit::Picture(root, "art/ui/button_secondary.svg");
    root.AddComponent<engine::Button>();
    // The caption stretches over the root and is inset by the negative size, so at 280 x 64 the
    // text gets 260 x 54.
    GameObject& caption = UiKit::Element("Caption", &root, vec2(0.0f), vec2(1.0f), CENTER, vec2(0.0f, 3.0f),
                                         vec2(-20.0f, -10.0f));
    UiKit::Label(caption, "", 22, true, UiKit::WHITE, TextAnchor::MiddleCenter, 2.0f);
}

void BuildConfigPage(GameObject& page, const engine::ObjectTemplate* buttonForDebug) {
    auto& config = page.AddComponent<PanelTestPageConfig>();
    config.SetButtonForDebug(buttonForDebug);

    // The build line runs along the page's foot, clear of the flag buttons down the right.
    GameObject& info = UiKit::Element("Information", &page, vec2(0.0f), vec2(1.0f, 0.0f), vec2(0.5f, 0.0f),
                                      vec2(0.0f, 6.0f), vec2(-20.0f, 44.0f));
    config.SetTextInformation(&UiKit::Label(info, "", UiKit::SIZE_SMALL, false, UiKit::BROWN, TextAnchor::MiddleCenter));

    // The column hangs from the page's top left corner. The x is the button's centre: 10 + 270 / 2
    // = 145 puts its left edge 10 units in. Rows are 120 apart and buttons 96 high, so 24 units
    // stay free between them; a new row should keep that step.
    const auto left = [&](const std::string& name, float y, Kind kind, const std::string& caption) -> engine::Button& {
        return PlainButton(name, page, TOP_LEFT, vec2(10.0f + LEFT_BUTTON.x * 0.5f, y), LEFT_BUTTON, kind, caption);
    };
    config.SetButtonDeleteSaveFile(&left("DeleteSaveFile", -53.0f, Kind::Danger, "Delete Save Data"));
    config.SetButtonForceCrash(&left("ForceCrash", -173.0f, Kind::Secondary, "Test Exception"));
    config.SetButtonForceCrash2(&left("ForceCrash2", -293.0f, Kind::Danger, "Test Crash"));
    engine::Button& lang = left("Lang", -413.0f, Kind::Primary, "LANG");
    config.SetButtonLang(&lang);
    config.SetTextButtonLang(UiKit::Caption(lang));
}

void BuildStagePage(GameObject& page, const engine::ObjectTemplate* buttonForDebug, CommonWindow& window) {
    auto& stage = page.AddComponent<PanelTestPageStage>();
    // Fills the page except for a margin of 10 units on each side, which makes the list area 580 x
    // 660.
    GameObject& list = UiKit::Element("BuildingList", &page, vec2(0.0f), vec2(1.0f), CENTER, vec2(0.0f), vec2(-20.0f));
    stage.SetRtBuildingList(&engine::EnsureRectTransform(list));
    stage.SetButtonForDebug(buttonForDebug);
    stage.SetWindowParent(&window);
    // The page has nothing to try in this build; a quiet line says so rather than leaving it bare.
    GameObject& note = UiKit::At("Note", &page, CENTER, vec2(0.0f, 40.0f), vec2(520.0f, 120.0f));
    UiKit::Label(note, "No stage tools in this build", UiKit::SIZE_BODY, false, UiKit::BROWN, TextAnchor::MiddleCenter);
}

void BuildWindowTestPage(GameObject& root) {
    auto& window = root.AddComponent<WindowTestPage>();
    auto& rootRect = engine::EnsureRectTransform(root);
    // Anchors at opposite corners with a zero size delta make the window take its parent's full
    // size, whatever that is.
    rootRect.SetAnchorMin(vec2(0.0f));
    rootRect.SetAnchorMax(vec2(1.0f));
    rootRect.SetSizeDelta(vec2(0.0f));
    rootRect.SetAnchoredPosition(vec2(0.0f));
    window.SetImageBackground(&UiKit::Solid(UiKit::Stretch("Dim", &root), UiKit::WHITE));

    GameObject& panel = UiKit::At("Panel", &root, CENTER, vec2(0.0f), PANEL_SIZE);
    UiKit::PanelShape(panel, PANEL_SIZE);
    GameObject& band = UiKit::At("TitleBand", &panel, TOP, vec2(0.0f, -62.0f), vec2(440.0f, 96.0f));
    UiKit::Picture(band, "art/ui/panel_title_band.svg");
    UiKit::Label(UiKit::Element("Title", &band, vec2(0.0f), vec2(1.0f), CENTER, vec2(0.0f, 4.0f), vec2(-40.0f, 0.0f)),
                 "TEST PAGE", UiKit::SIZE_TITLE, true, UiKit::WHITE, TextAnchor::MiddleCenter, 3.0f);
    window.SetBtnTestBack(&UiKit::IconButton("Back", panel, TOP_RIGHT, vec2(-18.0f, -18.0f), 88.0f, "icon_button_close.svg"));
    // The two page buttons mirror each other about the panel's middle: centres at -150 and 150
    // with a width of 260 leave a gap of 40 between them.
    window.SetBtnTestConfig(&PlainButton("Config", panel, TOP, vec2(-150.0f, -170.0f), vec2(260.0f, 84.0f),
                                         Kind::Primary, "Config", UiKit::SIZE_BODY));
    window.SetBtnTestStage(&PlainButton("Stage", panel, TOP, vec2(150.0f, -170.0f), vec2(260.0f, 84.0f),
                                        Kind::Primary, "Stage", UiKit::SIZE_BODY));

    const engine::ObjectTemplate* buttonForDebug = engine::Resources::Load(TestPageScene::BUTTON_FOR_DEBUG);
    // The y is the page's centre, so half the height is added to the offset: -240 - 340 = -580
    // puts the top edge at -240, below the page buttons, which end at -212.
    GameObject& config = UiKit::At("PanelConfig", &panel, TOP, vec2(0.0f, -240.0f - PAGE_SIZE.y * 0.5f), PAGE_SIZE);
    BuildConfigPage(config, buttonForDebug);
    window.SetPanelConfig(&config);
    GameObject& stage = UiKit::At("PanelStage", &panel, TOP, vec2(0.0f, -240.0f - PAGE_SIZE.y * 0.5f), PAGE_SIZE);
    BuildStagePage(stage, buttonForDebug, window);
    window.SetPanelStage(&stage);
    // Both pages occupy the same rectangle, so only one may be active at a time; the window starts
    // with the config page showing.
    stage.SetActive(false);
}

// The panel gets a canvas of its own, so its sorting order can be set apart from that of the other
// interface canvases.
void BuildTestPanel(GameObject& root) {
    GameObject& canvasObject = engine::CreateUIObject("TestPanelCanvas", &root);
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SortingOrder = TestPageScene::TEST_PANEL_SORTING_ORDER;
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.UiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.MatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    GameObject& area = UiKit::Stretch("SafeArea", &canvasObject);
    area.AddComponent<SafeArea>();

    // On the right edge below the lobby's title, where play shows only sky.
    GameObject& object = UiKit::Element("PanelTest", &area, TOP_RIGHT, TOP_RIGHT, TOP_RIGHT, vec2(-12.0f, -350.0f),
                                        vec2(120.0f, 130.0f));
    auto& panel = object.AddComponent<PanelTest>();
    // The test button can be hidden out of the way of screenshots; the switch itself stays.
    GameObject& shown = UiKit::Stretch("Hideable", &object);
    // The group covers only what is parented to this child. The test button goes under it, while
    // the UI switch is parented to the outer object and so stays visible and usable when the group
    // is hidden.
    panel.SetCanvasGroup(&shown.AddComponent<engine::CanvasGroup>());
    panel.SetButtonTest(&PlainButton("Test", shown, TOP, vec2(0.0f, -32.0f), vec2(110.0f, 60.0f), Kind::Secondary, "TEST", 24));
    panel.SetButtonTestUiOnOff(
        &PlainButton("UiOnOff", object, TOP, vec2(0.0f, -100.0f), vec2(80.0f, 52.0f), Kind::Secondary, "UI", 22));
}

} // namespace

// The build type sets the default first and the environment variable may then override it. The
// match is exact and case-sensitive, so "ON" or "yes" leaves the build's default in place.
bool TestPageScene::IsTestPanelOn() {
#ifdef NDEBUG
    bool on = false;
#else
    bool on = true;
#endif
    if (const char* value = std::getenv(DEV_TOOLS_VARIABLE)) {
        const std::string text = value;
        if (text == "1" || text == "on" || text == "true") on = true;
        if (text == "0" || text == "off" || text == "false") on = false;
    }
    return on;
}

void TestPageScene::RegisterTemplates() {
    // The flag button is registered ahead of the window, since the window's builder loads it by
    // this path.
    engine::Resources::RegisterTemplate(BUTTON_FOR_DEBUG, BuildButtonForDebug);
    engine::Resources::RegisterTemplate(WINDOW_TEST_PAGE, BuildWindowTestPage);
}

void TestPageScene::BuildFramework(GameObject& root) {
    RegisterTemplates();
    // Registration has to come first, because the window template is loaded by its path here.
    // Without a window manager on the root this step is skipped, and the test panel is still
    // decided on its own.
    if (CommonWindowManager* windows = root.GetComponent<CommonWindowManager>())
        windows->SetPrefabTestPageWindow(engine::Resources::Load(WINDOW_TEST_PAGE));
    if (IsTestPanelOn()) BuildTestPanel(root);
}

} // namespace game
