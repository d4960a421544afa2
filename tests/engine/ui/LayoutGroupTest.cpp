/*
 * Lays out rows, columns and grids of plain elements and compares the children's rectangles with
 * positions worked out by hand. The fixture's Group call creates the group with its children and
 * remembers both; a test then sets padding, spacing and sizing rules, runs Layout, and reads
 * ChildRect. Rectangles are in the group's space, with the origin at its centre and y pointing up,
 * so rows of a grid go downwards in y.
 */
#include "UiTestSupport.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayoutGroup.h"

using namespace uitest;

namespace {

class LayoutGroupTest : public UiFixture {
protected:
    // A group element of the given size at the canvas centre with children of the given sizes.
    template <class G> G* Group(Vec2 size, std::initializer_list<Vec2> children) {
        m_group = Element("Group", m_canvas, size);
        G* g = m_group->GetGameObject()->AddComponent<G>();
        // A test may call Group repeatedly, and the indices must then refer to the newest children
        // only.
        m_children.clear();
        int i = 0;
        for (Vec2 c : children) {
            // Anchor and pivot are both the group's top left corner, so a child's anchored
            // position is the offset of its own top left corner.
            m_children.push_back(Element("Child" + std::to_string(i++), m_group, c, {0, 0}, {0, 1}, {0, 1}));
        }
        return g;
    }
    RectF ChildRect(size_t i) const { return m_children[i]->GetRectInParent(); }

    RectTransform* m_group = nullptr;
    std::vector<RectTransform*> m_children;
};

struct AlignCase {
    ChildAlignment alignment;
    float firstX, firstY; // first child's lower-left in the group's space
};

} // namespace

TEST_F(LayoutGroupTest, RowPlacesChildrenWithPaddingSpacingAndAlignment) {
    // Group 500 x 100 (x from -250, y from -50); children 100x50, 80x60, 50x20; run 250 wide.
    const AlignCase CASES[] = {
        {ChildAlignment::UpperLeft, -240, 45 - 50},
        {ChildAlignment::MiddleCenter, -125, -25},
        {ChildAlignment::LowerRight, 240 - 250, -45},
    };
    for (const AlignCase& c : CASES) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        auto* row = Group<HorizontalLayoutGroup>({500, 100}, {{100, 50}, {80, 60}, {50, 20}});
        row->SetPadding({10, 10, 5, 5});
        row->SetSpacing(10);
        row->SetChildAlignment(c.alignment);
        Layout({600, 400});
        // The run is 100 + 10 + 80 + 10 + 50 = 250 wide, so centred it starts at -125. Aligned to
        // the right it ends at 250 - 10 = 240 and starts at -10.
        ExpectRect(ChildRect(0), {c.firstX, c.firstY, 100, 50});
        // The next child follows after 100 + 10 = 110, and the third after another 80 + 10.
        EXPECT_NEAR(ChildRect(1).x, c.firstX + 110, 1e-3f);
        EXPECT_NEAR(ChildRect(2).x, c.firstX + 200, 1e-3f);
        // The finished group is switched off before the next case adds its own to the same canvas.
        m_group->GetGameObject()->SetActive(false);
    }
}

TEST_F(LayoutGroupTest, ColumnRunsTopDownAndFitsItsHeight) {
    auto* col = Group<VerticalLayoutGroup>({300, 10}, {{200, 40}, {200, 40}, {200, 40}});
    col->SetPadding({0, 0, 10, 10});
    col->SetSpacing(5);
    // The starting height of 10 is only a placeholder that fitting replaces.
    col->SetFitContent(false, true);
    col->SetChildControlSize(true, false);
    col->SetChildForceExpand(true, false);
    Layout({600, 400});
    EXPECT_NEAR(m_group->GetSize().y, 10 + 40 * 3 + 5 * 2 + 10, 1e-3f);
    // Read after Layout, because fitting the height moves the top edge.
    float top = m_group->GetRect().Top();
    ExpectRect(ChildRect(0), {-150, top - 10 - 40, 300, 40});
    // Two children and two gaps take 90 units, so the third ends 130 below the padding. Controlled
    // and expanded, it fills the full width of 300 instead of its own 200.
    ExpectRect(ChildRect(2), {-150, top - 10 - 130, 300, 40});
}

