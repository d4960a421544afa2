#pragma once
// A collectable item as an authored data asset: its stable identifier (what saves and settings name)
// and its picture. Cosmetics and customisation items derive from it.
//     {"type": "InventoryItemData", "clientID": "hat_cowboy", "displayImage": {"shape": "Hat", "color":
//     "#8D5A3B"}}
#include "engine/core/Asset.h"
#include "game/meta/rewards/ItemPicture.h"

#include <string>

namespace TQGameplay {

class InventoryItemData : public engine::Asset {
public:
    static constexpr const char* TYPE_NAME = "InventoryItemData";
    const char* GetTypeName() const override { return TYPE_NAME; }
    void Fields(engine::FieldSet& f) override;

    std::string clientID;
    ItemPicture displayImage;
};

} // namespace TQGameplay
