/*
 * Turns a canvas's transform tree into a flat list of nodes in depth-first order, where a parent
 * comes before its children and `end` closes its range. Build walks the whole tree; Update walks
 * only the subtrees marked as changed and copies them over their old ranges, which works while the
 * node count stays the same. Replane keeps the layout and recomputes only where the nodes land on
 * the batch. Alpha, raycast flags, clipping and the element-to-canvas map are passed down from
 * parent node to child.
 */
#include "engine/ui/detail/CanvasLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

namespace {

struct Parts {
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    bool mask = false;
    LayoutGroup* layout = nullptr;
    LayoutElement* element = nullptr;
    ScrollRect* scroll = nullptr;
};

Parts Scan(const GameObject* go) {
    Parts p;
    for (const auto& c : go->GetComponentList()) {
        auto* u = UiComponent::From(c.get());
        if (!u || u->IsDestroyQueued()) {
            continue;
        }
        // Taken before the enabled check, so a disabled RectTransform still places its element.
        if (u->Part() == UiPart::RectTransform) {
            p.rect = static_cast<RectTransform*>(u);
            continue;
        }
        if (!u->IsEnabled()) {
            continue;
        }
        switch (u->Part()) {
        case UiPart::Graphic:
            // The first enabled Graphic wins, as does the first LayoutGroup; for the other pointer
            // parts the last one found wins.
            p.graphic = p.graphic ? p.graphic : static_cast<Graphic*>(u);
            break;
        case UiPart::CanvasGroup:
            p.group = static_cast<CanvasGroup*>(u);
            break;
        case UiPart::RectMask:
            p.mask = true;
            break;
        case UiPart::LayoutGroup:
            p.layout = p.layout ? p.layout : static_cast<LayoutGroup*>(u);
            break;
        case UiPart::LayoutElement:
            p.element = static_cast<LayoutElement*>(u);
            break;
        case UiPart::ScrollRect:
            p.scroll = static_cast<ScrollRect*>(u);
            break;
        default:
            break;
        }
    }
    return p;
}

// The 2-D part of a transform's local rotation and scale (the plane's own axes, flattened).
Affine2 LocalLinear(const Transform& t) {
    Vec3 s = t.GetLocalScale();
    Quat q = t.GetLocalRotation();
    if (q == Quat::Identity()) {
        return Affine2::Scale({s.x, s.y});
    }
    // Dropping z foreshortens a tilted element: turned 60 degrees about y, its x axis keeps half
    // its length.
    Vec3 x = q * Vec3{s.x, 0, 0};
    Vec3 y = q * Vec3{0, s.y, 0};
    return {x.x, x.y, y.x, y.y, 0, 0};
}

// The canvas plane on the batch: where canvas (0, 0) lands and the steps of one canvas unit.
struct Plane {
    // Three sampled points describe the whole plane, which relies on CanvasToBatch being affine.
    explicit Plane(const Canvas& canvas) {
        zero = canvas.CanvasToBatch({0, 0});
        unitX = canvas.CanvasToBatch({1, 0}) - zero;
        unitY = canvas.CanvasToBatch({0, 1}) - zero;
    }
    void Place(UiNode& n) const {
        const Affine2& m = n.toCanvas;
        n.origin = zero + unitX * m.tx + unitY * m.ty;
        n.right = unitX * m.a + unitY * m.b;
        n.up = unitX * m.c + unitY * m.d;
    }
    Vec3 zero, unitX, unitY;
};

// Appends nodes to the shared vector, which may reallocate at each push, so nodes are remembered
// by index and not by reference.
class Walker {
public:
    Walker(Canvas& canvas, std::vector<UiNode>& nodes) : m_canvas(canvas), m_nodes(nodes), m_plane(canvas) {}

    // One subtree under an already laid-out parent node, appended at the end of the nodes.
    void Subtree(Transform* t, int parentIndex) { Visit(t, parentIndex, false); }

    // The root takes the given rectangle as it is, without LayoutIn, and its group's values start
    // the chain that descendants multiply or narrow.
    void Root(const RectF& rect) {
        GameObject* go = m_canvas.GetGameObject();
        Parts parts = Scan(go);
        UiNode n;
        Fill(n, go, parts);
        n.localRect = rect;
        SetPlane(n);
        n.alpha = parts.group ? parts.group->GetAlpha() : 1.0f;
        n.blocksRaycasts = !parts.group || parts.group->GetBlocksRaycasts();
        n.interactable = !parts.group || parts.group->IsInteractable();
        if (parts.rect) {
            parts.rect->SetLayoutResult(n.toCanvas, &m_canvas);
        }
        Children(go->GetTransform(), parts, std::move(n));
    }

private:
    void Fill(UiNode& n, GameObject* go, const Parts& p) {
        n.object = go;
        n.rect = p.rect;
        n.graphic = p.graphic;
        n.group = p.group;
        n.mask = p.mask;
        n.layout = p.layout;
        n.scroll = p.scroll;
    }

