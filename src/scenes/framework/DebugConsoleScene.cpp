/*
 * Builds the message console as a tree of interface objects under the given root. A canvas holds a
 * dark strip over the lower part of the screen, and the strip carries the console component, the
 * scroll view and a viewport around a list that grows with its lines. The console receives a
 * builder for its text lines, and the strip itself goes to the window manager last, once
 * everything in it is wired.
 */
#include "scenes/framework/DebugConsoleScene.h"

#include "devtools/DebugMessageConsole.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasScaler.h"
#include "engine/gui/ContentSizeFitter.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/Text.h"
#include "engine/gui/VerticalLayoutGroup.h"
#include "engine/object/GameObject.h"
#include "ui/CommonWindowManager.h"

namespace game {

namespace {
engine::RectTransform& Rect(engine::GameObject& object) { return engine::EnsureRectTransform(object); }

// Anchors on the parent's corners with no size difference make the rectangle follow the parent at
// any size.
void Stretch(engine::RectTransform& rect) {
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
}
} // namespace

void DebugConsoleScene::Build(engine::GameObject& root, CommonWindowManager& windowManager) {
    engine::GameObject& canvasObject = engine::CreateUIObject("DebugConsoleCanvas", &root);
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SortingOrder = SORTING_ORDER;
    canvasObject.AddComponent<engine::CanvasScaler>();

    // A dark strip over the lower third of the screen.
    engine::GameObject& consoleObject = engine::CreateUIObject("DebugMessageConsole", &canvasObject);
    auto& area = Rect(consoleObject);
    area.SetAnchorMin({0.0f, 0.0f});
    // The height is a share of the canvas, not a fixed size: on a canvas 1280 units high the strip
    // takes 0.33 x 1280, about 422 units.
    area.SetAnchorMax({1.0f, 0.33f});
    area.SetSizeDelta({0.0f, 0.0f});
    auto& shade = consoleObject.AddComponent<engine::Image>();
    shade.GraphicColor = engine::Color{0.04f, 0.05f, 0.14f, 0.8f};
    shade.RaycastTarget = false;
    auto& console = consoleObject.AddComponent<DebugMessageConsole>();

    engine::GameObject& viewport = engine::CreateUIObject("Viewport", &consoleObject);
    Stretch(Rect(viewport));
    engine::GameObject& list = engine::CreateUIObject("List", &viewport);
    auto& listRect = Rect(list);
    listRect.SetAnchorMin({0.0f, 1.0f});
    listRect.SetAnchorMax({1.0f, 1.0f});
    // With the pivot and both anchors on the top edge, the height the fitter sets below extends
    // downwards from the top of the viewport.
    listRect.SetPivot({0.5f, 1.0f});
    listRect.SetSizeDelta({0.0f, 0.0f});
    auto& layout = list.AddComponent<engine::VerticalLayoutGroup>();
    layout.Padding = {12.0f, 12.0f, 8.0f, 8.0f};
    list.AddComponent<engine::ContentSizeFitter>().VerticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;

    auto& scroll = consoleObject.AddComponent<engine::ScrollRect>();
    scroll.SetViewport(&Rect(viewport));
    scroll.SetContent(&listRect);

    // The builder only sets a line's look; no text is written here.
    console.SetTextForDebugTextList({"DebugLine", [](engine::GameObject& line) {
        engine::EnsureRectTransform(line);
        auto& text = line.AddComponent<engine::Text>();
        text.FontSize = 22;
        text.GraphicColor = engine::Color{0.85f, 0.95f, 0.85f, 1.0f};
        text.RaycastTarget = false;
    }});
    // The strip is handed over, not its canvas, so switching it off leaves the canvas object in
    // place.
    windowManager.SetDebugConsole(&consoleObject);
}

} // namespace game
