/*
 * Gathers a frame's draw requests from world renderers and canvases, then has the painter prepare
 * and draw them. Collect fills _requests, and Walk carries opacity, clip, camera and press state
 * down each canvas's hierarchy. Requests under a waiting gate are tagged with it in the parallel
 * _requestGates; DecideWaiting settles those gates after the painter has prepared the frame and
 * before anything is painted. Interface reuses the same walk with _collectingHits set, recording
 * graphics for pointer hits instead of requests.
 */
#include "engine/render/RenderList.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/CanvasScaler.h"
#include "engine/gui/ContentSizeFitter.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/RectMask.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/RectTransformUtility.h"
#include "engine/gui/ShowWhenReady.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
RenderList*& CurrentList() {
    static RenderList* current = nullptr;
    return current;
}

// Drops the entries of freed objects, keeping the order of the rest.
template <typename T>
void Prune(std::vector<Ref<T>>& refs) {
    refs.erase(std::remove_if(refs.begin(), refs.end(), [](const Ref<T>& ref) { return ref.Get() == nullptr; }),
               refs.end());
}

std::optional<ScreenRect> Intersect(const std::optional<ScreenRect>& a, const ScreenRect& b) {
    if (!a) return b;
    const float x0 = std::max(a->XMin(), b.XMin()), y0 = std::max(a->YMin(), b.YMin());
    const float x1 = std::min(a->XMax(), b.XMax()), y1 = std::min(a->YMax(), b.YMax());
    // The inner max turns rectangles that do not meet into an empty one instead of one of negative
    // size: 0 to 10 against 20 to 30 gives 20 to 20.
    return ScreenRect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// A world-space canvas falls back to the main camera. A camera canvas without a camera gets null,
// the same answer as an overlay.
const Camera* ViewOf(Canvas& canvas) {
    switch (canvas.GetRenderMode()) {
    case RenderMode::ScreenSpaceOverlay: return nullptr;
    case RenderMode::ScreenSpaceCamera: return canvas.WorldCamera();
    case RenderMode::WorldSpace: return canvas.WorldCamera() ? canvas.WorldCamera() : Camera::Main();
    }
    return nullptr;
}

glm::vec2 ScreenOf(const UiDrawContext& context, glm::vec3 world) {
    // With the pivot at 100 and a scale of 0.9, a point at 150 moves to 145 before it is
    // projected.
    if (context.Pressed) world = context.PressPivot + (world - context.PressPivot) * context.PressScale;
    return RectTransformUtility::WorldToScreenPoint(context.View, world);
}

} // namespace

DrawRequest QuadRequest(DrawKind kind, const glm::vec2 (&corners)[4]) {
    DrawRequest request;
    request.Kind = kind;
    glm::vec2 origin = corners[0];
    glm::vec2 across = corners[3] - corners[0];
    const glm::vec2 up = corners[1] - corners[0];
    // Corners that run clockwise show the quad's back: draw it mirrored along its x axis.
    if (across.x * up.y - across.y * up.x < 0.0f) {
        // Starting from the other lower corner makes the x axis point the right way again. With
        // the lower left corner at (20,0), lower right at (0,0) and upper left at (20,10), the
        // cross product is -200, so the origin becomes (0,0) and across (20,0): rotation 0 with a
        // flip, not half a turn.
        origin = corners[3];
        across = -across;
        request.FlipX = true;
    }
    request.Destination = ScreenRect{origin.x, origin.y, glm::length(across), glm::length(up)};
    const float angle = std::atan2(across.y, across.x);
    // Rounding noise in the corners is snapped to exactly 0, so an upright quad counts as
    // unrotated.
    request.Rotation = std::abs(angle) < 1e-5f ? 0.0f : angle;
    request.Pivot = glm::vec2(0.0f);
    return request;
}

// Remembers the list that was current, so that destroying this one makes that one current again.
RenderList::RenderList() : _previous(CurrentList()) { CurrentList() = this; }

RenderList::~RenderList() {
    if (CurrentList() == this) CurrentList() = _previous;
}

RenderList* RenderList::Current() { return CurrentList(); }

