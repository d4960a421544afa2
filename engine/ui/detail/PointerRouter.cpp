/*
 * Keeps one State for each held pointer, from the press in Begin to the release in End, and picks
 * its press, click and drag targets once, at the press. Process compares the frame's pointers with
 * those states and calls Begin, Move or End, which raycast, send events to the targets and then
 * tell the listeners. Handlers run in the middle of this and may change m_states, so a State
 * reference may not outlive a Send or Notify.
 */
#include "engine/ui/detail/PointerRouter.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine::ui {

namespace {

template <class H> bool Has(const GameObject* go) {
    for (const auto& c : go->GetComponentList()) {
        if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled() && !c->IsDestroyQueued()) {
            return true;
        }
    }
    return false;
}

// Climbs from the object itself to the root and stops at the nearest one with a live handler of at
// least one of the given types; null in gives null out.
template <class... H> GameObject* FindUp(GameObject* from) {
    for (Transform* t = from ? from->GetTransform() : nullptr; t; t = t->GetParent()) {
        GameObject* go = t->GetGameObject();
        if ((Has<H>(go) || ...)) {
            return go;
        }
    }
    return nullptr;
}

// Calls f on each live handler of type H on the object; gathered first, as a handler may add
// or remove components.
template <class H, class F> void Send(GameObject* go, F&& f) {
    if (!go || go->IsDestroyPending() || !go->IsActiveInHierarchy()) {
        return;
    }
    std::vector<H*> handlers;
    for (const auto& c : go->GetComponentList()) {
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->IsActiveAndEnabled() && !c->IsDestroyQueued()) {
            handlers.push_back(h);
        }
    }
    for (H* h : handlers) {
        f(*h);
    }
}

// Lets a click on a button's label count as a click on the button.
bool IsSelfOrChildOf(const GameObject* go, const GameObject* ancestor) {
    return go && ancestor && go->GetTransform()->IsChildOf(ancestor->GetTransform());
}

} // namespace

PointerRouter::State* PointerRouter::Find(int id) {
    for (State& s : m_states) {
        if (s.id == id) {
            return &s;
        }
    }
    return nullptr;
}

PointerEventData PointerRouter::MakeEvent(const State& s, PointerEventType type, Vec2 position, Vec2 delta,
                                          GameObject* hit) const {
    PointerEventData e;
    e.pointerId = s.id;
    e.type = type;
    e.position = position;
    e.pressPosition = s.pressPosition;
    e.delta = delta;
    e.hitObject = hit;
    e.pressObject = s.press.Get();
    e.overUi = hit != nullptr;
    e.dragging = s.dragging;
    return e;
}

void PointerRouter::Notify(const PointerEventData& e) {
    if (m_listeners.empty()) {
        return;
    }
    // Listeners may add or remove listeners while being called, which would invalidate iteration
    // over m_listeners itself. One removed during the loop still receives the current event.
    auto copy = m_listeners;
    for (auto& [id, fn] : copy) {
        if (fn) {
            fn(e);
        }
    }
}

void PointerRouter::Process(const std::vector<Pointer>& pointers, const IUiRaycaster& raycaster) {
    for (State& s : m_states) {
        s.seen = false;
    }
    for (const Pointer& p : pointers) {
        State* s = Find(p.id);
        if (s && p.phase == PointerPhase::BEGAN) {
            // A new press before the old one's release was seen.
            End(*s, s->position, false, raycaster);
            s = nullptr;
        }
        if (!s) {
            // An unknown pointer begins whatever its phase, so one first seen as ENDED still gets
            // its down event here and its up, and possibly click, just below.
            Begin(p, raycaster);
            s = Find(p.id);
        } else {
            Move(*s, p.position, raycaster);
        }
        // A handler run by Begin or Move may have cancelled the pointer, so it is looked up again
        // after Begin.
        if (!s) {
            continue;
        }
        s->seen = true;
        if (p.phase == PointerPhase::ENDED) {
            End(*s, p.position, true, raycaster);
        }
    }
    // Pointers that vanished without a release (input reset, focus lost).
    for (size_t i = 0; i < m_states.size();) {
        // End erases the entry and the next one slides into index i, so i advances only past
        // pointers that were seen.
        if (!m_states[i].seen) {
            End(m_states[i], m_states[i].position, false, raycaster);
        } else {
            ++i;
        }
    }
}

void PointerRouter::CancelAll(const IUiRaycaster& raycaster) {
    while (!m_states.empty()) {
        End(m_states.back(), m_states.back().position, false, raycaster);
    }
}

