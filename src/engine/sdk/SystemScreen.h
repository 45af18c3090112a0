#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/object/Component.h"

namespace engine {

class GameObject;
class InputState;

namespace sdk {

// A screen that an outside service puts over the game (an ad, the leaderboard), the way a phone
// shows another app's screen on top: while one is open the game below gets no input at all. The
// engine hands the frame's back key to the topmost screen and then withholds the frame's input
// from the game, after the interface's pointer dispatch has served the screen's own buttons.
//
// Each screen is the root of its own canvas in the scene kept across loads, drawn above every
// canvas of the game; it closes by destroying its object.
class SystemScreen : public Component {
public:
    static constexpr int SORTING_ORDER = 30000;

    static bool AnyOpen();
    // Engine, phase 1, after the pointer dispatch.
    static void TakeInput(InputState& input);

    // Closes the screen (its object goes at the end of the frame).
    void Close();
    bool IsClosing() const { return _closing; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The back key while this screen is on top.
    virtual void OnBack() { Close(); }
    virtual void OnClosed() {}

    // Builders for the screen's interface, in the 720 x 1280 reference units.
    static GameObject& MakeRoot(const std::string& name);
    static GameObject& MakeBox(const std::string& name, GameObject& parent, glm::vec2 anchor, glm::vec2 size,
                               glm::vec2 position);
    // A box stretched over the whole of its parent.
    static GameObject& MakeFill(const std::string& name, GameObject& parent);
    // A text of the given size and colour filling its box.
    static GameObject& MakeLabel(const std::string& name, GameObject& parent, const std::string& text, int size,
                                 bool bold, glm::vec2 anchor, glm::vec2 boxSize, glm::vec2 position);
    // A text in the player's language: English, or Korean when the device speaks it.
    static const std::string& Say(const std::string& english, const std::string& korean);

private:
    bool _closing = false;
};

} // namespace sdk
} // namespace engine
