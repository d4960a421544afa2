#pragma once
// A tab of the customisation shop as an authored data asset: its identifier, picture and name,
// whether several of its items may be worn at once, and the prices of its random unlocks (the 1st,
// 2nd, ... in this category; the last repeats).
//     {"type": "ObjectCustomisationCategoryData", "clientID": "hats", "displayText": "HATS",
//      "displayImage": {"shape": "Hat", "color": "#FFFFFF"}, "randomUnlockPrices": [300, 600, 900]}
#include "engine/core/Asset.h"
#include "game/meta/rewards/ItemPicture.h"

#include <string>
#include <vector>

namespace TQGameplay {

class ObjectCustomisationCategoryData : public engine::Asset {
public:
    static constexpr const char* TYPE_NAME = "ObjectCustomisationCategoryData";
    const char* GetTypeName() const override { return TYPE_NAME; }
    void Fields(engine::FieldSet& f) override;

    std::string clientID;
    ItemPicture displayImage;
    std::string displayText;
    bool multiEquipInSameCategory = false;
    std::vector<int> randomUnlockPrices;
};

} // namespace TQGameplay