void PointerRouter::Begin(const Pointer& p, const IUiRaycaster& raycaster) {
    State s;
    s.id = p.id;
    s.pressPosition = s.position = p.position;
    GameObject* hit = raycaster.RaycastObject(p.position);
    s.overUi = hit != nullptr;
    // Each target is searched for separately, so they can differ: a press on a button inside a
    // scrolling list can have the button as press and click target and the list as drag target.
    s.press = FindUp<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit);
    s.click = FindUp<IPointerClickHandler>(hit);
    s.drag = FindUp<IDragHandler>(hit);
    // Stored before any handler runs, so that the pointer already counts as held and can be
    // cancelled from the down event.
    m_states.push_back(s);
    PointerEventData e = MakeEvent(s, PointerEventType::Down, p.position, {0, 0}, hit);
    Send<IPointerDownHandler>(s.press.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    Notify(e);
}

void PointerRouter::Move(State& s, Vec2 position, const IUiRaycaster& raycaster) {
    // A pointer at rest sends nothing and is not raycast again, so overUi keeps its last value
    // even if the interface changes beneath it.
    if (position == s.position) {
        return;
    }
    Vec2 delta = position - s.position;
    GameObject* hit = raycaster.RaycastObject(position);
    s.overUi = hit != nullptr;
    int id = s.id;
    // Distance is measured from the press, not from the last position: with the threshold at 10, a
    // press at (100, 100) starts dragging at (106, 108). Starting a drag rules out the click for
    // good, but without a drag target the pointer stays clickable however far it travels.
    if (!s.dragging && s.drag.Get() && (position - s.pressPosition).Length() >= m_dragThreshold) {
        s.dragging = true;
        s.clickable = false;
        PointerEventData e = MakeEvent(s, PointerEventType::Move, position, delta, hit);
        Send<IDragHandler>(s.drag.Get(), [&](IDragHandler& h) { h.OnBeginDrag(e); });
    }
    State* st = Find(id); // looked up again: a handler may have cancelled the pointer
    if (!st) {
        return;
    }
    st->position = position;
    PointerEventData e = MakeEvent(*st, PointerEventType::Move, position, delta, hit);
    if (st->dragging) {
        Send<IDragHandler>(st->drag.Get(), [&](IDragHandler& h) { h.OnDrag(e); });
    }
    Notify(e);
}

void PointerRouter::End(State& s, Vec2 position, bool allowClick, const IUiRaycaster& raycaster) {
    if (position != s.position) {
        Move(s, position, raycaster);
    }
    // s refers into m_states, so the erase below would invalidate it; the copy keeps the targets
    // and flags for the remaining events.
    State st = s; // the entry goes before the handlers run
    m_states.erase(
        std::remove_if(m_states.begin(), m_states.end(), [&](const State& x) { return x.id == st.id; }),
        m_states.end());
    GameObject* hit = raycaster.RaycastObject(position);
    PointerEventData e = MakeEvent(st, PointerEventType::Up, position, {0, 0}, hit);
    if (st.dragging) {
        Send<IDragHandler>(st.drag.Get(), [&](IDragHandler& h) { h.OnEndDrag(e); });
    }
    Send<IPointerUpHandler>(st.press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    GameObject* click = st.click.Get();
    // The click needs a real release, no drag since the press, and a release over the click target
    // or one of its descendants. It follows end-drag and up.
    if (allowClick && st.clickable && click && IsSelfOrChildOf(hit, click)) {
        Send<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    }
    Notify(e);
}

bool PointerRouter::IsPointerOverUi(int pointerId) const {
    for (const State& s : m_states) {
        if (s.id == pointerId) {
            return s.overUi;
        }
    }
    // A pointer that is not held, such as a hovering mouse, reports false.
    return false;
}

bool PointerRouter::IsAnyPointerOverUi() const {
    return std::any_of(m_states.begin(), m_states.end(), [](const State& s) { return s.overUi; });
}

bool PointerRouter::IsPointerHeld(int pointerId) const {
    return std::any_of(m_states.begin(), m_states.end(), [&](const State& s) { return s.id == pointerId; });
}

// The returned id is what RemoveListener takes; ids count up from 1 and are not reused after a
// removal.
int PointerRouter::AddListener(Listener listener) {
    int id = m_nextListener++;
    m_listeners.emplace_back(id, std::move(listener));
    return id;
}

void PointerRouter::RemoveListener(int id) {
    m_listeners.erase(
        std::remove_if(m_listeners.begin(), m_listeners.end(), [id](const auto& l) { return l.first == id; }),
        m_listeners.end());
}

} // namespace engine::ui
