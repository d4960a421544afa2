/*
 * Slides a buyer who stands inside a purchase's box to its edge, working in the horizontal plane
 * and leaving the height alone.
 */
#include "game/machines/BuyerPush.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/characters/CharacterBase.h"
#include "game/purchasing/PurchaseArea.h"
#include "game/util/tweens/AutoExtensions.h"

void BuyerPush::PushOutOfFootprint(PurchaseArea* area, CharacterBase* buyer, float moveTime) {
    if (!area || !buyer) {
        return;
    }
    const engine::BoxCollider* box = area->GetGameObject()->GetComponentInChildren<engine::BoxCollider>(true);
    if (!box) {
        return;
    }
    const engine::Bounds bounds = box->GetBounds();
    engine::Transform* transform = buyer->GetTransform();
    const engine::Vec3 from = transform->GetPosition();
    const engine::Vec3 centre = bounds.Center();
    // Taking the height of the box centre makes the test depend on x and z only.
    const engine::Vec3 p{from.x, centre.y, from.z};
    if (!bounds.Contains(p)) {
        return;
    }
    // Stretches the offset from the centre, then clamps it to the box: with extents (2, 1, 2),
    // length 3, an offset of 1 along x becomes 3 and ends at 2.
    engine::Vec3 target = centre + (p - centre) * bounds.Extents().Length();
    target = bounds.ClosestPoint(target);
    TQCore::AutoExtensions::AutoMoveTo(transform, from, {target.x, from.y, target.z}, moveTime,
                                       TQCore::TQEase::Type::IN_OUT_SINE);
}
