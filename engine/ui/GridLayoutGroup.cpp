/*
 * Arranges children in equal cells. GetCounts turns the child count and the room into columns and
 * rows, ContentSize turns those into the block's size, and Place aligns the block and gives each
 * child its cell. Both callers rely on the same counts, so the measured size and the placement
 * agree.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

WC_REGISTER_COMPONENT(GridLayoutGroup);

void GridLayoutGroup::Fields(FieldSet& f) {
    LayoutFields(f);
    f.Field("m_cellSize", m_cellSize);
    f.Field("m_spacing", m_spacing);
    f.Field("m_startAxis", m_startAxis);
    f.Field("m_constraint", m_constraint);
    f.Field("m_constraintCount", m_constraintCount);
    // Loaded values beyond the last enumerator fall back to the defaults, and the count stays at
    // least 1 because it is used as a divisor.
    if (m_constraint > Constraint::FixedRowCount) {
        m_constraint = Constraint::Flexible;
    }
    if (m_startAxis > Axis::Vertical) {
        m_startAxis = Axis::Horizontal;
    }
    m_constraintCount = std::max(1, m_constraintCount);
}

void GridLayoutGroup::GetCounts(int n, const RectF& inner, int& columns, int& rows) const {
    columns = rows = 0;
    if (n <= 0) {
        return;
    }
    auto fit = [](float room, float cell, float gap) {
        float step = cell + gap;
        // A row of k cells has only k - 1 gaps, so one gap is added to the room before dividing:
        // room 320, cell 100, gap 10 gives 330 / 110 = 3. The small addend keeps rounding from
        // losing an exact fit; at least one cell is returned even if none fits.
        return step > 0 ? std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / step))) : 1;
    };
    auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    int count = std::max(1, m_constraintCount);
    switch (m_constraint) {
    case Constraint::FixedColumnCount:
        // Capped at n so that alignment ignores empty columns: 2 children with a count of 3 make 2
        // columns and 1 row.
        columns = std::min(count, n);
        rows = ceilDiv(n, count);
        return;
    case Constraint::FixedRowCount:
        rows = std::min(count, n);
        columns = ceilDiv(n, count);
        return;
    case Constraint::Flexible:
        break;
    }
    if (m_startAxis == Axis::Horizontal) {
        columns = std::min(n, fit(inner.w, m_cellSize.x, m_spacing.x));
        rows = ceilDiv(n, columns);
    } else {
        rows = std::min(n, fit(inner.h, m_cellSize.y, m_spacing.y));
        columns = ceilDiv(n, rows);
    }
}

Vec2 GridLayoutGroup::ContentSize(const std::vector<Child>& children, const RectF& inner) const {
    int cols, rows;
    GetCounts(static_cast<int>(children.size()), inner, cols, rows);
    // With no children the gap term would be negative.
    if (cols == 0) {
        return {0, 0};
    }
    return {static_cast<float>(cols) * m_cellSize.x + static_cast<float>(cols - 1) * m_spacing.x,
            static_cast<float>(rows) * m_cellSize.y + static_cast<float>(rows - 1) * m_spacing.y};
}

void GridLayoutGroup::Place(const std::vector<Child>& children, const RectF& inner, const RectF& rect) {
    int cols, rows;
    int n = static_cast<int>(children.size());
    GetCounts(n, inner, cols, rows);
    Vec2 block = ContentSize(children, inner);
    float left = inner.x + (inner.w - block.x) * AlignX();
    // y points up, so AlignY 1 puts the block against the top edge and 0 against the bottom.
    float top = inner.Top() - (inner.h - block.y) * (1.0f - AlignY());
    const bool byRows = m_startAxis == Axis::Horizontal;
    for (int i = 0; i < n; ++i) {
        // Child 5 goes to column 2, row 1 when filling rows of 3, but to column 1, row 2 when
        // filling columns of 3. Without children the loop never runs, so the zero counts are not
        // divided by.
        int c = byRows ? i % cols : i / rows;
        int r = byRows ? i / cols : i % rows;
        // The rectangle starts at the cell's bottom edge, hence r + 1 heights: with height 50 and
        // gap 10, row 1 starts 110 below the top.
        RectF cell{left + static_cast<float>(c) * (m_cellSize.x + m_spacing.x),
                   top - static_cast<float>(r + 1) * m_cellSize.y - static_cast<float>(r) * m_spacing.y,
                   m_cellSize.x, m_cellSize.y};
        children[static_cast<size_t>(i)].rect->SetRectInParent(cell, rect);
    }
}

} // namespace engine::ui
