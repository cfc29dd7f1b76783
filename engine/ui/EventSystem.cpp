/*
 * Turns queued pointer events into calls on UI handlers. ProcessEvents takes the events in order
 * and keeps one PointerState per pointer id: Down records which objects own the press and the
 * drag, and Move and Up act on that record. The object under the pointer comes from a fresh
 * raycast, while objects remembered between events are held by Ref because handlers may destroy
 * them.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {
namespace {

// Returns a snapshot, so a handler that adds or removes components while it is being called does
// not disturb the caller's loop. A null or inactive object gives an empty list.
template <typename Handler>
std::vector<Ref<Component>> HandlersOn(GameObject* object) {
    std::vector<Ref<Component>> out;
    if (!object || !object->activeInHierarchy()) return out;
    for (auto& c : object->components()) {
        if (c->IsDestroyed() || !dynamic_cast<Handler*>(c.get())) continue;
        // A component that is not a Behaviour has no enabled state to test, so it passes.
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
        out.emplace_back(c.get());
    }
    return out;
}

// Calls every live handler on the object; handlers may switch each other off on the way.
template <typename Handler, typename Call>
void Execute(GameObject* object, Call&& call) {
    for (auto& ref : HandlersOn<Handler>(object)) {
        Component* c = ref.get();
        // The list was taken before the first call, so a component destroyed since then has to be
        // dropped here.
        if (!c) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
        call(*dynamic_cast<Handler*>(c));
    }
}

// Climbs from the object to the root and stops at the first one with a live handler. For a label
// inside a button, a click search starting at the label returns the button.
template <typename Handler>
GameObject* FindHandler(GameObject* object) {
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        if (!HandlersOn<Handler>(t->gameObject()).empty()) return t->gameObject();
    return nullptr;
}

// Only the nearest handling object gets the call; it does not bubble further. The object is
// returned so that Down can remember it as the press.
template <typename Handler, typename Call>
GameObject* ExecuteHierarchy(GameObject* object, Call&& call) {
    GameObject* target = FindHandler<Handler>(object);
    if (target) Execute<Handler>(target, call);
    return target;
}

// Each mask is tested in its own local space, so rotated and scaled masks clip correctly. A node
// without masks passes.
bool InsideMasks(const UiNode& node, Vector2 screen) {
    for (const RectTransform* m : *node.masks)
        if (!m->rect().Contains(m->transform()->InverseTransformPoint(screen).xy())) return false;
    return true;
}

GameObject* TopHit(Vector2 screen) {
    auto hits = EventSystem::RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front().object;
}

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) {
    std::vector<RaycastResult> hits;
    auto canvases = Canvas::SortedCanvases();
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        canvases[i]->Walk([&](const UiNode& node) {
            auto* graphic = node.object->GetComponent<Graphic>();
            // The cheap flags are tested first, leaving the geometry for graphics that could take
            // the hit.
            if (!graphic || !graphic->isActiveAndEnabled() || !graphic->raycastTarget_ || !node.blocksRaycasts) return;
            if (!graphic->HitTest(screen) || !InsideMasks(node, screen)) return;
            hits.push_back({node.object, graphic, static_cast<int>(i), node.order});
        });
    }
    // Hits were gathered in draw order. If canvas 0 gave A, B and canvas 1 gave C, the result is
    // C, B, A.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

// An unknown id gives false, which includes a lifted finger, since its entry is erased.
bool EventSystem::IsPointerOverGameObject(std::int64_t pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && !it->second.hovered.empty() && it->second.hovered.front();
}

void EventSystem::OnDisable() {
    // Another event system may have become current since this one was enabled, so only its own
    // registration is cleared.
    if (current_.get() == this) current_.Reset();
    queue_.clear();
}

void EventSystem::ProcessEvents() {
    // Taking the queue out first means events pushed by a handler wait for the next call instead
    // of changing the vector being looped over.
    auto events = std::move(queue_);
    queue_.clear();
    for (const PointerEvent& e : events) {
        bool touch = e.id != PointerEvent::kMouseId;
        // A finger exists from its down to its up; anything else about it is stale.
        if (touch && e.action != PointerAction::Down && !pointers_.count(e.id)) continue;
        PointerState& s = pointers_[e.id];
        // Built before s.position is overwritten, because delta needs the old value: from (100,
        // 50) to (104, 53) it is (4, 3).
        PointerEventData data{e.id, e.position, e.position - s.position, s.pressPosition, s.dragging};
        s.position = e.position;
        switch (e.action) {
            case PointerAction::Down: Down(s, data); break;
            case PointerAction::Move: Move(s, data); break;
            case PointerAction::Up: Up(s, data, touch); break;
        }
        // Erased only after Up returns, since s refers into the map. The mouse's entry stays,
        // keeping its hover and last position.
        if (e.action == PointerAction::Up && touch) pointers_.erase(e.id);
        // A handler switched the event system off: what it knew of the pointers is stale.
        if (!isActiveAndEnabled()) {
            pointers_.clear();
            return;
        }
    }
}

void EventSystem::Down(PointerState& s, PointerEventData& data) {
    GameObject* hit = TopHit(data.position);
    UpdateHover(s, hit, data);
    // A second Down with no Up between them refreshes the hover but leaves the first press in
    // charge.
    if (s.pressed) return;
    s.pressed = true;
    s.dragging = false;
    s.eligibleForClick = true;
    s.pressPosition = data.pressPosition = data.position;
    data.dragging = false;
    GameObject* press = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An element that handles only clicks still has to own the press, because Up clicks only when
    // the press and the click handler are the same object.
    if (!press) press = FindHandler<IPointerClickHandler>(hit);
    s.press = press;
    // Found separately from the press, so a button can own the press while a scrolling parent owns
    // the drag.
    s.drag = FindHandler<IDragHandler>(hit);
    Execute<IInitializePotentialDragHandler>(s.drag.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Move(PointerState& s, PointerEventData& data) {
    UpdateHover(s, TopHit(data.position), data);
    if (s.pressed) UpdateDrag(s, data);
}

void EventSystem::UpdateDrag(PointerState& s, PointerEventData& data) {
    if (!s.drag) return;
    float threshold = static_cast<float>(pixelDragThreshold_);
    // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 36 + 64 =
    // 100 and starts the drag.
    if (!s.dragging && (data.position - s.pressPosition).SqrMagnitude() >= threshold * threshold) {
        Execute<IBeginDragHandler>(s.drag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        s.dragging = data.dragging = true;
    }
    if (!s.dragging) return;
    // The drag takes over from a different press object, which gets its pointer-up now and no
    // click later. An object that owns both keeps its press.
    if (s.press && s.press != s.drag) {
        Execute<IPointerUpHandler>(s.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        s.eligibleForClick = false;
        s.press.Reset();
    }
    Execute<IDragHandler>(s.drag.get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Up(PointerState& s, PointerEventData& data, bool touch) {
    // A release at a new position is handled as a move first, so hover and drag catch up even when
    // no Move event came before it.
    if (!(data.delta == Vector2{})) Move(s, data);
    if (s.pressed) {
        GameObject* press = s.press.get();
        // After a drag took the press this is null, and Execute then does nothing.
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        GameObject* click = FindHandler<IPointerClickHandler>(TopHit(data.position));
        if (press && press == click && s.eligibleForClick)
            Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        if (s.dragging) Execute<IEndDragHandler>(s.drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        s.pressed = s.dragging = s.eligibleForClick = false;
        s.press.Reset();
        s.drag.Reset();
    }
    // A finger that lifts leaves whatever it was over; the mouse stays where it is.
    if (touch) UpdateHover(s, nullptr, data);
}

// Compares the old and new parent chains. Going from one child of a panel to another, the first
// child exits and the second enters, while the panel hears nothing. The exits run before the
// enters.
void EventSystem::UpdateHover(PointerState& s, GameObject* hit, const PointerEventData& data) {
    std::vector<GameObject*> chain;
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) chain.push_back(t->gameObject());
    std::vector<Ref<GameObject>> old = std::move(s.hovered);
    s.hovered.assign(chain.begin(), chain.end());
    auto inOld = [&](GameObject* o) { return std::any_of(old.begin(), old.end(), [o](const Ref<GameObject>& r) { return r.get() == o; }); };
    for (auto& ref : old)
        if (GameObject* o = ref.get(); o && std::find(chain.begin(), chain.end(), o) == chain.end())
            Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    for (GameObject* o : chain)
        if (!inOld(o)) Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

}  // namespace engine::ui
