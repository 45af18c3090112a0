/*
 * Keeps the run's list of open system screens and supplies the building blocks they are made of.
 * OnEnable puts a screen on top of the list and OnDisable takes it off; TakeInput offers the back
 * key to the top one and withholds the input while the list has any. The list holds Refs that can
 * become empty, so it is pruned before it is read.
 */
#include "engine/sdk/SystemScreen.h"

#include <algorithm>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/RunServices.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasScaler.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/system/Application.h"

namespace engine::sdk {

namespace {
// Open screens, the topmost last.
struct OpenScreens {
    std::vector<Ref<SystemScreen>> Screens;
};

std::vector<Ref<SystemScreen>>& Open() { return RunServices::Current().Get<OpenScreens>().Screens; }
void Prune() {
    auto& open = Open();
    open.erase(std::remove_if(open.begin(), open.end(), [](const Ref<SystemScreen>& s) { return !s; }), open.end());
}
} // namespace

bool SystemScreen::AnyOpen() {
    Prune();
    return !Open().empty();
}

void SystemScreen::TakeInput(InputState& input) {
    Prune();
    if (Open().empty()) return;
    // The key is read before the input is withheld. A top screen that is already closing still
    // uses up the press, so it does not fall through to the screen below. Withhold follows even
    // when OnBack has just closed the last screen.
    if (input.BackKeyDown()) {
        SystemScreen* top = Open().back().Get();
        if (!top->_closing) top->OnBack();
    }
    input.Withhold();
}

void SystemScreen::OnEnable() {
    Prune();
    // A screen that is enabled again goes back on top, whatever its place was before.
    Open().push_back(MakeRef(*this));
}

void SystemScreen::OnDisable() {
    auto& open = Open();
    open.erase(std::remove_if(open.begin(), open.end(), [this](const Ref<SystemScreen>& s) { return s.Get() == this; }),
               open.end());
}

void SystemScreen::Close() {
    if (_closing) return;
    // Set before OnClosed, so a Close called from inside it returns at once and OnClosed runs
    // once. The object is destroyed last, while OnClosed can still use it.
    _closing = true;
    OnClosed();
    Destroy(GetGameObject());
}

GameObject& SystemScreen::MakeRoot(const std::string& name) {
    GameObject& root = CreateGameObject(name);
    // Keeps the screen through a scene change.
    DontDestroyOnLoad(root);
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.SortingOrder = SORTING_ORDER;
    root.AddComponent<CanvasScaler>();
    return root;
}

GameObject& SystemScreen::MakeBox(const std::string& name, GameObject& parent, glm::vec2 anchor, glm::vec2 size,
                                  glm::vec2 position) {
    GameObject& object = CreateUIObject(name, &parent);
    auto& rect = static_cast<RectTransform&>(object.GetTransform());
    // With both anchors on one point, the size delta is the box's size and the position an offset
    // from that point: anchor {0.5, 1} with {0, -110} lies 110 below the parent's top middle.
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

GameObject& SystemScreen::MakeFill(const std::string& name, GameObject& parent) {
    GameObject& object = MakeBox(name, parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& rect = static_cast<RectTransform&>(object.GetTransform());
    // Anchors spread to the parent's corners make the zero size delta mean exactly the parent's
    // size, also when that changes.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    return object;
}

GameObject& SystemScreen::MakeLabel(const std::string& name, GameObject& parent, const std::string& text, int size,
                                    bool bold, glm::vec2 anchor, glm::vec2 boxSize, glm::vec2 position) {
    GameObject& object = MakeBox(name, parent, anchor, boxSize, position);
    Text& label = object.AddComponent<Text>();
    label.SetText(text);
    label.FontSize = size;
    label.Style = bold ? FontStyle::Bold : FontStyle::Regular;
    label.Alignment = TextAnchor::MiddleCenter;
    // Lets taps through to whatever lies behind the text.
    label.RaycastTarget = false;
    label.GraphicColor = Color::FromBytes(255, 255, 255);
    return object;
}

// Returns one of its arguments by reference. Called with literals, those are temporaries, so use
// or copy the result within the same expression; a reference kept longer would dangle.
const std::string& SystemScreen::Say(const std::string& english, const std::string& korean) {
    return Application::SystemLanguage() == SystemLanguage::Korean ? korean : english;
}

} // namespace engine::sdk

namespace engine::services {
// The list belongs to the run, so a new run begins with no screens open.
void MakeSystemScreens(RunServices& services) { services.Make<sdk::OpenScreens>(); }
} // namespace engine::services
