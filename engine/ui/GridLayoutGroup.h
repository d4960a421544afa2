#pragma once
// Children in equal cells, filling rows (or columns) from the upper left; the column or row count
// is fixed or follows from the group's size.
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class GridLayoutGroup final : public LayoutGroup {
    WC_TYPE_NAME(GridLayoutGroup)
public:
    enum class Axis : uint8_t { Horizontal = 0, Vertical = 1 };
    enum class Constraint : uint8_t { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    void Fields(FieldSet& f) override;

    Vec2 GetCellSize() const { return m_cellSize; }
    void SetCellSize(Vec2 s) {
        m_cellSize = s;
        MarkLayoutChanged();
    }
    Vec2 GetSpacing() const { return m_spacing; }
    void SetSpacing(Vec2 s) {
        m_spacing = s;
        MarkLayoutChanged();
    }
    Axis GetStartAxis() const { return m_startAxis; }
    void SetStartAxis(Axis a) {
        m_startAxis = a;
        MarkLayoutChanged();
    }
    void SetConstraint(Constraint c, int count) {
        m_constraint = c;
        m_constraintCount = count;
        MarkLayoutChanged();
    }
    // Columns and rows for n children in a rectangle less padding of this size.
    void GetCounts(int n, const RectF& inner, int& columns, int& rows) const;

protected:
    Vec2 ContentSize(const std::vector<Child>& children, const RectF& inner) const override;
    void Place(const std::vector<Child>& children, const RectF& inner, const RectF& rect) override;

private:
    Vec2 m_cellSize{100, 100};
    Vec2 m_spacing{0, 0};
    Axis m_startAxis = Axis::Horizontal;
    Constraint m_constraint = Constraint::Flexible;
    int m_constraintCount = 2;
};

} // namespace engine::ui