TEST_F(LayoutGroupTest, ForceExpandSharesTheSpareRoom) {
    auto* row = Group<HorizontalLayoutGroup>({400, 50}, {{100, 50}, {100, 50}});
    // The children use 200 of the 400 units, and the other 200 are split evenly between them.
    row->SetChildForceExpand(true, false);
    Layout({600, 400});
    // Slots of 200 each; children keep their width and sit at the slot's start.
    EXPECT_NEAR(ChildRect(0).x, -200, 1e-3f);
    EXPECT_NEAR(ChildRect(1).x, 0, 1e-3f);
    row->SetChildControlSize(true, false);
    Layout({600, 400});
    // Once the group controls the width, the child fills its slot.
    ExpectRect(ChildRect(1), {0, -25, 200, 50});
}

TEST_F(LayoutGroupTest, SkippedChildrenLeaveNoGap) {
    Group<HorizontalLayoutGroup>({400, 50}, {{100, 50}, {100, 50}, {100, 50}});
    m_children[0]->GetGameObject()->SetActive(false);
    m_children[1]->GetGameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    // An ignored child keeps its own position, even though it overlaps the area of the group's
    // run.
    m_children[1]->SetAnchoredPosition({300, 0});
    Layout({600, 400});
    // The third child takes the very first place, with neither width nor spacing kept for the two
    // before it.
    EXPECT_NEAR(ChildRect(2).x, -200, 1e-3f);
    EXPECT_NEAR(ChildRect(1).x, -200 + 300, 1e-3f);
}

TEST_F(LayoutGroupTest, GridFillsRowsOfCells) {
    auto* grid = Group<GridLayoutGroup>({400, 400}, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    grid->SetCellSize({100, 80});
    grid->SetSpacing({10, 20});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
    Layout({600, 600});
    ExpectRect(ChildRect(0), {-200, 200 - 80, 100, 80});
    // Child 4 is in the second column and second row: 100 + 10 to the right and 80 + 20 down.
    ExpectRect(ChildRect(4), {-200 + 110, 200 - 80 - 100, 100, 80});
    ExpectRect(ChildRect(6), {-200, 200 - 80 - 200, 100, 80});

    // Flexible columns follow the width; fitting sizes the group to the block.
    grid->SetConstraint(GridLayoutGroup::Constraint::Flexible, 1);
    grid->SetFitContent(false, true);
    // Three cells with two gaps need 320 units and fit into 330; a fourth would need 430.
    m_group->SetSizeDelta({330, 10});
    Layout({600, 600});
    int cols = 0, rows = 0;
    grid->GetCounts(7, {0, 0, 330, 0}, cols, rows);
    EXPECT_EQ(cols, 3);
    EXPECT_EQ(rows, 3);
    // Seven cells in three columns take three rows, the last holding a single cell.
    EXPECT_NEAR(m_group->GetSize().y, 3 * 80 + 2 * 20, 1e-3f);
    // Child 5 is in the third column, 2 * 110 across, and the second row, whose lower edge is 100
    // + 80 below the top.
    ExpectRect(ChildRect(5), {-165 + 220, m_group->GetRect().Top() - 180, 100, 80});
}

TEST_F(LayoutGroupTest, NestedFittingGroupsReportTheirSize) {
    // The group starts without children because its only child is itself a group, added by hand
    // below.
    auto* col = Group<VerticalLayoutGroup>({300, 10}, {});
    col->SetFitContent(false, true);
    RectTransform* row = Element("Row", m_group, {300, 10}, {0, 0}, {0, 1}, {0, 1});
    auto* inner = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    inner->SetFitContent(false, true);
    Element("Tall", row, {50, 70}, {0, 0}, {0, 1}, {0, 1});
    Element("Short", row, {50, 30}, {0, 0}, {0, 1}, {0, 1});
    // The inner row must get its fitted height before the outer column adds up its own; otherwise
    // the column would still see the row's initial 10.
    Layout({600, 400});
    // A row is as high as its tallest child, 70, and the column holding just that row has the same
    // height.
    EXPECT_NEAR(row->GetSize().y, 70, 1e-3f);
    EXPECT_NEAR(m_group->GetSize().y, 70, 1e-3f);
}
