/*
 * Measures a group's children and hands them to the derived class for sizing and placing.
 * GetPreferredSize and Arrange both refill m_children through Collect, then call ContentSize or
 * Place with the rectangle less padding. FitToContent changes the group's own size, so it has to
 * run before Arrange is given the resulting rectangle. Nested groups are measured by recursion,
 * each into its own list.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Padding::Fields(FieldSet& f) {
    f.Field("left", left);
    f.Field("right", right);
    f.Field("top", top);
    f.Field("bottom", bottom);
}

void LayoutGroup::LayoutFields(FieldSet& f) {
    f.Struct("m_padding", m_padding);
    f.Field("m_childAlignment", m_childAlignment);
    f.Field("m_fitWidth", m_fitWidth);
    f.Field("m_fitHeight", m_fitHeight);
    // Keeps AlignX and AlignY within 0 to 1.
    if (m_childAlignment > ChildAlignment::LowerRight) {
        m_childAlignment = ChildAlignment::UpperLeft;
    }
}

float LayoutGroup::AlignX() const {
    // The enum runs row by row, three to a row, so the remainder is the column: MiddleRight is 5,
    // 5 % 3 = 2, giving 1.
    return static_cast<float>(static_cast<int>(m_childAlignment) % 3) * 0.5f;
}

float LayoutGroup::AlignY() const {
    // The quotient is the row counted from the top, while y grows upwards: LowerLeft is 6, 6 / 3 =
    // 2, giving 0.
    return 1.0f - static_cast<float>(static_cast<int>(m_childAlignment) / 3) * 0.5f;
}

RectF LayoutGroup::Inner(const RectF& r) const {
    return {r.x + m_padding.left, r.y + m_padding.bottom, r.w - m_padding.left - m_padding.right,
            r.h - m_padding.bottom - m_padding.top};
}

void LayoutGroup::Collect(const RectF& rect) {
    m_children.clear();
    for (Transform* t : GetTransform()->GetChildren()) {
        GameObject* go = t->GetGameObject();
        if (!go->IsActiveSelf() || go->IsDestroyPending()) {
            continue;
        }
        // One pass over the child's components for the three parts that matter here.
        RectTransform* rt = nullptr;
        LayoutElement* element = nullptr;
        LayoutGroup* group = nullptr;
        for (const auto& c : go->GetComponentList()) {
            auto* u = UiComponent::From(c.get());
            if (!u || u->IsDestroyQueued()) {
                continue;
            }
            if (u->Part() == UiPart::RectTransform) {
                rt = static_cast<RectTransform*>(u);
            } else if (u->Part() == UiPart::LayoutElement && u->IsEnabled()) {
                // The last enabled LayoutElement wins, whereas the first enabled group is kept.
                element = static_cast<LayoutElement*>(u);
            } else if (u->Part() == UiPart::LayoutGroup && u->IsEnabled() && !group) {
                group = static_cast<LayoutGroup*>(u);
            }
        }
        if (!rt || (element && element->GetIgnoreLayout())) {
            continue;
        }
        // Later sources override earlier ones: own rectangle, fitted nested group, then
        // LayoutElement. Own width 80, fitted 120 and preferred 50 give 50.
        RectF own = rt->ComputeRectInParent(rect);
        Vec2 size{own.w, own.h};
        if (group && group->FitsContent()) {
            Vec2 p = group->GetPreferredSize({0, 0, own.w, own.h});
            size = {group->m_fitWidth ? p.x : size.x, group->m_fitHeight ? p.y : size.y};
        }
        if (element) {
            size.x = element->GetPreferredWidth() >= 0 ? element->GetPreferredWidth() : size.x;
            size.y = element->GetPreferredHeight() >= 0 ? element->GetPreferredHeight() : size.y;
        }
        m_children.push_back({rt, size});
    }
}

Vec2 LayoutGroup::GetPreferredSize(const RectF& rect) {
    Collect(rect);
    Vec2 c = ContentSize(m_children, Inner(rect));
    return {c.x + m_padding.left + m_padding.right, c.y + m_padding.top + m_padding.bottom};
}

void LayoutGroup::FitToContent(RectTransform& self, const RectF& parentRect) {
    if (!FitsContent()) {
        return;
    }
    RectF cur = self.ComputeRectInParent(parentRect);
    Vec2 pref = GetPreferredSize({0, 0, cur.w, cur.h});
    // The part of the size that comes from the anchors; the size delta supplies the rest. Anchors
    // 0 to 0.5 in a parent 400 wide span 200, so a preferred width of 260 needs a delta of 60.
    Vec2 span{(self.GetAnchorMax().x - self.GetAnchorMin().x) * parentRect.w,
              (self.GetAnchorMax().y - self.GetAnchorMin().y) * parentRect.h};
    Vec2 delta = self.GetSizeDelta();
    Vec2 want{m_fitWidth ? pref.x - span.x : delta.x, m_fitHeight ? pref.y - span.y : delta.y};
    if (want != delta) {
        self.SetSizeDelta(want);
    }
}

void LayoutGroup::Arrange(const RectF& rect) {
    Collect(rect);
    // Place gets at least one child here, which lets it divide by the count.
    if (!m_children.empty()) {
        Place(m_children, Inner(rect), rect);
    }
}

} // namespace engine::ui