// A second registration is ignored; a duplicate entry would have the renderer collected, and so
// drawn, twice.
void RenderList::Register(Renderer& renderer) {
    for (const auto& ref : _renderers)
        if (ref.Get() == &renderer) return;
    _renderers.push_back(MakeRef(renderer));
}

void RenderList::Register(Canvas& canvas) {
    for (const auto& ref : _canvases)
        if (ref.Get() == &canvas) return;
    _canvases.push_back(MakeRef(canvas));
}

void RenderList::Register(Camera& camera) {
    for (const auto& ref : _cameras)
        if (ref.Get() == &camera) return;
    _cameras.push_back(MakeRef(camera));
}

void RenderList::Register(ShowWhenReady& gate) {
    for (const auto& ref : _gates)
        if (ref.Get() == &gate) return;
    _gates.push_back(MakeRef(gate));
}

Camera* RenderList::MainCamera() {
    Prune(_cameras);
    Camera* main = nullptr;
    for (const auto& ref : _cameras) {
        Camera* camera = ref.Get();
        if (!camera || !camera->IsActiveAndEnabled() || camera->GetGameObject().Tag != Camera::MAIN_CAMERA_TAG) continue;
        // The lowest creation index wins, whatever order the cameras registered in.
        if (!main || camera->CreationIndex() < main->CreationIndex()) main = camera;
    }
    return main;
}

void RenderList::SortCanvases() {
    Prune(_canvases);
    // Raw pointers are gathered afresh on each call, after the freed canvases have been pruned, so
    // none is carried over from an earlier frame.
    _sortedCanvases.clear();
    for (const auto& ref : _canvases) {
        Canvas* canvas = ref.Get();
        if (canvas && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) _sortedCanvases.push_back(canvas);
    }
    // Registration follows waking order, which is creation order for canvases made active.
    // An insertion sort: stable without the buffer a stable sort would allocate, and quick on
    // the few canvases a screen has.
    for (size_t i = 1; i < _sortedCanvases.size(); ++i) {
        Canvas* canvas = _sortedCanvases[i];
        size_t j = i;
        // The strict comparison leaves equal orders as registered: 2, 0, 2, 1 becomes 0, 2, 2, 1
        // and then 0, 1, 2, 2, with the two 2s never changing places.
        for (; j > 0 && _sortedCanvases[j - 1]->SortingOrder > canvas->SortingOrder; --j)
            _sortedCanvases[j] = _sortedCanvases[j - 1];
        _sortedCanvases[j] = canvas;
    }
}

std::vector<Canvas*> RenderList::RootCanvases() {
    SortCanvases();
    return _sortedCanvases;
}

void RenderList::Prepare() {
    // Freed renderers and cameras leave their lists here too: a frame without a painter (headless)
    // collects nothing, and the lists would otherwise keep growing with every object made.
    Prune(_renderers);
    Prune(_cameras);
    SortCanvases();
    for (Canvas* canvas : _sortedCanvases) {
        if (CanvasScaler* scaler = canvas->GetGameObject().GetComponent<CanvasScaler>();
            scaler && scaler->IsActiveAndEnabled())
            scaler->Apply();
        canvas->Refresh();
    }
    // A second pass, so layouts are rebuilt only after every root canvas has been scaled and
    // refreshed.
    for (Canvas* canvas : _sortedCanvases) LayoutRebuilder::ForceRebuildLayoutImmediate(canvas->GetRectTransform());
}

void RenderList::Add(DrawRequest request) {
    if (_collectingHits) return;
    // Overwrites whatever order the caller set; the place in the frame is decided by the sequence
    // of Add calls alone.
    request.Order = _order++;
    _requests.push_back(request);
    // Must grow in step with _requests, since DecideWaiting and Render read both with the same
    // index.
    _requestGates.push_back(_gate);
}

