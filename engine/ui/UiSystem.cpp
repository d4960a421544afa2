/*
 * Keeps one list of active root canvases and rebuilds it on each layout: OnInput lays out and
 * routes the pointers, Contribute lays out again with the frame's camera and then draws. Draw
 * walks the list forwards and Raycast walks it backwards, so its order decides both what covers
 * what and what is hit first. The canvas pointers are borrowed and are dropped at the end of the
 * frame.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/detail/CanvasPainter.h"

namespace engine::ui {

namespace {
UiSystem* g_current = nullptr;
}

UiSystem::UiSystem() : m_previous(g_current) {
    g_current = this;
    RenderContributors::Add(this);
}

UiSystem::~UiSystem() {
    RenderContributors::Remove(this);
    if (g_current == this) {
        g_current = m_previous;
    }
}

UiSystem* UiSystem::Current() {
    return g_current;
}

Font* UiSystem::GetFont() {
    if (m_font) {
        return m_font;
    }
    // The flag is set before loading, so a load that gave null is not tried again on each call.
    if (!m_fontTried) {
        m_fontTried = true;
        m_ownFont = Font::LoadDefault();
    }
    return m_ownFont.get();
}

void UiSystem::OnInput() {
    // Only the screen size is fresh here; the camera is still the one kept from the last
    // Contribute or SetCamera.
    m_screenSize = Input::GetScreenSize();
    Layout();
    DispatchPointers(Input::GetPointers());
}

void UiSystem::Contribute(RenderFrame& frame) {
    m_camera = frame.camera;
    m_screenSize = frame.camera.screenSize;
    Layout();
    if (frame.buildDrawLists) {
        Draw(frame);
    }
}

void UiSystem::OnFrameEnd() {
    m_canvases.clear();
}

void UiSystem::GatherCanvases() {
    m_canvases.clear();
    for (Canvas* c : Canvas::ActiveCanvases()) {
        if (c->IsActiveAndEnabled() && !c->IsDestroyQueued() && c->IsRootCanvas()) {
            m_canvases.push_back(c);
        }
    }
    // World canvases first, far to near, then the screen overlays; each by sorting order.
    const Vec3 eye = m_camera.position;
    auto key = [&](const Canvas* c) { return (c->GetTransform()->GetPosition() - eye).SqrLength(); };
    // Sorting order outranks distance: a world canvas of order 1 at 50 units draws after one of
    // order 0 at 2 units. Screen canvases of equal order keep the order ActiveCanvases gave them.
    std::stable_sort(m_canvases.begin(), m_canvases.end(), [&](const Canvas* a, const Canvas* b) {
        if (a->IsWorldSpace() != b->IsWorldSpace()) {
            return a->IsWorldSpace();
        }
        if (a->GetSortingOrder() != b->GetSortingOrder()) {
            return a->GetSortingOrder() < b->GetSortingOrder();
        }
        return a->IsWorldSpace() && key(a) > key(b);
    });
}

void UiSystem::Layout() {
    GatherCanvases();
    for (Canvas* c : m_canvases) {
        c->Refresh(m_screenSize, m_camera);
    }
}

void UiSystem::DispatchPointers(const std::vector<Pointer>& pointers) {
    m_router.Process(pointers, *this);
}

void UiSystem::Draw(RenderFrame& frame) {
    GraphicDrawContext ctx;
    ctx.font = GetFont();
    for (const Canvas* c : m_canvases) {
        if (c->IsWorldSpace()) {
            if (frame.drawScene) {
                CanvasPainter::Draw(*c, c->Nodes(), frame.world, ctx);
            }
        } else {
            CanvasPainter::Draw(*c, c->Nodes(), frame.ui, ctx);
        }
    }
}

RaycastHit UiSystem::Raycast(Vec2 screen) const {
    for (auto it = m_canvases.rbegin(); it != m_canvases.rend(); ++it) {
        Canvas* canvas = *it;
        Vec2 cp;
        if (!canvas->ScreenToCanvas(screen, cp)) {
            continue;
        }
        const std::vector<UiNode>& nodes = canvas->Nodes();
        for (auto n = nodes.rbegin(); n != nodes.rend(); ++n) {
            if (!n->graphic || !n->blocksRaycasts || !n->graphic->IsRaycastTarget()) {
                continue;
            }
            // The clip box is in screen pixels, so it is tested with the screen point, while
            // HitTest takes the point in element space.
            if (n->clipped && !n->clip.Contains(screen)) {
                continue;
            }
            Affine2 inv;
            // A map without an inverse, such as one scaled to zero, gives no element point to
            // test.
            if (!n->toCanvas.Inverse(inv)) {
                continue;
            }
            Vec2 local = inv.Apply(cp);
            if (n->graphic->HitTest(local, n->localRect)) {
                return {n->object, n->graphic, canvas, local};
            }
        }
    }
    return {};
}

} // namespace engine::ui
