/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle around the pivot and a
 * local position written to the transform. Setters first call Adopt, which folds in a position
 * that other code gave the transform, then change a value and call Apply, which recomputes and
 * writes back. m_written holds the last position accounted for, and a differing transform counts
 * as moved from outside. The layout walk supplies the parent rectangle through LayoutIn or
 * LayoutAsRoot; SetLayoutResult then provides what the screen conversions need.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

WC_REGISTER_COMPONENT(RectTransform);

namespace {
Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
} // namespace

void RectTransform::Fields(FieldSet& f) {
    f.Field("m_anchorMin", m_anchorMin);
    f.Field("m_anchorMax", m_anchorMax);
    f.Field("m_pivot", m_pivot);
    f.Field("m_anchoredPosition", m_anchoredPosition);
    f.Field("m_sizeDelta", m_sizeDelta);
    Baseline();
}

void RectTransform::Awake() {
    Baseline();
}

void RectTransform::Baseline() {
    // Taken only once, so the transform's starting position is not mistaken for an outside move
    // that would override the authored anchored position.
    if (!m_hasWritten) {
        Vec3 p = GetTransform()->GetLocalPosition();
        m_written = {p.x, p.y};
        m_hasWritten = true;
    }
}

Canvas* RectTransform::GetCanvas() const {
    return m_canvas.Get();
}

// The point anchored positions are measured from: the pivot's fraction of the way between the
// anchors. With a parent at x -200, 400 wide, anchors 0 and 1 and pivot 0.25, it is -200 + 0.25 *
// 400 = -100.
Vec2 RectTransform::RefPoint(const RectF& p) const {
    return {p.x + Lerp(m_anchorMin.x, m_anchorMax.x, m_pivot.x) * p.w,
            p.y + Lerp(m_anchorMin.y, m_anchorMax.y, m_pivot.y) * p.h};
}

Vec2 RectTransform::GetAnchoredPosition() const {
    if (!m_hasWritten || m_isRoot) {
        return m_anchoredPosition;
    }
    Vec3 p = GetTransform()->GetLocalPosition();
    Vec2 now{p.x, p.y};
    // Exact comparison works because m_written is a copy of the transform's own floats. After an
    // outside move the offset is derived from the transform instead.
    return now == m_written ? m_anchoredPosition : now - RefPoint(m_parentRect);
}

void RectTransform::SetAnchorMin(Vec2 v) {
    Adopt();
    m_anchorMin = v;
    Apply();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    Adopt();
    m_anchorMax = v;
    Apply();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Adopt();
    m_anchorMin = min;
    m_anchorMax = max;
    Apply();
}

void RectTransform::SetPivot(Vec2 v) {
    Adopt();
    m_pivot = v;
    Apply();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    Adopt();
    m_anchoredPosition = v;
    Apply();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    Adopt();
    m_sizeDelta = v;
    Apply();
}

Vec2 RectTransform::GetOffsetMin() const {
    return GetAnchoredPosition() - Mul(m_sizeDelta, m_pivot);
}

Vec2 RectTransform::GetOffsetMax() const {
    return GetAnchoredPosition() + Mul(m_sizeDelta, Vec2{1, 1} - m_pivot);
}

void RectTransform::SetOffsetMin(Vec2 v) {
    Adopt();
    Vec2 change = v - (m_anchoredPosition - Mul(m_sizeDelta, m_pivot));
    // Only the lower left corner moves. With pivot 0.5, raising the left offset by 10 shrinks the
    // width by 10 and shifts the position by 5, so the right edge stays put.
    m_sizeDelta -= change;
    m_anchoredPosition += Mul(change, Vec2{1, 1} - m_pivot);
    Apply();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Adopt();
    Vec2 change = v - (m_anchoredPosition + Mul(m_sizeDelta, Vec2{1, 1} - m_pivot));
    m_sizeDelta += change;
    m_anchoredPosition += Mul(change, m_pivot);
    Apply();
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    Adopt();
    m_anchorMin = {0, 0};
    m_anchorMax = {1, 1};
    m_sizeDelta = {-(left + right), -(bottom + top)};
    // With the corners pinned, the pivot's offset is the insets' weighted difference.
    m_anchoredPosition = {left * (1 - m_pivot.x) - right * m_pivot.x,
                          bottom * (1 - m_pivot.y) - top * m_pivot.y};
    Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Adopt();
    if (axis == 0) {
        // The anchors already contribute their span of the parent, so only the rest is stored:
        // stretched over 400, a size of 300 gives a delta of -100.
        m_sizeDelta.x = size - (m_anchorMax.x - m_anchorMin.x) * m_parentRect.w;
    } else {
        m_sizeDelta.y = size - (m_anchorMax.y - m_anchorMin.y) * m_parentRect.h;
    }
    Apply();
}

void RectTransform::SetRectInParent(const RectF& target, const RectF& parentRect) {
    m_parentRect = parentRect;
    m_hasParentRect = true;
    SetRectInParent(target);
}

