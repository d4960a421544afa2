#pragma once
// One level-up offer: which purchase it buys, its title and its icon.
#include "game/core/data/GameEnums.h"

#include <nlohmann/json_fwd.hpp>
#include <string>

struct LevelUpData {
    GameEnums::LevelUpPurchaseType purchaseType = GameEnums::LevelUpPurchaseType::SPEED;
    std::string name; // display title of the offer
    std::string icon; // resource path of the LevelUpButtonIcon template

    static LevelUpData FromJson(const nlohmann::json& j);
    nlohmann::json ToJson() const;

    bool operator==(const LevelUpData&) const = default;
};
