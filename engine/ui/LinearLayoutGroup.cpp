/*
 * Lays out rows and columns with the same code, m_vertical choosing which axis is along and which
 * is across. ContentSize adds the sizes along and takes the largest across; Place subtracts that
 * from the inner rectangle to find the spare room, then walks the children with a running
 * position. That position counts from the left or from the top and becomes a lower-left corner
 * only when each rectangle is built.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

WC_REGISTER_COMPONENT(HorizontalLayoutGroup);
WC_REGISTER_COMPONENT(VerticalLayoutGroup);

void LinearLayoutGroup::Fields(FieldSet& f) {
    LayoutFields(f);
    f.Field("m_spacing", m_spacing);
    f.Field("m_childControlWidth", m_childControlWidth);
    f.Field("m_childControlHeight", m_childControlHeight);
    f.Field("m_childForceExpandWidth", m_childForceExpandWidth);
    f.Field("m_childForceExpandHeight", m_childForceExpandHeight);
}

Vec2 LinearLayoutGroup::ContentSize(const std::vector<Child>& children, const RectF&) const {
    float along = 0, across = 0;
    for (const Child& c : children) {
        along += m_vertical ? c.size.y : c.size.x;
        across = std::max(across, m_vertical ? c.size.x : c.size.y);
    }
    // size() is unsigned, so size() - 1 would wrap for an empty list. Three children have two
    // gaps.
    if (!children.empty()) {
        along += m_spacing * static_cast<float>(children.size() - 1);
    }
    return m_vertical ? Vec2{across, along} : Vec2{along, across};
}

void LinearLayoutGroup::Place(const std::vector<Child>& children, const RectF& inner, const RectF& rect) {
    const bool controlAlong = m_vertical ? m_childControlHeight : m_childControlWidth;
    const bool expandAlong = m_vertical ? m_childForceExpandHeight : m_childForceExpandWidth;
    const bool fillAcross = m_vertical ? (m_childControlWidth && m_childForceExpandWidth)
                                       : (m_childControlHeight && m_childForceExpandHeight);
    const float innerAlong = m_vertical ? inner.h : inner.w;
    const float innerAcross = m_vertical ? inner.w : inner.h;
    Vec2 content = ContentSize(children, inner);
    float spare = innerAlong - (m_vertical ? content.y : content.x);
    // Spare 60 among 3 children adds 20 to each slot; a negative spare shrinks nobody.
    float share = expandAlong && spare > 0 ? spare / static_cast<float>(children.size()) : 0;
    // Along the row: 0 puts the run at its start (left, top), 1 at its end.
    float alongAlign = m_vertical ? 1.0f - AlignY() : AlignX();
    float acrossAlign = m_vertical ? AlignX() : AlignY();
    // Shares already use up the spare. Otherwise it shifts the run: spare 60 centred starts at 30,
    // and -40 starts at -20, overflowing both ends alike.
    float pos = share > 0 ? 0 : spare * alongAlign;

    for (const Child& c : children) {
        float size = m_vertical ? c.size.y : c.size.x;
        float cross = m_vertical ? c.size.x : c.size.y;
        float slot = size + share;
        if (controlAlong) {
            size = slot;
        }
        if (fillAcross) {
            cross = innerAcross;
        }
        // The second term is zero when the child fills its slot; a size of 50 centred in a slot of
        // 70 moves by 10.
        float offsetAlong = pos + (slot - size) * alongAlign;
        float offsetAcross = (innerAcross - cross) * acrossAlign;
        // A column counts down from the top, but y is the lower edge: top 300, offset 20 and size
        // 50 give 230.
        RectF r = m_vertical ? RectF{inner.x + offsetAcross, inner.Top() - offsetAlong - size, cross, size}
                             : RectF{inner.x + offsetAlong, inner.y + offsetAcross, size, cross};
        c.rect->SetRectInParent(r, rect);
        pos += slot + m_spacing;
    }
}

} // namespace engine::ui
