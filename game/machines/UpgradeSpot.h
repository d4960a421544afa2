#pragma once
// Once what a purchase area builds stands on top of it, its next levels are sold from a spot beside it
// (authored per machine kind, "m_upgradeSpot"), where the pad can be seen and stood on: the building
// itself is solid.
namespace engine {
class Transform;
}
class PurchaseArea;

class UpgradeSpot {
public:
    // Moves the area, bubble and all, to the spot; nothing without either.
    static void MoveAreaTo(PurchaseArea* area, const engine::Transform* spot);
};