void RectTransform::SetRectInParent(const RectF& target) {
    Adopt();
    const RectF& p = m_parentRect;
    Vec2 size{target.w, target.h};
    Vec2 span{(m_anchorMax.x - m_anchorMin.x) * p.w, (m_anchorMax.y - m_anchorMin.y) * p.h};
    // Compute solved backwards. With both anchors at a parent corner of (0, 0) and pivot 0.5,
    // target {10, 20, 100, 50} gives size delta (100, 50) and anchored position (60, 45).
    m_sizeDelta = size - span;
    m_anchoredPosition = Vec2{target.x, target.y} + Mul(m_pivot, size) - RefPoint(p);
    Apply();
}

RectF RectTransform::GetRectInParent() const {
    return {m_rect.x + m_localPosition.x, m_rect.y + m_localPosition.y, m_rect.w, m_rect.h};
}

RectF RectTransform::ComputeRectInParent(const RectF& parentRect) const {
    RectF r;
    Vec2 lp;
    Compute(parentRect, r, lp);
    return {r.x + lp.x, r.y + lp.y, r.w, r.h};
}

void RectTransform::Compute(const RectF& p, RectF& rect, Vec2& localPosition) const {
    Vec2 size{(m_anchorMax.x - m_anchorMin.x) * p.w + m_sizeDelta.x,
              (m_anchorMax.y - m_anchorMin.y) * p.h + m_sizeDelta.y};
    localPosition = RefPoint(p) + GetAnchoredPosition();
    // The pivot is the rectangle's origin: 100 by 40 with a centred pivot becomes {-50, -20, 100,
    // 40}.
    rect = {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

void RectTransform::Adopt() {
    Baseline();
    // A root's position is not driven by its anchors, so there is nothing to fold in.
    if (m_isRoot) {
        return;
    }
    m_anchoredPosition = GetAnchoredPosition();
    Vec3 p = GetTransform()->GetLocalPosition();
    m_written = {p.x, p.y};
}

void RectTransform::Apply() {
    // The canvas lays out again only when an authored value really moved.
    const Authored now{m_anchorMin, m_anchorMax, m_pivot, m_anchoredPosition, m_sizeDelta};
    if (!(now == m_applied)) {
        m_applied = now;
        MarkLayoutChanged();
    }
    if (m_isRoot) {
        m_rect = {-m_pivot.x * m_sizeDelta.x, -m_pivot.y * m_sizeDelta.y, m_sizeDelta.x, m_sizeDelta.y};
        return;
    }
    if (!m_hasParentRect) {
        // Not laid out yet: borrow the parent's last rectangle so early reads are sensible.
        if (Transform* parent = GetTransform()->GetParent()) {
            if (auto* pr = parent->GetGameObject()->GetComponent<RectTransform>()) {
                m_parentRect = pr->GetRect();
            }
        }
    }
    // Compute reads the position through GetAnchoredPosition, so Adopt must have run before: with
    // m_written out of date, the transform's position would win over the value just set.
    Compute(m_parentRect, m_rect, m_localPosition);
    Transform* t = GetTransform();
    Vec3 cur = t->GetLocalPosition();
    // Writes only on a real change, and keeps z, which layout doesn't own.
    if (cur.x != m_localPosition.x || cur.y != m_localPosition.y) {
        t->SetLocalPosition({m_localPosition.x, m_localPosition.y, cur.z});
    }
    m_written = m_localPosition;
    m_hasWritten = true;
}

void RectTransform::LayoutIn(const RectF& parentRect) {
    // A transform moved since the last write counts in the parent it is in now.
    m_isRoot = false;
    m_parentRect = parentRect;
    m_hasParentRect = true;
    // The root flag has to be cleared by now, or Adopt would return early and drop a move made
    // from outside.
    Adopt();
    Apply();
}

void RectTransform::LayoutAsRoot(const RectF& rect) {
    m_isRoot = true;
    // The transform is left untouched here.
    m_parentRect = rect;
    m_rect = rect;
    m_localPosition = {0, 0};
}

void RectTransform::SetLayoutResult(const Affine2& toCanvas, Canvas* canvas) {
    m_toCanvas = toCanvas;
    if (m_canvas.Get() != canvas) {
        m_canvas = canvas;
    }
}

bool RectTransform::ScreenToLocalPoint(Vec2 screen, Vec2& local) const {
    Canvas* canvas = GetCanvas();
    Affine2 inv;
    Vec2 c;
    // Fails without a canvas, when the element's mapping can't be inverted, or when the canvas
    // can't resolve the point; local then keeps its old value.
    if (!canvas || !m_toCanvas.Inverse(inv) || !canvas->ScreenToCanvas(screen, c)) {
        return false;
    }
    local = inv.Apply(c);
    return true;
}

Vec2 RectTransform::LocalToScreenPoint(Vec2 local) const {
    Canvas* canvas = GetCanvas();
    // Without a canvas the point comes back unconverted.
    return canvas ? canvas->CanvasToScreen(m_toCanvas.Apply(local)) : local;
}

void RectTransform::GetScreenCorners(Vec2 out[4]) const {
    const RectF& r = m_rect;
    // Counterclockwise in element space, from the lower left.
    out[0] = LocalToScreenPoint({r.x, r.y});
    out[1] = LocalToScreenPoint({r.Right(), r.y});
    out[2] = LocalToScreenPoint({r.Right(), r.Top()});
    out[3] = LocalToScreenPoint({r.x, r.Top()});
}

} // namespace engine::ui
