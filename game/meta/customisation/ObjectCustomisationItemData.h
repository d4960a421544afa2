#pragma once
// An item of the customisation shop as an authored data asset: its category, its price in coins, and
// how it can be had (a rewarded video, by default, by a random unlock).
//     {"type": "ObjectCustomisationItemData", "clientID": "hat_cowboy", "category":
//     "Library/Customisation/Hats",
//      "displayImage": {"shape": "Hat", "color": "#8D5A3B"}, "price": 400, "isRandomUnlock": true}
#include "game/meta/rewards/InventoryItemData.h"

namespace TQGameplay {

class ObjectCustomisationCategoryData;

class ObjectCustomisationItemData : public InventoryItemData {
public:
    static constexpr const char* TYPE_NAME = "ObjectCustomisationItemData";
    const char* GetTypeName() const override { return TYPE_NAME; }
    void Fields(engine::FieldSet& f) override;

    ObjectCustomisationCategoryData* category = nullptr;
    int price = 0;
    bool isRewardVideo = false;
    bool isDefault = false;
    bool isRandomUnlock = false;
};

} // namespace TQGameplay
