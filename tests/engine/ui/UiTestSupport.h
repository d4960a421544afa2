/*
 * Gives the interface tests a world, an interface system and a root canvas, with helpers to build
 * elements, run layouts and play pointer input. Recorders attached to elements write the events
 * they get into the fixture's m_log, which the tests compare. The usual order is to build, call
 * Layout, then send pointers, since converting canvas points to pixels depends on the last layout.
 */
#pragma once
// A world, an interface system and a screen canvas for the interface tests, plus element and
// pointer helpers.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

using namespace engine;
using namespace engine::ui;

// Each field is a separate non-fatal check, so one failure still reports the others. Looping
// callers need a SCOPED_TRACE to tell their cases apart.
inline void ExpectRect(const RectF& r, const RectF& want, float tol = 1e-3f) {
    EXPECT_NEAR(r.x, want.x, tol);
    EXPECT_NEAR(r.y, want.y, tol);
    EXPECT_NEAR(r.w, want.w, tol);
    EXPECT_NEAR(r.h, want.h, tol);
}

inline void ExpectVec(Vec2 v, Vec2 want, float tol = 1e-3f) {
    EXPECT_NEAR(v.x, want.x, tol);
    EXPECT_NEAR(v.y, want.y, tol);
}

// Logs every pointer event it gets as "<name>:<event>".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
    WC_TYPE_NAME(Recorder)
public:
    // Not owned. While it is null the recorder stays silent; Record points it at the fixture's
    // log.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(const PointerEventData&) override { Add("down"); }
    void OnPointerUp(const PointerEventData&) override { Add("up"); }
    void OnPointerClick(const PointerEventData&) override { Add("click"); }

protected:
    void Add(const char* what) {
        if (log) {
            log->push_back(GetGameObject()->GetName() + ":" + what);
        }
    }
};

// Also takes drags, adding up their movement.
class DragRecorder : public Recorder, public IDragHandler {
    WC_TYPE_NAME(DragRecorder)
public:
    Vec2 dragged{0, 0};
    void OnBeginDrag(const PointerEventData&) override { Add("begin"); }
    // Moves are summed but not logged, so the log does not depend on how many steps a drag takes.
    void OnDrag(const PointerEventData& e) override { dragged += e.delta; }
    void OnEndDrag(const PointerEventData&) override { Add("end"); }
};

class UiFixture : public ::testing::Test {
protected:
    // An override has to call this before it uses m_canvas. No layout is run here.
    void SetUp() override { m_canvas = MakeCanvas("Canvas", 0); }

    Canvas* MakeCanvas(const std::string& name, int order, bool scaler = false) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<RectTransform>();
        auto* c = go->AddComponent<Canvas>();
        c->SetSortingOrder(order);
        if (scaler) {
            go->AddComponent<CanvasScaler>();
        }
        return c;
    }

    // An element with a rectangle; anchors and pivot default to the parent's centre.
    static RectTransform* Element(const std::string& name, Component* parent, Vec2 size, Vec2 pos = {0, 0},
                                  Vec2 anchor = {0.5f, 0.5f}, Vec2 pivot = {0.5f, 0.5f}) {
        GameObject* go = GameObject::Create(name, parent->GetTransform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchors(anchor, anchor);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }
    static Image* ImageElement(const std::string& name, Component* parent, Vec2 size, Vec2 pos = {0, 0}) {
        return Element(name, parent, size, pos)->GetGameObject()->AddComponent<Image>();
    }
    template <class R = Recorder> R* Record(Component* on) {
        auto* r = on->GetGameObject()->AddComponent<R>();
        r->log = &m_log;
        return r;
    }

    // The size is set on each call, so a test with another screen must pass it each time or fall
    // back to 400 x 200.
    void Layout(Vec2 screen = {400, 200}) {
        m_ui.SetScreenSize(screen);
        m_ui.Layout();
    }

    // One input frame: every held pointer is sent, the named one with its new phase.
    void Step(int id, Vec2 pos, PointerPhase phase) {
        std::vector<Pointer> list;
        for (auto& [pid, p] : m_held) {
            // The named pointer is left out here because it is added below with its new phase;
            // otherwise it would be sent twice.
            if (pid != id) {
                list.push_back({pid, p, {}, PointerPhase::STATIONARY});
            }
        }
        list.push_back({id, pos, {}, phase});
        // An ended pointer is still in this frame's list and gone from the next one.
        if (phase == PointerPhase::ENDED) {
            m_held.erase(id);
        } else {
            m_held[id] = pos;
        }
        m_ui.DispatchPointers(list);
    }
    void Press(Vec2 p, int id = 0) { Step(id, p, PointerPhase::BEGAN); }
    void MoveTo(Vec2 p, int id = 0) { Step(id, p, PointerPhase::MOVED); }
    void Release(Vec2 p, int id = 0) { Step(id, p, PointerPhase::ENDED); }
    // Press and release are two separate dispatches at the same point, both for pointer 0.
    void Tap(Vec2 p) {
        Press(p);
        Release(p);
    }
    // Canvas point of the default canvas to screen pixels.
    Vec2 Screen(Vec2 canvasPoint) const { return m_canvas->CanvasToScreen(canvasPoint); }

    World m_world;
    UiSystem m_ui;
    Canvas* m_canvas = nullptr;
    std::vector<std::string> m_log;
    // Last position of each pointer that is down, by id; Step resends these so that held pointers
    // do not seem to vanish.
    std::map<int, Vec2> m_held;
};

} // namespace uitest