void RenderList::CollectWorld() {
    Camera* camera = Camera::Main();
    if (!camera || camera->PixelWidth() <= 0.0f || camera->PixelHeight() <= 0.0f) return;
    Prune(_renderers);
    _sortedRenderers.clear();
    for (const auto& ref : _renderers) {
        Renderer* renderer = ref.Get();
        if (renderer && renderer->Visible && renderer->IsActiveAndEnabled()) _sortedRenderers.push_back(renderer);
    }
    // The creation index makes the order total, so a plain sort (which allocates nothing) is stable.
    std::sort(_sortedRenderers.begin(), _sortedRenderers.end(), [](const Renderer* a, const Renderer* b) {
        const int la = a->SortingLayerValue(), lb = b->SortingLayerValue();
        // The layer outranks the order within it: layer 0 with order 5 is drawn before layer 1
        // with order 0.
        if (la != lb) return la < lb;
        if (a->SortingOrder != b->SortingOrder) return a->SortingOrder < b->SortingOrder;
        return a->CreationIndex() < b->CreationIndex();
    });
    for (Renderer* renderer : _sortedRenderers) renderer->Collect(*this, *camera);
}

// The context and blocks are copies, so what a component changes reaches this object and its
// descendants but not its siblings. _gate is a member shared by the whole walk, so each exit after
// it may have changed has to put the outer one back.
void RenderList::Walk(GameObject& object, UiDrawContext context, bool blocks) {
    if (!object.ActiveSelf() || object.IsPendingDestroy()) return;
    // The outermost waiting gate holds everything under it.
    ShowWhenReady* const outerGate = _gate;
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) continue;
        if (auto* gate = dynamic_cast<ShowWhenReady*>(component.get())) {
            if (!gate->IsShown()) {
                if (!_gate) _gate = gate;
                else if (!_collectingHits) _nestedGates.emplace_back(_gate, gate);
            }
            // Also true where this gate already shows but one further out is still waiting.
            context.Held = _gate != nullptr;
        } else if (auto* group = dynamic_cast<CanvasGroup*>(component.get())) {
            // Under a parent opacity of 0.5, a group of 0.5 gives 0.25, or 0.5 if it ignores its
            // parents. Blocking works alike: one group that does not block switches it off for
            // everything below, until a group that ignores its parents sets it anew.
            context.Alpha = group->IgnoreParentGroups ? group->Alpha : context.Alpha * group->Alpha;
            blocks = group->IgnoreParentGroups ? group->BlocksRaycasts : blocks && group->BlocksRaycasts;
        } else if (dynamic_cast<RectMask*>(component.get())) {
            if (auto* rect = dynamic_cast<RectTransform*>(&object.GetTransform())) {
                const auto corners = rect->GetWorldCorners();
                // The clip is the upright box around the four projected corners, so a 100 by 100
                // mask turned by 45 degrees clips to about 141 by 141. The huge starting values
                // lose to the first corner.
                glm::vec2 lo(1e30f), hi(-1e30f);
                for (const glm::vec3& corner : corners) {
                    const glm::vec2 p = ScreenOf(context, corner);
                    lo = glm::min(lo, p);
                    hi = glm::max(hi, p);
                }
                context.Clip = Intersect(context.Clip, ScreenRect::MinMax(lo.x, lo.y, hi.x, hi.y));
            }
        } else if (auto* button = dynamic_cast<Button*>(component.get())) {
            if (button->IsPressed() && button->IsActiveAndEnabled()) {
                const glm::vec3 pivot = object.GetTransform().Position();
                const glm::vec3 mapped = context.Pressed ? context.PressPivot + (pivot - context.PressPivot) * context.PressScale : pivot;
                context.PressScale = (context.Pressed ? context.PressScale : 1.0f) * button->PressedScale;
                context.PressPivot = context.Pressed ? mapped : pivot;
                // Shrinking about the mapped pivot by the product equals the two shrinks in turn.
                context.Pressed = true;
            }
        }
    }
    // A fully transparent subtree draws nothing and is left early. The hit walk goes on, so its
    // graphics are still recorded for pointer hits.
    if (context.Alpha <= 0.0f && !_collectingHits) {
        _gate = outerGate;
        return;
    }
    // A separate pass, so that a group, mask or gate also applies to this object's own graphics
    // when it is listed after them.
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->IsActiveAndEnabled()) continue;
        if (_collectingHits) {
            // Graphics that do not block are recorded too, with the flag false, leaving the
            // decision to whoever reads the hits.
            if (graphic->RaycastTarget) _hits.push_back(UiHit{graphic, context.View, context.Clip, blocks});
        } else {
            graphic->Collect(*this, context);
        }
    }
    // Children follow the object's own graphics and therefore land on top of them.
    for (size_t i = 0; i < object.Children().size(); ++i) Walk(*object.Children()[i], context, blocks);
    _gate = outerGate;
}

