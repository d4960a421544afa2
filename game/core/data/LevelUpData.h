#pragma once
// One level-up offer: which purchase it buys, its title and its icon.
#include "game/core/data/GameEnums.h"

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {
class FieldSet;
}

struct LevelUpData {
    GameEnums::LevelUpPurchaseType purchaseType = GameEnums::LevelUpPurchaseType::SPEED;
    std::string name; // display title of the offer
    std::string icon; // resource path of the LevelUpButtonIcon template

    static LevelUpData FromJson(const nlohmann::json& j);
    nlohmann::json ToJson() const;
    // The same record authored inline in a template (the level-up pop-up's offers); a type outside the
    // three keeps the default, with one log line.
    void Fields(engine::FieldSet& f);

    bool operator==(const LevelUpData&) const = default;
};
