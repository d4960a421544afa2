#pragma once
// After a purchase, moves the buyer out of the footprint of what was bought (the first box collider
// among the purchase area's children), so nothing appears around the player.
class CharacterBase;
class PurchaseArea;

class BuyerPush {
public:
    // No push without a buyer, without a box, or when the buyer stands outside it.
    static void PushOutOfFootprint(PurchaseArea* area, CharacterBase* buyer, float moveTime);
};
