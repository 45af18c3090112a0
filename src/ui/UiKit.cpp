/*
 * Builds interface elements by creating an object, placing its rectangle and adding components to
 * it. At and Stretch narrow Element to common placements, and the button builders combine those
 * with a picture, a Button and, for text buttons, a caption child. Localize ties a text to a
 * translation term and is shared by TermLabel and TextButton. Caption finds its text again by the
 * child's name, so that name links it to TextButton.
 */
#include "ui/UiKit.h"

#include <cstdio>

#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/i18n/Localization.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "ui/LocalizedText.h"

namespace game {

namespace {

// Writes a colour as "#RRGGBB" for the SVG text; alpha is left out. Adding 0.5 before the cast
// rounds to the nearest byte: a channel of 0.5 gives 128, written "80". Channels must lie in 0 to
// 1, as the buffer holds exactly the sign, six digits and the closing zero.
std::string Hex(engine::Color c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<int>(c.R * 255.0f + 0.5f),
                  static_cast<int>(c.G * 255.0f + 0.5f), static_cast<int>(c.B * 255.0f + 0.5f));
    return text;
}

const char* ButtonArt(UiKit::ButtonKind kind) {
    switch (kind) {
    case UiKit::ButtonKind::Secondary: return "art/ui/button_secondary.svg";
    case UiKit::ButtonKind::Danger: return "art/ui/button_danger.svg";
    case UiKit::ButtonKind::Primary: break;
    }
    // Primary leaves the switch to arrive here, so a value outside the enum gets the primary art
    // too.
    return "art/ui/button_primary.svg";
}

} // namespace

// The size is added to the span between the anchors. With equal anchors, as in At, it is the
// element's whole size; with anchors 0 and 1, as in Stretch, zero means exactly the parent's size.
engine::GameObject& UiKit::Element(const std::string& name, engine::GameObject* parent, glm::vec2 anchorMin,
                                   glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
    engine::GameObject& object = engine::CreateUIObject(name, parent);
    auto& rect = engine::EnsureRectTransform(object);
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

engine::GameObject& UiKit::At(const std::string& name, engine::GameObject* parent, glm::vec2 anchor,
                              glm::vec2 position, glm::vec2 size) {
    return Element(name, parent, anchor, anchor, glm::vec2(0.5f), position, size);
}

engine::GameObject& UiKit::Stretch(const std::string& name, engine::GameObject* parent) {
    return Element(name, parent, glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.5f), glm::vec2(0.0f),
                   glm::vec2(0.0f));
}

engine::Image& UiKit::Picture(engine::GameObject& object, const std::string& artPath, engine::Color tint) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprite::Load(artPath));
    image.GraphicColor = tint;
    return image;
}

// No sprite is set, so the colour alone fills the element.
engine::Image& UiKit::Solid(engine::GameObject& object, engine::Color color) {
    auto& image = object.AddComponent<engine::Image>();
    image.GraphicColor = color;
    return image;
}

// The size shapes only the picture; the element's rectangle is not set here, so pass the size it
// was created with. It must be more than 8 wide and 16 high, or the rectangles below have no area.
engine::Image& UiKit::PanelShape(engine::GameObject& object, glm::vec2 size) {
    // Drawn at the panel's own size, so its rounded corners keep their shape at any height.
    const int w = static_cast<int>(size.x);
    const int h = static_cast<int>(size.y);
    // For 600 x 400 both rectangles are 592 x 384. The outlined one spans y 4 to 388 and the shade
    // 12 to 396, so 8 units of shade show beneath. The margin of 4 leaves room for the outer half
    // of the stroke.
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" + std::to_string(h) +
        "' viewBox='0 0 " + std::to_string(w) + " " + std::to_string(h) + "'>" +
        "<rect x='4' y='12' width='" + std::to_string(w - 8) + "' height='" + std::to_string(h - 16) +
        "' rx='48' fill='" + Hex(BROWN) + "' opacity='0.35'/>" +
        "<rect x='4' y='4' width='" + std::to_string(w - 8) + "' height='" + std::to_string(h - 16) +
        "' rx='48' fill='" + Hex(CREAM) + "' stroke='" + Hex(BROWN) + "' stroke-width='4' stroke-linejoin='round'/>" +
        "</svg>";
    auto& image = object.AddComponent<engine::Image>();
    // The colours are fixed, so the size in the name is enough to tell one panel picture from
    // another.
    image.SetSprite(engine::Sprite::FromTexture(
        engine::Picture::FromSvgText("panel_" + std::to_string(w) + "x" + std::to_string(h), svg)));
    return image;
}

engine::Text& UiKit::Label(engine::GameObject& object, const std::string& text, int size, bool bold,
                           engine::Color color, engine::TextAnchor alignment, float outline) {
    auto& label = object.AddComponent<engine::Text>();
    label.FontSize = size;
    label.Style = bold ? engine::FontStyle::Bold : engine::FontStyle::Regular;
    label.GraphicColor = color;
    label.Alignment = alignment;
    label.OutlineWidth = outline;
    label.OutlineColor = OUTLINE_ON_SKY;
    // Keeps the text out of pointer hits, so a caption does not take the press meant for its
    // button.
    label.RaycastTarget = false;
    label.SetText(text);
    return label;
}

engine::Text& UiKit::TermLabel(engine::GameObject& object, const std::string& term, int size, bool bold,
                               engine::Color color, engine::TextAnchor alignment, float outline) {
    engine::Text& text = Label(object, "", size, bold, color, alignment, outline);
    Localize(text, term);
    return text;
}

// Writes the current translation at once, besides adding the component. Call it once per text,
// since each call adds another LocalizedText.
void UiKit::Localize(engine::Text& text, const std::string& term) {
    text.GetGameObject().AddComponent<LocalizedText>(term);
    text.SetText(engine::Localization::GetTranslation(term));
}

engine::Button& UiKit::TextButton(const std::string& name, engine::GameObject& parent, glm::vec2 anchor,
                                  glm::vec2 position, glm::vec2 size, ButtonKind kind, const std::string& captionTerm,
                                  int captionSize) {
    engine::GameObject& object = At(name, &parent, anchor, position, size);
    Picture(object, ButtonArt(kind));
    auto& button = object.AddComponent<engine::Button>();
    // The caption sits a little above the middle: the button's shade fills its bottom edge.
    engine::GameObject& text = Element("Caption", &object, glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.5f),
                                       glm::vec2(0.0f, 4.0f), glm::vec2(-24.0f, -16.0f));
    engine::Text& label = Label(text, "", captionSize, true, kind == ButtonKind::Primary ? TEXT_DARK : WHITE,
                                engine::TextAnchor::MiddleCenter, kind == ButtonKind::Primary ? 0.0f : 3.0f);
    // An empty term leaves the caption blank and without a LocalizedText, so the caller can write
    // its own text through Caption.
    if (!captionTerm.empty()) Localize(label, captionTerm);
    return button;
}

engine::Button& UiKit::IconButton(const std::string& name, engine::GameObject& parent, glm::vec2 anchor,
                                  glm::vec2 position, float size, const std::string& iconArt) {
    engine::GameObject& object = At(name, &parent, anchor, position, glm::vec2(size));
    Picture(object, "art/ui/" + iconArt);
    return object.AddComponent<engine::Button>();
}

// Gives null for a button without such a child, as IconButton makes them, so check the result.
engine::Text* UiKit::Caption(engine::Button& button) {
    engine::GameObject* caption = button.GetGameObject().FindChild("Caption");
    return caption ? caption->GetComponent<engine::Text>() : nullptr;
}

} // namespace game