    void SetPlane(UiNode& n) { m_plane.Place(n); }

    void Visit(Transform* t, int parentIndex, bool parentArranges) {
        GameObject* go = t->GetGameObject();
        if (!go->IsActiveSelf() || go->IsDestroyPending()) {
            return;
        }
        Parts parts = Scan(go);
        // An element that ignores layout counts as free even under a layout group, so its own
        // group may still fit it to its content.
        const bool drivenByParent = parentArranges && !(parts.element && parts.element->GetIgnoreLayout());
        // This reference points into the vector that Children grows, so it must not be read after
        // that call.
        const UiNode& parent = m_nodes[static_cast<size_t>(parentIndex)];
        UiNode n;
        Fill(n, go, parts);
        n.parent = parentIndex;
        RectF parentRect = parent.localRect;
        Vec2 localPos;
        if (parts.rect) {
            // Fitting comes before LayoutIn so that the rectangle is computed from the fitted
            // values. A group placed by its parent's group is not fitted, which leaves the
            // parent's sizing in force.
            if (parts.layout && !drivenByParent) {
                parts.layout->FitToContent(*parts.rect, parentRect);
            }
            parts.rect->LayoutIn(parentRect);
            n.localRect = parts.rect->GetRect();
            localPos = parts.rect->GetLocalPosition2();
        } else {
            Vec3 p = t->GetLocalPosition();
            localPos = {p.x, p.y};
            // Subtracting the position cancels the translation below: with a parent left edge of
            // -50 and a position of 10 the local edge is -60, which lands at -50 again.
            n.localRect = {parentRect.x - p.x, parentRect.y - p.y, parentRect.w, parentRect.h};
        }
        Affine2 local = Affine2::Translate(localPos) * LocalLinear(*t);
        float vs = parts.rect ? parts.rect->GetVisualScale() : 1.0f;
        if (vs != 1.0f) {
            // Scaling between the two translations keeps the centre fixed: with the centre at x =
            // 20 and a scale of 0.9, x = 30 goes to 10, 9, then 29. Descendants inherit it through
            // toCanvas.
            Vec2 c = n.localRect.Center();
            local = local * Affine2::Translate(c) * Affine2::Scale({vs, vs}) * Affine2::Translate(-c);
        }
        n.toCanvas = parent.toCanvas * local;
        n.alpha = parent.alpha * (parts.group ? parts.group->GetAlpha() : 1.0f);
        n.blocksRaycasts = parent.blocksRaycasts && (!parts.group || parts.group->GetBlocksRaycasts());
        n.interactable = parent.interactable && (!parts.group || parts.group->IsInteractable());
        n.clipped = parent.clipped;
        n.clip = parent.clip;
        // A mask clips from its children down, not its own element. Nested masks intersect, so a
        // clip can only shrink on the way down.
        if (parent.mask) {
            n.clip = n.clipped ? n.clip.Intersect(parent.maskBox) : parent.maskBox;
            n.clipped = true;
        }
        SetPlane(n);
        if (parts.rect) {
            parts.rect->SetLayoutResult(n.toCanvas, &m_canvas);
        }
        Children(t, parts, std::move(n));
    }

    void Children(Transform* t, const Parts& parts, UiNode n) {
        RectF rect = n.localRect;
        if (n.mask) {
            n.maskBox = CanvasLayout::ScreenBounds(m_canvas, n, rect);
        }
        int index = static_cast<int>(m_nodes.size());
        // The node is stored before its children are visited, since they read their parent by
        // index.
        m_nodes.push_back(std::move(n));
        // Clamping and arranging run before the visits because the children's own layout reads the
        // placement set here.
        if (parts.scroll) {
            parts.scroll->ClampContent(rect);
        }
        if (parts.layout) {
            parts.layout->Arrange(rect);
        }
        for (Transform* child : t->GetChildren()) {
            Visit(child, index, parts.layout != nullptr);
        }
        // Written through the index after the visits, when the size of the list marks the end of
        // the subtree.
        m_nodes[static_cast<size_t>(index)].end = static_cast<int>(m_nodes.size());
    }

    Canvas& m_canvas;
    std::vector<UiNode>& m_nodes;
    Plane m_plane;
};

} // namespace

