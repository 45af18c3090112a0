#pragma once

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace game {

class CommonLoadingProgress;

// The first screens of a run, built as their scenes would hold them, on the 720 x 1280
// reference: the maker's mark on a plain background, fading in and out; and the loading panel
// over a meadow sky with the title, the rounded bar two thirds of the width near the bottom,
// its percentage above and the message line below.
class LoadingScreens {
public:
    // Sorting order of the loading panel's canvas: over every screen of the game.
    static constexpr int LOADING_CANVAS_ORDER = 1000;
    static constexpr float LOGO_FADE_IN_SECONDS = 0.35f;
    static constexpr float LOGO_FADE_OUT_SECONDS = 0.3f;
    // The frame rate the start-up sets, which times the logo's fade against the scene load.
    static constexpr float LOGO_FRAME_RATE = 60.0f;
    // What is left of the mark when the card replaces it.
    static constexpr float LOGO_TRACE_ALPHA = 0.12f;

    // The logo scene's content: the start-up's Loader, GuiLogo and its canvas.
    static void BuildLogo(engine::Scene& scene, float logoSeconds);
    // The loading panel under `framework` (the root that outlasts "Loading"), with its bar.
    static CommonLoadingProgress& BuildLoadingPanel(engine::GameObject& framework);
};

} // namespace game
