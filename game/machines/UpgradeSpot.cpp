/*
 * Shifts a purchase pad horizontally onto an authored spot, keeping the pad's own height, then
 * tells the area that its pad moved.
 */
#include "game/machines/UpgradeSpot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/purchasing/PurchaseArea.h"

void UpgradeSpot::MoveAreaTo(PurchaseArea* area, const engine::Transform* spot) {
    if (!area || !spot) {
        return;
    }
    engine::Transform* t = area->GetTransform();
    const engine::Vec3 to = spot->GetPosition();
    t->SetPosition({to.x, t->GetPosition().y, to.z});
    area->OnPadMoved();
}