// The result is the upright box around the four mapped corners, so a turned rectangle gets a
// larger one: a 100 pixel square turned 45 degrees gives about 141 by 141.
RectF CanvasLayout::ScreenBounds(const Canvas& canvas, const UiNode& node, const RectF& r) {
    const Vec2 corners[4] = {{r.x, r.y}, {r.Right(), r.y}, {r.Right(), r.Top()}, {r.x, r.Top()}};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vec2& c : corners) {
        Vec2 s = canvas.CanvasToScreen(node.toCanvas.Apply(c));
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void CanvasLayout::Build(Canvas& canvas, const RectF& rootRect, std::vector<UiNode>& nodes) {
    nodes.clear();
    Walker(canvas, nodes).Root(rootRect);
}

namespace {

// A subtree to lay out again: its transform, its parent's node and its own node.
struct Redo {
    Transform* transform;
    int parentNode;
    int node;
};

// The node of the direct child `go` of node `index`, or -1.
int ChildNode(const std::vector<UiNode>& nodes, int index, const GameObject* go) {
    // Jumping to `end` skips a child's descendants: with children at 1 (end 4) and 4 (end 5), only
    // 1 and 4 are compared.
    for (int j = index + 1; j < nodes[static_cast<size_t>(index)].end;
         j = nodes[static_cast<size_t>(j)].end) {
        if (nodes[static_cast<size_t>(j)].object == go) {
            return j;
        }
    }
    return -1;
}

// Finds the subtrees below node `index` (transform `t`) marked themselves; false when one of them
// cannot be laid out on its own.
bool Plan(const std::vector<UiNode>& nodes, int index, Transform* t, std::vector<Redo>& redo) {
    for (Transform* child : t->GetChildren()) {
        if (!child->IsTreeChanged()) {
            continue;
        }
        const GameObject* go = child->GetGameObject();
        const bool shown = go->IsActiveSelf() && !go->IsDestroyPending();
        const int node = ChildNode(nodes, index, go);
        if (!shown && node < 0) {
            continue; // hidden before and now: nothing drawn changes
        }
        if (shown != (node >= 0)) {
            return false; // an element appears or goes
        }
        // Only something deeper is marked, so the search goes on below. A child marked itself is
        // redone whole and not searched, which keeps the planned subtrees from overlapping.
        if (!child->IsSelfChanged()) {
            if (!Plan(nodes, node, child, redo)) {
                return false;
            }
            continue;
        }
        // A layout group or scroll view above reads its children's sizes and places them.
        for (int p = index; p >= 0; p = nodes[static_cast<size_t>(p)].parent) {
            if (nodes[static_cast<size_t>(p)].layout || nodes[static_cast<size_t>(p)].scroll) {
                return false;
            }
        }
        redo.push_back({child, index, node});
    }
    return true;
}

} // namespace

// Returns true when the nodes are up to date, also when nothing was marked, and false when a whole
// Build is needed.
bool CanvasLayout::Update(Canvas& canvas, std::vector<UiNode>& nodes) {
    Transform* root = canvas.GetTransform();
    if (nodes.empty() || root->IsSelfChanged()) {
        return false;
    }
    std::vector<Redo> redo;
    if (!Plan(nodes, 0, root, redo)) {
        return false;
    }
    // Cleared first, as for a whole layout: what these walks change is looked at again next time.
    root->ClearTreeChanged();
    // Each subtree is laid out at the end of the list, where its parent can still be read by
    // index, and then moved over its old range.
    for (const Redo& r : redo) {
        const size_t base = nodes.size();
        Walker(canvas, nodes).Subtree(r.transform, r.parentNode);
        const size_t count = nodes.size() - base;
        const size_t start = static_cast<size_t>(r.node);
        if (count != static_cast<size_t>(nodes[start].end) - start) {
            // Something inside it appeared or went after all: the whole canvas then.
            nodes.resize(base);
            // The marks were cleared above, so the tree is marked again to keep the change from
            // being lost.
            root->MarkTreeChanged();
            return false;
        }
        // Example: a subtree at 4 to 6 in a list of 10 is rebuilt at 10 to 12, so shift is -6. Its
        // root's end goes from 13 to 7 and a child's parent from 10 to 4, while the root's own
        // parent lies below base and stays.
        const int shift = static_cast<int>(start) - static_cast<int>(base);
        for (size_t k = 0; k < count; ++k) {
            UiNode n = nodes[base + k];
            if (n.parent >= static_cast<int>(base)) {
                n.parent += shift;
            }
            n.end += shift;
            nodes[start + k] = n;
        }
        nodes.resize(base);
    }
    return true;
}

// Uses the toCanvas each node already holds and rewrites only origin, right and up.
void CanvasLayout::Replane(const Canvas& canvas, std::vector<UiNode>& nodes) {
    Plane plane(canvas);
    for (UiNode& n : nodes) {
        plane.Place(n);
    }
}

} // namespace engine::ui
