#pragma once
// The customisation shop's notices: an item bought, an item put on or taken off (raised with the item
// pressed; listeners look up what is worn), a tab opened, the shop shown or left, a shop button
// pressed.
#include "game/core/events/GameplayDelegate.h"

namespace TQGameplay {

class ObjectCustomisationItemData;
class ObjectCustomisationCategoryData;

class ObjectCustomisationEvents {
public:
    using ItemDelegate = GameplayDelegate<const ObjectCustomisationItemData*>;
    using CategoryDelegate = GameplayDelegate<const ObjectCustomisationCategoryData*>;
    using ShownDelegate = GameplayDelegate<bool>;
    using BasicDelegate = GameplayDelegate<>;

    static void SubscribeItemPurchased(const ItemDelegate& callback);
    static void UnsubscribeItemPurchased(const ItemDelegate& callback);
    static void SendItemPurchased(const ObjectCustomisationItemData* item);

    static void SubscribeItemEquipped(const ItemDelegate& callback);
    static void UnsubscribeItemEquipped(const ItemDelegate& callback);
    static void SendItemEquipped(const ObjectCustomisationItemData* item);

    static void SubscribeCategorySelected(const CategoryDelegate& callback);
    static void UnsubscribeCategorySelected(const CategoryDelegate& callback);
    static void SendCategorySelected(const ObjectCustomisationCategoryData* category);

    static void SubscribeObjectCustomisationScreenShown(const ShownDelegate& callback);
    static void UnsubscribeObjectCustomisationScreenShown(const ShownDelegate& callback);
    static void SendObjectCustomisationScreenShown(bool shown);

    static void SubscribeObjectCustomisationButtonPressed(const BasicDelegate& callback);
    static void UnsubscribeObjectCustomisationButtonPressed(const BasicDelegate& callback);
    static void SendObjectCustomisationButtonPressed();
};

} // namespace TQGameplay
