#pragma once
// A cosmetic, a look for the worker, as an authored data asset. Beside the item's identifier and
// picture: its display name, the picture of the cycle button (the display picture when absent) and
// the look itself, the colour of each part of the worker it dresses (CosmeticWearer reads it).
//     {"type": "CosmeticData", "clientID": "look_sunset", "localKey": "SUNSET",
//      "displayImage": {"shape": "Shirt", "color": "#FF8A2A"},
//      "look": [{"part": "shirt", "color": "#FF8A2A"}, {"part": "vest", "color": "#263545"}]}
//
// A purchasable cosmetic (CosmeticDataPurchasable) is bought rather than won; its price comes from
// the remote settings when the collection orders itself.
#include "engine/core/Math.h"
#include "game/meta/rewards/InventoryItemData.h"

#include <string>
#include <vector>

namespace TQGameplay {

struct CosmeticPartColour {
    std::string part;
    engine::Color color = engine::Color::White();
    void Fields(engine::FieldSet& f);
};

class CosmeticData : public InventoryItemData {
public:
    static constexpr const char* TYPE_NAME = "CosmeticData";
    const char* GetTypeName() const override { return TYPE_NAME; }
    void Fields(engine::FieldSet& f) override;

    // The colour this look gives a part; null when it leaves the part as it is.
    const engine::Color* ColourFor(const std::string& part) const;
    // The cycle button's picture.
    const ItemPicture& ButtonPicture() const { return buttonImage.IsSet() ? buttonImage : displayImage; }

    std::string localKey;
    ItemPicture buttonImage;
    std::vector<CosmeticPartColour> look;
};

class CosmeticDataPurchasable : public CosmeticData {
public:
    static constexpr const char* TYPE_NAME = "CosmeticDataPurchasable";
    const char* GetTypeName() const override { return TYPE_NAME; }
    void Fields(engine::FieldSet& f) override;

    int price = 0;
};

} // namespace TQGameplay
