/*
 * Scrolls by changing the content's anchored position and leaves limits to the layout pass. The
 * drag handlers move the content and add up the distance, and Update turns that distance into a
 * velocity, then glides with it after release. ClampContent pulls the content back into range and
 * records the view and content bounds, which the normalized position is read from and written
 * through. Until it has run with a valid content, setting a normalized position does nothing.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

WC_REGISTER_COMPONENT(ScrollRect);

namespace {
// Offset that brings [lo, lo + size] back over the view [vlo, vlo + vsize]; content that fits
// goes to the low end (startLow) or the high end.
float ClampAxis(float lo, float size, float vlo, float vsize, bool startLow) {
    // Content that fits is pinned to its end wherever it was. For a view from 0 to 100 and content
    // of size 40 at 30, the offset is -30 for the low end and 30 for the high end.
    if (size <= vsize) {
        return startLow ? vlo - lo : (vlo + vsize) - (lo + size);
    }
    // The content is larger than the view from here on, so at most one end can show a gap. Size
    // 300 at 20 returns -20; at -250 it ends at 50 and returns 50.
    if (lo > vlo) {
        return vlo - lo;
    }
    if (lo + size < vlo + vsize) {
        return (vlo + vsize) - (lo + size);
    }
    return 0;
}
} // namespace

void ScrollRect::Fields(FieldSet& f) {
    f.Field("m_content", m_content);
    f.Field("m_horizontal", m_horizontal);
    f.Field("m_vertical", m_vertical);
    f.Field("m_movementType", m_movementType);
    f.Field("m_inertia", m_inertia);
    f.Field("m_decelerationRate", m_decelerationRate);
    if (m_movementType > MovementType::Clamped) {
        m_movementType = MovementType::Clamped;
    }
    // A rate above 1 would make the glide speed up instead of dying down.
    m_decelerationRate = Clamp01(m_decelerationRate);
}

RectTransform* ScrollRect::GetContent() const {
    return m_content.Get();
}

void ScrollRect::ClampContent(const RectF& view) {
    m_view = view;
    RectTransform* c = GetContent();
    // The view is used as the content's parent rectangle, which only holds for a direct child.
    if (!c || c->GetTransform()->GetParent() != GetTransform()) {
        m_hasBounds = false;
        return;
    }
    // Fitting comes before the bounds are computed, so a size the group changes is what gets
    // clamped.
    if (auto* group = c->GetGameObject()->GetComponent<LayoutGroup>(); group && group->IsEnabled()) {
        group->FitToContent(*c, view);
    }
    RectF b = c->ComputeRectInParent(view);
    Vec2 offset{0, 0};
    if (m_movementType == MovementType::Clamped) {
        if (m_horizontal) {
            offset.x = ClampAxis(b.x, b.w, view.x, view.w, true);
        }
        if (m_vertical) {
            // y points up, so the high end is the top.
            offset.y = ClampAxis(b.y, b.h, view.y, view.h, false);
        }
    }
    if (offset.x != 0 || offset.y != 0) {
        c->SetAnchoredPosition(c->GetAnchoredPosition() + offset);
        // Only the axis that was pushed back loses its speed; the other one glides on.
        if (offset.x != 0) {
            m_velocity.x = 0;
        }
        if (offset.y != 0) {
            m_velocity.y = 0;
        }
    }
    // The anchored position moved by exactly this offset, so the bounds can be shifted without
    // computing them again.
    m_contentBounds = {b.x + offset.x, b.y + offset.y, b.w, b.h};
    m_hasBounds = true;
}

Vec2 ScrollRect::GetNormalizedPosition() const {
    if (!m_hasBounds) {
        return {0, 1};
    }
    const RectF& b = m_contentBounds;
    float x = b.w > m_view.w ? (m_view.x - b.x) / (b.w - m_view.w) : 0.0f;
    // With a view from 0 to 100 and content 300 high, content at y = -200 gives 200 / 200 = 1, the
    // top, and at y = 0 gives 0. Unrestricted content can read outside 0 to 1.
    float y = b.h > m_view.h ? (m_view.y - b.y) / (b.h - m_view.h) : 1.0f;
    return {x, y};
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
    RectTransform* c = GetContent();
    if (!c || !m_hasBounds) {
        return;
    }
    RectF& b = m_contentBounds;
    Vec2 delta{0, 0};
    if (b.w > m_view.w) {
        // The reverse of GetNormalizedPosition: 0.5 with content 300 wide in a view from 0 to 100
        // puts its left edge at -100. An axis whose content fits stays where it is.
        delta.x = (m_view.x - Clamp01(n.x) * (b.w - m_view.w)) - b.x;
    }
    if (b.h > m_view.h) {
        delta.y = (m_view.y - Clamp01(n.y) * (b.h - m_view.h)) - b.y;
    }
    // The bounds are updated along with the content, so a read or a second set before the next
    // layout starts from the new place.
    b.x += delta.x;
    b.y += delta.y;
    c->SetAnchoredPosition(c->GetAnchoredPosition() + delta);
    StopMovement();
}

Vec2 ScrollRect::LocalDelta(const PointerEventData& e) const {
    auto* self = GetComponent<RectTransform>();
    Vec2 now, before;
    // Both ends of the move are converted, so the drag comes out in the view's own units whatever
    // the canvas scale or rotation. If either point has no place in the view, the content does not
    // move.
    if (!self || !self->ScreenToLocalPoint(e.position, now) ||
        !self->ScreenToLocalPoint(e.position - e.delta, before)) {
        return {0, 0};
    }
    Vec2 d = now - before;
    return {m_horizontal ? d.x : 0.0f, m_vertical ? d.y : 0.0f};
}

void ScrollRect::OnPointerDown(const PointerEventData&) {
    StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    // The first pointer owns the drag; others are ignored until it ends.
    if (m_dragging) {
        return;
    }
    m_dragging = true;
    m_dragPointer = e.pointerId;
    m_dragMoved = {0, 0};
    StopMovement();
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    RectTransform* c = GetContent();
    if (!m_dragging || e.pointerId != m_dragPointer || !c) {
        return;
    }
    Vec2 d = LocalDelta(e);
    // Several drag events may arrive between two updates, so their distances are summed.
    m_dragMoved += d;
    c->SetAnchoredPosition(c->GetAnchoredPosition() + d);
}

void ScrollRect::OnEndDrag(const PointerEventData& e) {
    // The velocity is left alone, as it is what the glide starts from.
    if (e.pointerId == m_dragPointer) {
        m_dragging = false;
        m_dragPointer = -1;
    }
}

void ScrollRect::Update() {
    float dt = Time::UnscaledDeltaTime();
    // Also keeps the division by dt below from dividing by zero.
    if (dt <= 0) {
        return;
    }
    if (m_dragging) {
        // Velocity follows the drag, smoothed, and sinks while the finger rests.
        Vec2 v = m_dragMoved / dt;
        // Closes part of the gap to the new speed: a fifth at dt = 0.02. The cap at 1 keeps steps
        // longer than 0.1 s from overshooting.
        float k = std::min(1.0f, dt * 10.0f);
        m_velocity = m_velocity + (v - m_velocity) * k;
        m_dragMoved = {0, 0};
        return;
    }
    if (!m_inertia) {
        m_velocity = {0, 0};
        return;
    }
    RectTransform* c = GetContent();
    // Decay alone would approach zero without reaching it, so anything slower than one unit per
    // second stops.
    if (!c || m_velocity.SqrLength() < 1.0f) {
        m_velocity = {0, 0};
        return;
    }
    c->SetAnchoredPosition(c->GetAnchoredPosition() + m_velocity * dt);
    // The power makes the decay independent of frame rate: at 0.135, two half-second steps keep
    // about 0.367 each, together 0.135 as in one full second.
    m_velocity *= std::pow(m_decelerationRate, dt);
}

} // namespace engine::ui
