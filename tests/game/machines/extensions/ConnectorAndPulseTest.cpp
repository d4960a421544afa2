#include "game/resources/CarryFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/machines/extensions/MachineExtensionConnectorArea.h"
#include "game/machines/extensions/MachineExtensionConnectorZone.h"
#include "game/machines/rope/RopeSizePulser.h"

#include <gmock/gmock.h>

using engine::Vec3;

namespace {

class ConnectorAreaTest : public CarryFixture {
protected:
    // Zones at these x positions on the ground, in this order.
    MachineExtensionConnectorArea* Area(const std::vector<float>& xs) {
        engine::GameObject* go = engine::GameObject::Create("Sockets");
        auto* area = go->AddComponent<MachineExtensionConnectorArea>();
        std::vector<MachineExtensionConnectorZone*> zones;
        for (float x : xs) {
            engine::GameObject* z = engine::GameObject::Create("Zone", go->GetTransform());
            z->GetTransform()->SetPosition({x, 0, 0});
            zones.push_back(z->AddComponent<MachineExtensionConnectorZone>());
        }
        area->SetZones(zones);
        return area;
    }
};

TEST_F(ConnectorAreaTest, NearestFreeZoneWithTiesToTheEarlierOne) {
    MachineExtensionConnectorArea* area = Area({-2, 2, 6});
    int index = -1;
    EXPECT_EQ(area->GetClosestZone({0, 0, 0}, index), area->GetSpotAt(0)); // -2 and 2 tie
    EXPECT_EQ(index, 0);
    area->RemovePointOnIndex(0);
    EXPECT_EQ(area->GetClosestZone({-5, 0, 0}, index), area->GetSpotAt(1));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(area->HasAnyZoneConnected());
    area->RemovePointOnIndex(1);
    area->RemovePointOnIndex(2);
    EXPECT_TRUE(area->AllZonesConnected());
    EXPECT_EQ(area->GetClosestZone({0, 0, 0}, index), nullptr);
    EXPECT_EQ(index, -1);
}

TEST_F(ConnectorAreaTest, ASavedZoneThatIsTakenOrMissingFallsBackToTheNearestFreeOne) {
    MachineExtensionConnectorArea* area = Area({0, 3, 10});
    struct Case {
        int saved;
        int expected;
    };
    area->RemovePointOnIndex(1);
    // Zone 1 is taken: the free zone nearest to it (0, at 3 units; 10 is 7 away) is used instead.
    // Indices outside the list take the free zone nearest to the rope end (at x = 9).
    const std::vector<Case> cases = {{2, 2}, {1, 0}, {7, 2}, {-4, 2}};
    for (const Case& c : cases) {
        int index = c.saved;
        engine::Transform* spot = area->GetZoneFromIndex(index, {9, 0, 0});
        EXPECT_EQ(index, c.expected) << "saved " << c.saved;
        EXPECT_EQ(spot, area->GetSpotAt(c.expected));
    }
    // Marking an index the model does not have changes nothing.
    area->RemovePointOnIndex(12);
    EXPECT_EQ(area->GetUsedIndices(), std::vector<int>{1});
}

TEST(RopeSizePulserTest, PathPointsFollowTheResolutionBothEndsIncluded) {
    struct Case {
        float length, resolution;
        size_t points;
    };
    const std::vector<Case> cases = {
        {10, 0.5f, 21},     {10.25f, 0.5f, 21}, // 20.5 rounds half to even
        {10.75f, 0.5f, 23},                     // 21.5 rounds to 22
        {0.1f, 0.5f, 2},                        // never fewer than the two ends
        {10, 0, 2},                             // a bad resolution cannot divide by zero
    };
    for (const Case& c : cases) {
        std::vector<float> fractions;
        const auto points = RopeSizePulser::SamplePath(c.length, c.resolution, [&](float f) {
            fractions.push_back(f);
            return Vec3{f * c.length, 0, 0};
        });
        EXPECT_EQ(points.size(), c.points) << c.length << " / " << c.resolution;
        ASSERT_FALSE(fractions.empty());
        EXPECT_FLOAT_EQ(fractions.front(), 0.0f);
        EXPECT_FLOAT_EQ(fractions.back(), 1.0f);
        EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
    }
}

} // namespace
