/*
 * Keeps the state of one press from Down to Up and decides who hears of it. Down offers the press
 * to the UI and, if nothing there takes it, to the world; Move and Up then follow whichever side
 * was recorded. Receivers are remembered through weak pointers, because any callback may destroy
 * nodes, and the whole record is dropped when the press ends. Hits are tested against a draw list
 * collected at the time of the call.
 */
#include "engine/input/pointer_router.hpp"

#include <optional>

#include "engine/input/collider_2d.hpp"
#include "engine/input/node_lookup.hpp"
#include "engine/render/screen_geometry.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/node.hpp"

namespace engine::input {

namespace {

// The nearest component from `node` up that implements Handler and passes `accept`.
template <class Handler, class Accept = bool (*)(const Handler&)>
std::pair<scene::Component*, Handler*> NearestHandler(scene::Node* node,
                                                      Accept accept = [](const Handler&) { return true; }) {
    // Starts at `node` itself, then climbs through its parents. The component is returned beside
    // the handler because the weak reference is taken from it.
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && accept(*handler))
                return {component.get(), handler};
        }
    }
    return {nullptr, nullptr};
}

// Through the main camera; none when no camera is drawing.
std::optional<gfx::Vec3> ToWorld(const render::DrawList& list, gfx::Vec2 position) {
    if (list.Cameras().empty()) return std::nullopt;
    return list.Cameras().front()->ScreenToWorldPoint(position);
}

}  // namespace

// `handler` points into the component's object, so it is handed out only while that object is
// alive and not marked destroyed.
template <class Handler>
Handler* PointerRouter::Target<Handler>::Get() const {
    const auto alive = component.lock();
    return alive && !alive->IsDestroyed() ? handler : nullptr;
}

PointerRouter::PointerRouter(RootsProvider roots, render::SortingLayers layers)
    : _roots(std::move(roots)), _layers(std::move(layers)) {}

void PointerRouter::Down(gfx::Vec2 position) {
    // Must run before `_lastPosition` is overwritten, so that the old press is released where the
    // pointer was last seen.
    if (_pressed) Up(_lastPosition);  // a lost release: end the old press first
    _pressed = true;
    _dragged = false;
    _pressPosition = _lastPosition = position;
    ForgetPress();

    const std::vector<scene::Node*> roots = _roots();
    const auto list = render::DrawList::Collect(roots, _layers);
    if (!PressUi(list, position)) PressWorld(list, roots, position);
}

bool PointerRouter::PressUi(const render::DrawList& list, gfx::Vec2 position) {
    const auto* entry = UiPressTarget(list, position);
    if (!entry) return false;
    // Returning true keeps the press from the world too. Nothing has been recorded, so the moves
    // and release that follow reach no handler.
    if (!entry->interactable) return true;  // swallowed by a locked group
    // Kept even when no handler is found, since Move starts its search for a drag handler from
    // this node.
    _pressedNode = entry->node->weak_from_this();
    auto [component, handler] = NearestHandler<ui::IPointerHandler>(entry->node);
    if (handler) {
        _uiPress = {component->weak_from_this(), handler};
        handler->HandlePointerDown(UiEvent(position));
    }
    return true;
}

void PointerRouter::PressWorld(const render::DrawList& list, const std::vector<scene::Node*>& roots,
                               gfx::Vec2 position) {
    const auto world = ToWorld(list, position);
    if (!world) return;
    Collider2D* collider = ColliderAt(list, roots, *world);
    if (!collider) return;
    // Recorded before the handler check: a press on a collider without a handler can still enter
    // others as it moves.
    _worldOver = collider->weak_from_this();
    auto [component, handler] = NearestHandler<IPointerHandler>(&collider->GetNode());
    if (!handler) return;
    _worldPress = {component->weak_from_this(), handler};
    handler->OnPointerDown({position, *world});
}

