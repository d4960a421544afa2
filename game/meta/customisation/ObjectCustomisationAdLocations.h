#pragma once
// The rewarded-video placement of the customisation shop.
namespace TQGameplay {

struct ObjectCustomisationAdLocations {
    static constexpr const char* UNLOCK_ITEM = "reward_cosmetic";
};

} // namespace TQGameplay
