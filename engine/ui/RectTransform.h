#pragma once
// The rectangle of an interface element, placed in its parent's rectangle by anchors, pivot,
// anchored position and size delta, in canvas units.
//
// The object's Transform stays the element's real pose: its local position is kept at the pivot's
// offset from the parent's pivot (so re-parenting with the world position kept, or code that moves
// the transform, behave as expected), and its rotation and scale turn and scale the element. A
// local position set on the Transform since the last write wins: the anchored position becomes
// whatever puts the pivot there in the current parent. The transform's position when the
// element is set up (authored or at creation) counts as unmoved, so authored rect values win
// over it, while code that moves a fresh element before its first layout is honoured.
#include "engine/core/Object.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/UiComponent.h"

namespace engine::ui {

class Canvas;

class RectTransform final : public UiComponent {
    WC_TYPE_NAME(RectTransform)
public:
    UiPart Part() const override { return UiPart::RectTransform; }
    void Fields(FieldSet& f) override;
    void Awake() override;

    Vec2 GetAnchorMin() const { return m_anchorMin; }
    Vec2 GetAnchorMax() const { return m_anchorMax; }
    Vec2 GetPivot() const { return m_pivot; }
    Vec2 GetAnchoredPosition() const;
    Vec2 GetSizeDelta() const { return m_sizeDelta; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    // Edges relative to the anchor corners: offsetMin is the lower-left, offsetMax the upper-right.
    Vec2 GetOffsetMin() const;
    Vec2 GetOffsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Anchors at the parent's corners with the given insets (0 fills the parent).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Size along one axis (0 = x, 1 = y) under the current anchors and parent rectangle.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Moves and sizes the element so it covers `target` (parent space), anchors and pivot kept.
    void SetRectInParent(const RectF& target);
    // The same inside a given parent rectangle (layout groups place children before they lay out).
    void SetRectInParent(const RectF& target, const RectF& parentRect);

    // As of the last layout or change: own rectangle relative to the pivot, its size, the
    // parent's rectangle, and the own rectangle in the parent's space (rotation and scale aside).
    const RectF& GetRect() const { return m_rect; }
    Vec2 GetSize() const { return {m_rect.w, m_rect.h}; }
    const RectF& GetParentRect() const { return m_parentRect; }
    RectF GetRectInParent() const;
    // The rectangle this element would have in parentRect, with nothing changed.
    RectF ComputeRectInParent(const RectF& parentRect) const;

    // Scales the drawn and hit-tested element about its centre without touching the transform
    // (pressed-button feedback).
    void SetVisualScale(float s) {
        if (s != m_visualScale) {
            m_visualScale = s;
            MarkLayoutChanged();
        }
    }
    float GetVisualScale() const { return m_visualScale; }

    // Where the last layout put the element: its canvas and element-to-canvas map.
    Canvas* GetCanvas() const;
    const Affine2& GetLocalToCanvas() const { return m_toCanvas; }
    // Screen pixels (origin bottom-left) to element space; false when not laid out yet or the
    // point misses a world canvas's plane.
    bool ScreenToLocalPoint(Vec2 screen, Vec2& local) const;
    Vec2 LocalToScreenPoint(Vec2 local) const;
    Vec2 LocalToCanvasPoint(Vec2 local) const { return m_toCanvas.Apply(local); }
    // Corners of the rectangle on screen, counter-clockwise from the lower-left.
    void GetScreenCorners(Vec2 out[4]) const;

    // The canvas walk: lay out inside parentRect / as a canvas root with the given rectangle.
    void LayoutIn(const RectF& parentRect);
    void LayoutAsRoot(const RectF& rect);
    void SetLayoutResult(const Affine2& toCanvas, Canvas* canvas);
    Vec2 GetLocalPosition2() const { return m_localPosition; }

private:
    void Baseline();
    void Adopt();
    void Apply();
    void Compute(const RectF& parentRect, RectF& rect, Vec2& localPosition) const;
    Vec2 RefPoint(const RectF& parentRect) const;

    Vec2 m_anchorMin{0.5f, 0.5f};
    Vec2 m_anchorMax{0.5f, 0.5f};
    Vec2 m_pivot{0.5f, 0.5f};
    Vec2 m_anchoredPosition{0, 0};
    Vec2 m_sizeDelta{100, 100};

    // The authored values as of the last Apply.
    struct Authored {
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        bool operator==(const Authored&) const = default;
    };
    Authored m_applied{{-1, -1}, {-1, -1}, {-1, -1}, {0, 0}, {-1, -1}};

    RectF m_parentRect;
    RectF m_rect;
    Vec2 m_localPosition;
    Vec2 m_written; // local position last written to (or first seen on) the transform
    bool m_hasWritten = false;
    bool m_hasParentRect = false;
    bool m_isRoot = false;
    float m_visualScale = 1;
    Affine2 m_toCanvas;
    Handle<Canvas> m_canvas;
};

} // namespace engine::ui