void PointerRouter::Move(gfx::Vec2 position) {
    if (!_pressed) {
        _lastPosition = position;
        return;
    }
    if (auto pressedNode = _pressedNode.lock()) {
        // Measured from the press, not the last move: two steps of 15 the same way give 15, then
        // 30, and the drag starts on the second. If no handler wants it, each later move past the
        // threshold searches again.
        if (!_dragged && (position - _pressPosition).Length() > KDragThreshold) {
            auto [component, handler] = NearestHandler<ui::IPointerHandler>(
                pressedNode.get(), [](const ui::IPointerHandler& candidate) { return candidate.WantsDrag(); });
            if (handler) {
                _uiDrag = {component->weak_from_this(), handler};
                _dragged = true;
            }
        }
        // Made on every move, drag or not, so the first drag event carries only the latest step
        // (15 in the case above), not the whole way from the press.
        const ui::PointerEvent event = UiEvent(position);
        if (auto* drag = _uiDrag.Get()) drag->HandleDrag(event);
        return;
    }
    _lastPosition = position;
    if (_worldOver.expired() && !_worldPress.Get()) return;  // the press began on nothing in the world
    const std::vector<scene::Node*> roots = _roots();
    const auto list = render::DrawList::Collect(roots, _layers);
    const auto world = ToWorld(list, position);
    if (!world) return;
    Collider2D* collider = ColliderAt(list, roots, *world);
    // Leaving a collider for empty space does not clear `_worldOver`, so coming back to the same
    // one is silent; going from A to B and back to A enters B, then A.
    if (!collider || collider == _worldOver.lock().get()) return;
    _worldOver = collider->weak_from_this();
    auto [component, handler] = NearestHandler<IPointerHandler>(&collider->GetNode());
    if (handler) handler->OnPointerEnter({position, *world});
}

void PointerRouter::Up(gfx::Vec2 position) {
    if (!_pressed) return;
    _pressed = false;
    // The pressed node may be gone while the handler, found on a parent, still lives; it must hear
    // the release all the same.
    if (!_pressedNode.expired() || _uiPress.Get()) {
        ui::PointerEvent event = UiEvent(position);
        event.dragged = _dragged;
        auto* press = _uiPress.Get();
        auto* drag = _uiDrag.Get();
        if (press) press->HandlePointerUp(event);
        // One handler can be both pressed and dragged; the check keeps it from hearing the release
        // twice.
        if (drag && drag != press) drag->HandlePointerUp(event);
    } else if (auto* handler = _worldPress.Get()) {
        const auto list = render::DrawList::Collect(_roots(), _layers);
        handler->OnPointerUp({position, ToWorld(list, position).value_or(gfx::Vec3{})});
    }
    ForgetPress();
    _lastPosition = position;
}

void PointerRouter::ForgetPress() {
    _uiPress = {};
    _uiDrag = {};
    _worldPress = {};
    _worldOver.reset();
    _pressedNode.reset();
}

Collider2D* PointerRouter::ColliderAt(const render::DrawList& list, const std::vector<scene::Node*>& roots,
                                      gfx::Vec3 world) const {
    // Drawn colliders in paint order, topmost first; then any others, last in the tree first.
    const auto& entries = list.Entries();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->kind != render::DrawEntryKind::World) continue;
        auto* collider = entry->node->GetComponent<Collider2D>();
        if (collider && collider->OverlapPoint(world)) return collider;
    }
    // Drawn colliders that missed are tested again here, which changes nothing. Those under a
    // canvas are left out, as the world pass is not for UI nodes.
    std::vector<Collider2D*> all;
    for (scene::Node* root : roots) {
        if (!root || !root->ActiveInHierarchy()) continue;
        for (Collider2D* collider : root->GetComponentsInChildren<Collider2D>())
            if (!scene::Canvas::Of(collider->GetNode())) all.push_back(collider);
    }
    for (auto collider = all.rbegin(); collider != all.rend(); ++collider)
        if ((*collider)->OverlapPoint(world)) return *collider;
    return nullptr;
}

// Moves `_lastPosition` on, so call it once per pointer event: from (100, 50) to (110, 50) the
// delta is (10, 0), and a second call would give (0, 0).
ui::PointerEvent PointerRouter::UiEvent(gfx::Vec2 position) {
    ui::PointerEvent event{position, position - _lastPosition, _pressPosition, false};
    _lastPosition = position;
    return event;
}

}  // namespace engine::input
