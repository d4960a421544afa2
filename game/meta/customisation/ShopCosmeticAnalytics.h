#pragma once
// An item got in the customisation shop, "shop_cosmetic": strings 0 the category's id and 1 the
// item's; bools 0 a rewarded-video item and 1 a random unlock; ints 0 its price and 1 the bank's
// balance afterwards.
namespace TQGameplay {

class ObjectCustomisationItemData;

class ShopCosmeticAnalytics {
public:
    static constexpr const char* EVENT_NAME = "shop_cosmetic";
    static void Send(const ObjectCustomisationItemData& item);
};

} // namespace TQGameplay
