#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/TextImage.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace game {

// Anchor points of a rectangle in its parent, for the screens' builders (`using namespace
// anchors;`).
namespace anchors {
inline constexpr glm::vec2 CENTER{0.5f, 0.5f};
inline constexpr glm::vec2 TOP{0.5f, 1.0f};
inline constexpr glm::vec2 BOTTOM{0.5f, 0.0f};
inline constexpr glm::vec2 TOP_LEFT{0.0f, 1.0f};
inline constexpr glm::vec2 TOP_RIGHT{1.0f, 1.0f};
} // namespace anchors

// The building blocks of the interface's screens, drawn for the 720 x 1280 reference screen:
// the palette, the type sizes and the pieces every screen is made of (panels, buttons, labels).
struct UiKit {
    static constexpr engine::Color CREAM = engine::Color::FromBytes(0xFF, 0xF6, 0xE5);
    static constexpr engine::Color BROWN = engine::Color::FromBytes(0x6B, 0x4A, 0x2F);
    static constexpr engine::Color TEXT_DARK = engine::Color::FromBytes(0x3A, 0x2A, 0x1E);
    static constexpr engine::Color WHITE = engine::Color::FromBytes(0xFF, 0xFF, 0xFF);
    static constexpr engine::Color YELLOW = engine::Color::FromBytes(0xFF, 0xC8, 0x3D);
    static constexpr engine::Color SKY = engine::Color::FromBytes(0x5B, 0xC0, 0xEB);
    static constexpr engine::Color CORAL = engine::Color::FromBytes(0xF2, 0x70, 0x8A);
    static constexpr engine::Color OUTLINE_ON_SKY = engine::Color::FromBytes(0x2A, 0x1E, 0x14);

    // The game's title: the lobby and the loading card show it at the same place and size, so
    // that the fade from one to the other shows one title.
    static constexpr glm::vec2 TITLE_POSITION{0.0f, -200.0f}; // centre, below the top edge
    static constexpr glm::vec2 TITLE_SIZE{640.0f, 280.0f};
    // The lobby's lowest buttons and their captions end this far above the bottom edge; what
    // the loading card shows below it never lies over them.
    static constexpr float LOBBY_BUTTONS_BOTTOM = 160.0f;

    static constexpr int SIZE_PLAY_HEIGHT = 96;
    static constexpr int SIZE_TITLE = 56;
    static constexpr int SIZE_BUTTON = 44;
    static constexpr int SIZE_BODY = 34;
    static constexpr int SIZE_SMALL = 26;

    enum class ButtonKind { Primary, Secondary, Danger };

    // An element placed by anchors: anchorMin/Max, pivot, anchored position and size delta.
    static engine::GameObject& Element(const std::string& name, engine::GameObject* parent, glm::vec2 anchorMin,
                                       glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 position, glm::vec2 size);
    // An element centred on an anchor point of its parent, of a fixed size.
    static engine::GameObject& At(const std::string& name, engine::GameObject* parent, glm::vec2 anchor,
                                  glm::vec2 position, glm::vec2 size);
    // An element that covers its parent.
    static engine::GameObject& Stretch(const std::string& name, engine::GameObject* parent);

    // A picture from assets/art; a plain colour when the picture is missing.
    static engine::Image& Picture(engine::GameObject& object, const std::string& artPath,
                                  engine::Color tint = WHITE);
    static engine::Image& Solid(engine::GameObject& object, engine::Color color);
    // A cream rounded panel with its brown outline and a soft shade beneath, drawn at its size.
    static engine::Image& PanelShape(engine::GameObject& object, glm::vec2 size);

    // A text; with an outline it reads on the sky.
    static engine::Text& Label(engine::GameObject& object, const std::string& text, int size, bool bold,
                               engine::Color color, engine::TextAnchor alignment, float outline = 0.0f);
    // A label of a fixed term, shown in the language current when it appears.
    static engine::Text& TermLabel(engine::GameObject& object, const std::string& term, int size, bool bold,
                                   engine::Color color, engine::TextAnchor alignment, float outline = 0.0f);
    // Makes a text show a fixed term whenever it appears.
    static void Localize(engine::Text& text, const std::string& term);

    // A rounded button with a caption, at a position of its parent's anchor point.
    static engine::Button& TextButton(const std::string& name, engine::GameObject& parent, glm::vec2 anchor,
                                      glm::vec2 position, glm::vec2 size, ButtonKind kind,
                                      const std::string& captionTerm, int captionSize = SIZE_BUTTON);
    // A round icon button from assets/art/ui.
    static engine::Button& IconButton(const std::string& name, engine::GameObject& parent, glm::vec2 anchor,
                                      glm::vec2 position, float size, const std::string& iconArt);
    // The caption text of a button made by TextButton.
    static engine::Text* Caption(engine::Button& button);
};

} // namespace game
