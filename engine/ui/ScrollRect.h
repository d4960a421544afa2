#pragma once
// A scroll view: dragging inside the element moves its content (a direct child) along the enabled
// axes; with inertia the content glides on after release. Clamped movement keeps the content
// covering the view (content smaller than the view sits at its top-left). Put a RectMask on the
// same object to clip the content to the view.
#include "engine/core/Object.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiComponent.h"

namespace engine::ui {

class RectTransform;

class ScrollRect final : public UiComponent, public IPointerDownHandler, public IDragHandler {
    WC_TYPE_NAME(ScrollRect)
public:
    enum class MovementType : uint8_t { Unrestricted = 0, Clamped = 1 };

    UiPart Part() const override { return UiPart::ScrollRect; }
    void Fields(FieldSet& f) override;
    void Update() override;

    RectTransform* GetContent() const;
    void SetContent(RectTransform* content) {
        m_content = content;
        MarkLayoutChanged();
    }
    bool GetHorizontal() const { return m_horizontal; }
    bool GetVertical() const { return m_vertical; }
    void SetAxes(bool horizontal, bool vertical) {
        m_horizontal = horizontal;
        m_vertical = vertical;
        MarkLayoutChanged();
    }
    MovementType GetMovementType() const { return m_movementType; }
    void SetMovementType(MovementType m) {
        m_movementType = m;
        MarkLayoutChanged();
    }
    bool GetInertia() const { return m_inertia; }
    void SetInertia(bool on) { m_inertia = on; }
    // Fraction of the velocity kept after one second.
    float GetDecelerationRate() const { return m_decelerationRate; }
    void SetDecelerationRate(float r) { m_decelerationRate = r; }

    // Canvas units per second, in the view's space.
    Vec2 GetVelocity() const { return m_velocity; }
    void SetVelocity(Vec2 v) { m_velocity = v; }
    void StopMovement() { m_velocity = {0, 0}; }
    bool IsDragging() const { return m_dragging; }

    // 0 at the left / bottom end, 1 at the right / top end (as of the last layout). An axis
    // whose content fits the view reads 0 horizontally and 1 vertically.
    Vec2 GetNormalizedPosition() const;
    void SetNormalizedPosition(Vec2 n);
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({GetNormalizedPosition().x, y}); }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, GetNormalizedPosition().y}); }

    void OnPointerDown(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

    // The canvas walk, before the content lays out: clamps the content into `view` (this
    // element's rectangle).
    void ClampContent(const RectF& view);

private:
    Vec2 LocalDelta(const PointerEventData& e) const;

    Handle<RectTransform> m_content;
    bool m_horizontal = false;
    bool m_vertical = true;
    MovementType m_movementType = MovementType::Clamped;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;

    Vec2 m_velocity{0, 0};
    bool m_dragging = false;
    int m_dragPointer = -1;
    Vec2 m_dragMoved{0, 0}; // since the last update
    RectF m_view;
    RectF m_contentBounds; // in the view's space, after clamping
    bool m_hasBounds = false;
};

} // namespace engine::ui
