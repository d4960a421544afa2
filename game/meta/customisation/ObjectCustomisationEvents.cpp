/*
 * Passes the customisation shop's notices from whoever sends them to whoever has subscribed. The
 * five events live in this file's unnamed namespace, so other code reaches them through the static
 * functions. Each notice has a subscribe, an unsubscribe and a send function, and the sends go
 * through one shared helper. Nothing is stored for later: a listener that subscribes after a send
 * does not receive that notice.
 */
#include "game/meta/customisation/ObjectCustomisationEvents.h"

#include "game/core/events/GameplayEvent.h"

namespace TQGameplay {

namespace {
// constinit makes the compiler reject an initialiser that would have to run at start-up, so these
// events are ready before the dynamic initialisers of other files run.
constinit GameplayEvent<const ObjectCustomisationItemData*> g_itemPurchased{"ItemPurchased"};
constinit GameplayEvent<const ObjectCustomisationItemData*> g_itemEquipped{"ObjectCustomisationItemEquipped"};
constinit GameplayEvent<const ObjectCustomisationCategoryData*> g_categorySelected{"CategorySelected"};
constinit GameplayEvent<bool> g_screenShown{"ObjectCustomisationScreenShown"};
constinit GameplayEvent<> g_buttonPressed{"ObjectCustomisationButtonPressed"};

// Skips the raise when nobody listens. The arguments are taken by value, which costs little here
// as they are pointers or a bool, and an empty pack serves the button notice, which carries
// nothing.
template <class E, class... A> void RaiseIfHeard(E& event, A... args) {
    if (event.ListenerCount() > 0) {
        event.Raise(args...);
    }
}
} // namespace

void ObjectCustomisationEvents::SubscribeItemPurchased(const ItemDelegate& callback) {
    g_itemPurchased.Subscribe(callback);
}
// The caller need not keep the delegate it subscribed with: ObjectCustomisationItem binds a new
// one to the same object and method.
void ObjectCustomisationEvents::UnsubscribeItemPurchased(const ItemDelegate& callback) {
    g_itemPurchased.Unsubscribe(callback);
}
void ObjectCustomisationEvents::SendItemPurchased(const ObjectCustomisationItemData* item) {
    RaiseIfHeard(g_itemPurchased, item);
}

void ObjectCustomisationEvents::SubscribeItemEquipped(const ItemDelegate& callback) {
    g_itemEquipped.Subscribe(callback);
}
void ObjectCustomisationEvents::UnsubscribeItemEquipped(const ItemDelegate& callback) {
    g_itemEquipped.Unsubscribe(callback);
}
void ObjectCustomisationEvents::SendItemEquipped(const ObjectCustomisationItemData* item) {
    RaiseIfHeard(g_itemEquipped, item);
}

void ObjectCustomisationEvents::SubscribeCategorySelected(const CategoryDelegate& callback) {
    g_categorySelected.Subscribe(callback);
}
void ObjectCustomisationEvents::UnsubscribeCategorySelected(const CategoryDelegate& callback) {
    g_categorySelected.Unsubscribe(callback);
}
void ObjectCustomisationEvents::SendCategorySelected(const ObjectCustomisationCategoryData* category) {
    RaiseIfHeard(g_categorySelected, category);
}

void ObjectCustomisationEvents::SubscribeObjectCustomisationScreenShown(const ShownDelegate& callback) {
    g_screenShown.Subscribe(callback);
}
void ObjectCustomisationEvents::UnsubscribeObjectCustomisationScreenShown(const ShownDelegate& callback) {
    g_screenShown.Unsubscribe(callback);
}
void ObjectCustomisationEvents::SendObjectCustomisationScreenShown(bool shown) {
    RaiseIfHeard(g_screenShown, shown);
}

void ObjectCustomisationEvents::SubscribeObjectCustomisationButtonPressed(const BasicDelegate& callback) {
    g_buttonPressed.Subscribe(callback);
}
void ObjectCustomisationEvents::UnsubscribeObjectCustomisationButtonPressed(const BasicDelegate& callback) {
    g_buttonPressed.Unsubscribe(callback);
}
void ObjectCustomisationEvents::SendObjectCustomisationButtonPressed() {
    RaiseIfHeard(g_buttonPressed);
}

} // namespace TQGameplay
