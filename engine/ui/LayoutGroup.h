#pragma once
// Base of the layout groups: places the active children of its element (in sibling order) inside
// its rectangle less the padding, aligned as asked, and can size its own rectangle to them.
// Children keep their anchors and pivots; the group sets their positions and sizes.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiComponent.h"

namespace engine::ui {

class RectTransform;

enum class ChildAlignment : uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    void Fields(FieldSet& f);
};

class LayoutGroup : public UiComponent {
public:
    UiPart Part() const override { return UiPart::LayoutGroup; }

    const Padding& GetPadding() const { return m_padding; }
    void SetPadding(const Padding& p) {
        m_padding = p;
        MarkLayoutChanged();
    }
    ChildAlignment GetChildAlignment() const { return m_childAlignment; }
    void SetChildAlignment(ChildAlignment a) {
        m_childAlignment = a;
        MarkLayoutChanged();
    }
    // Size the group's own rectangle to what its children need along these axes.
    bool GetFitWidth() const { return m_fitWidth; }
    bool GetFitHeight() const { return m_fitHeight; }
    void SetFitContent(bool width, bool height) {
        m_fitWidth = width;
        m_fitHeight = height;
        MarkLayoutChanged();
    }
    bool FitsContent() const { return m_fitWidth || m_fitHeight; }

    // Size the children need, padding included, for a group whose rectangle is `rect`.
    Vec2 GetPreferredSize(const RectF& rect);
    // The canvas walk: fit the group to its content inside parentRect, then place the children
    // in the group's rectangle.
    void FitToContent(RectTransform& self, const RectF& parentRect);
    void Arrange(const RectF& rect);

protected:
    struct Child {
        RectTransform* rect;
        Vec2 size; // preferred
    };
    void LayoutFields(FieldSet& f);
    virtual Vec2 ContentSize(const std::vector<Child>& children, const RectF& inner) const = 0;
    // Sets each child's rectangle (the group's space) inside `inner`, the rectangle less padding.
    virtual void Place(const std::vector<Child>& children, const RectF& inner, const RectF& rect) = 0;
    // Where free space goes: 0 = all after (left / bottom), 1 = all before.
    float AlignX() const;
    float AlignY() const;
    RectF Inner(const RectF& rect) const;

    Padding m_padding;
    ChildAlignment m_childAlignment = ChildAlignment::UpperLeft;
    bool m_fitWidth = false;
    bool m_fitHeight = false;

private:
    void Collect(const RectF& rect);
    std::vector<Child> m_children; // reused
};

} // namespace engine::ui