void RenderList::CollectInterface() {
    SortCanvases();
    for (Canvas* canvas : _sortedCanvases) {
        UiDrawContext context;
        context.View = ViewOf(*canvas);
        // Only a world-space canvas is skipped for want of a camera; a camera canvas without one
        // is still walked, with no view.
        if (canvas->GetRenderMode() != RenderMode::ScreenSpaceOverlay && !context.View &&
            canvas->GetRenderMode() == RenderMode::WorldSpace)
            continue;
        Walk(canvas->GetGameObject(), context, true);
    }
}

// The time is checked before a graphic is made, so a frame can overrun by the last one. With a
// limit of 0.004 and texts taking 0.003 each, the first two are made (0.006 spent) and the third
// is turned away. The count relies on callers reporting through MadeHeld.
bool RenderList::MayMakeHeld() {
    // Always one a frame, so that a held window comes up however long its texts take.
    if (_heldMade == 0 || _heldSpent < HeldMakingPerFrameSeconds) return true;
    // Lists the gate once, so DecideWaiting keeps it waiting even if all the requests that were
    // added are ready.
    if (_gate && std::find(_heldBack.begin(), _heldBack.end(), _gate) == _heldBack.end()) _heldBack.push_back(_gate);
    return false;
}

void RenderList::Collect() {
    _requests.clear();
    _requestGates.clear();
    _heldBack.clear();
    _nestedGates.clear();
    _heldSpent = 0.0;
    _heldMade = 0;
    _gate = nullptr;
    _order = 0;
    _collectingHits = false;
    // The world goes first, so its requests get lower order numbers and the interface is painted
    // over it.
    CollectWorld();
    CollectInterface();
}

void RenderList::DecideWaiting(const Painter& painter) {
    // A gate is ready when every one of its requests is; the gates of a frame are few.
    _waitingGates.clear();
    // Finds or adds the gate's entry. The reference points into _waitingGates, and a later call
    // may add an entry and move the storage, so it must be used before the next call.
    const auto readiness = [this](ShowWhenReady* gate) -> bool& {
        for (auto& [waiting, ready] : _waitingGates)
            if (waiting == gate) return ready;
        return _waitingGates.emplace_back(gate, true).second;
    };
    for (size_t i = 0; i < _requests.size(); ++i)
        if (ShowWhenReady* gate = _requestGates[i]) {
            bool& ready = readiness(gate);
            // One unready request settles the gate for this frame, and the painter is not asked
            // about the rest.
            if (ready && !painter.IsReady(_requests[i])) ready = false;
        }
    // Comes after the requests, so that being turned away overrides their readiness; a gate
    // without any request gets its entry here.
    for (ShowWhenReady* gate : _heldBack) readiness(gate) = false;
    for (const auto& [gate, ready] : _waitingGates) gate->Decide(ready);
    // What showed with an outer gate stays shown.
    for (const auto& [outer, inner] : _nestedGates)
        if (outer->IsShown()) inner->Show();
}

void RenderList::Render(Painter& painter, Color clearColor) {
    Collect();
    // Held requests are prepared too: that is what gets them ready.
    painter.PrepareFrame(_requests);
    DecideWaiting(painter);
    painter.Clear(clearColor);
    // IsShown is read after the decisions, so a gate found ready just now is painted in this same
    // frame.
    for (size_t i = 0; i < _requests.size(); ++i)
        if (!_requestGates[i] || _requestGates[i]->IsShown()) painter.Draw(_requests[i]);
}

void RenderList::ShowWaiting() {
    // Goes through the registered gates rather than those of a collected frame, so it needs no
    // Collect beforehand.
    Prune(_gates);
    for (const auto& ref : _gates)
        if (ShowWhenReady* gate = ref.Get()) gate->Show();
}

// The returned list is refilled by the next call, so a caller should not keep the reference or its
// element pointers across frames. The requests of the last collected frame stay as they were.
const std::vector<UiHit>& RenderList::Interface() {
    _hits.clear();
    _collectingHits = true;
    CollectInterface();
    _collectingHits = false;
    return _hits;
}

} // namespace engine
