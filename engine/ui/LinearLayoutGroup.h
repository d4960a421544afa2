#pragma once
// Children in a row (left to right) or a column (top to bottom) with spacing between them.
// Force expand shares the spare room along the row among the children (their sizes grow when
// the group controls that size, else their slots do) and, across it, fills the row when the
// group controls that size.
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class LinearLayoutGroup : public LayoutGroup {
public:
    void Fields(FieldSet& f) override;

    bool IsVertical() const { return m_vertical; }
    float GetSpacing() const { return m_spacing; }
    void SetSpacing(float s) {
        m_spacing = s;
        MarkLayoutChanged();
    }
    void SetChildControlSize(bool width, bool height) {
        m_childControlWidth = width;
        m_childControlHeight = height;
        MarkLayoutChanged();
    }
    void SetChildForceExpand(bool width, bool height) {
        m_childForceExpandWidth = width;
        m_childForceExpandHeight = height;
        MarkLayoutChanged();
    }

protected:
    explicit LinearLayoutGroup(bool vertical) : m_vertical(vertical) {}
    Vec2 ContentSize(const std::vector<Child>& children, const RectF& inner) const override;
    void Place(const std::vector<Child>& children, const RectF& inner, const RectF& rect) override;

private:
    bool m_vertical;
    float m_spacing = 0;
    bool m_childControlWidth = false;
    bool m_childControlHeight = false;
    bool m_childForceExpandWidth = false;
    bool m_childForceExpandHeight = false;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
    WC_TYPE_NAME(HorizontalLayoutGroup)
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
    WC_TYPE_NAME(VerticalLayoutGroup)
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

} // namespace engine::ui
