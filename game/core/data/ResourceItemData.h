#pragma once
// Ties a resource type to its icon and the template of its carried item. One asset per type, all in
// the resource folder "ResourceItem".
#include "engine/core/Asset.h"
#include "game/core/data/GameEnums.h"

#include <span>
#include <string>

struct ResourceItemData final : public engine::Asset {
    static constexpr const char* TYPE_NAME = "ResourceItemData";

    GameEnums::ResourceType type = GameEnums::ResourceType::OIL_BARREL; // authored as "resourceType"
    std::string sprite; // icon asset name (counters, speech bubbles)
    std::string item;   // resource path of the item template

    ResourceItemData() = default;
    ResourceItemData(GameEnums::ResourceType type, std::string sprite, std::string item);

    const char* GetTypeName() const override { return TYPE_NAME; }
    // A type outside the real ones (COUNT is a filter) keeps the default, with one log line.
    void Fields(engine::FieldSet& f) override;
};

// The first record of that type, or nullptr when none describes it. Null entries are skipped.
const ResourceItemData* FindResourceItemData(std::span<ResourceItemData* const> datas,
                                             GameEnums::ResourceType type);
