#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/render/Painter.h"

namespace engine {

class Camera;
class Canvas;
class GameObject;
class Graphic;
class Renderer;
class ShowWhenReady;

// A request for a quad given by its screen corners (lower left, upper left, upper right, lower
// right): placed at the lower left corner and turned, mirrored when the corners run the other way.
DrawRequest QuadRequest(DrawKind kind, const glm::vec2 (&corners)[4]);

// What the interface walk knows at an element: the opacity of every canvas group above it, the
// clip rectangle of the scroll views around it, the camera its canvas is seen through (none for a
// screen overlay) and the pressed look's scale of a button above it.
struct UiDrawContext {
    float Alpha = 1.0f;
    std::optional<ScreenRect> Clip;
    const Camera* View = nullptr;
    // A pressed button shrinks its subtree about its own pivot; this maps its world points.
    bool Pressed = false;
    glm::vec3 PressPivot{0.0f};
    float PressScale = 1.0f;
    // Under a ShowWhenReady that waits: drawn only once all of it is ready.
    bool Held = false;
};

// A graphic of the interface as the last walk found it, in drawing order.
struct UiHit {
    Graphic* Element = nullptr;
    const Camera* View = nullptr;
    std::optional<ScreenRect> Clip;
    // False under a canvas group that blocks nothing (it lets taps through).
    bool BlocksRaycasts = true;
};

// The frame's drawing, owned by the engine: once a frame (phase 7, after LateUpdate and the
// canvases' refit) it asks every visible world renderer and every canvas for draw requests and
// hands them to the painter in one order, decided here and nowhere else:
//   1. world renderers through the game camera (Camera::Main), by sorting layer, then order in
//      layer, then creation order;
//   2. root canvases by sorting order (equal orders: creation order), each canvas's elements in
//      hierarchy order, a parent before its children, later siblings on top; a world-space or
//      camera canvas is projected through its camera, an overlay is in screen pixels.
// Pointer raycasts walk the interface part of the same order backwards (Interface), so what is
// drawn on top takes the tap. A subtree under a waiting ShowWhenReady is collected and prepared
// but left out of the painting until the painter has all it draws ready.
//
// Its buffers keep their capacity from frame to frame, so a frame like the last allocates nothing.
class RenderList {
public:
    RenderList();
    ~RenderList();
    RenderList(const RenderList&) = delete;
    RenderList& operator=(const RenderList&) = delete;

    // The current engine's list, or none.
    static RenderList* Current();

    // Collects the frame and paints it: clear colour first, then the requests in order.
    void Render(Painter& painter, Color clearColor);
    // A frame with nothing to paint on: whatever waits to be ready shows.
    void ShowWaiting();
    // Collects the frame's requests without painting (headless layout checks).
    void Collect();
    const std::vector<DrawRequest>& Requests() const { return _requests; }

    // The interface's graphics in drawing order, walked now (the same walk as drawing).
    const std::vector<UiHit>& Interface();

    // For renderers and graphics while collecting: adds a request at the next place of the frame.
    void Add(DrawRequest request);
    // For a held graphic with a picture of its own to make on the main thread (a text): whether
    // the frame still has time for it. A held window's texts are made a share a frame, so that no
    // frame has to make them all; one turned away keeps what holds it waiting.
    bool MayMakeHeld();
    void MadeHeld(double seconds) {
        _heldSpent += seconds;
        ++_heldMade;
    }
    // The time a frame gives held graphics before it turns the next away (one always goes).
    double HeldMakingPerFrameSeconds = 0.004;

    // Root canvases in drawing order, as of now.
    std::vector<Canvas*> RootCanvases();

    // The layout pass before drawing: canvas scalers, canvases refitted to the screen or their
    // camera, content-size fitters and layout groups. The engine runs it every frame, with or
    // without a painter, so headless tests see the same layout.
    void Prepare();

    // Renderers and canvases make themselves known when they wake; freed ones drop out.
    void Register(Renderer& renderer);
    void Register(Canvas& canvas);
    void Register(Camera& camera);
    void Register(ShowWhenReady& gate);
    // The first made of the active, enabled cameras tagged "MainCamera", or none.
    Camera* MainCamera();

private:
    void CollectWorld();
    void SortCanvases();
    void Walk(GameObject& object, UiDrawContext context, bool blocks);
    void CollectInterface();
    // Shows the waiting subtrees of this frame whose requests the painter has ready.
    void DecideWaiting(const Painter& painter);

    std::vector<DrawRequest> _requests;
    // Beside each request, the waiting ShowWhenReady it lies under, if any.
    std::vector<ShowWhenReady*> _requestGates;
    std::vector<Ref<ShowWhenReady>> _gates;
    ShowWhenReady* _gate = nullptr;
    std::vector<std::pair<ShowWhenReady*, bool>> _waitingGates;
    // Gates with something turned away this frame, and the time held graphics took.
    std::vector<ShowWhenReady*> _heldBack;
    // Waiting gates inside waiting ones (outer, inner): the inner shows with the outer.
    std::vector<std::pair<ShowWhenReady*, ShowWhenReady*>> _nestedGates;
    double _heldSpent = 0.0;
    int _heldMade = 0;
    std::vector<Ref<Renderer>> _renderers;
    std::vector<Renderer*> _sortedRenderers;
    std::vector<Ref<Canvas>> _canvases;
    std::vector<Ref<Camera>> _cameras;
    std::vector<Canvas*> _sortedCanvases;
    std::vector<UiHit> _hits;
    bool _collectingHits = false;
    int _order = 0;
    RenderList* _previous = nullptr;
};

} // namespace engine
