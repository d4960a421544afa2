/*
 * Completes its step at the first resource-collected event that arrives while the step shows. The
 * item listens from OnCreated to OnDestroy, so events outside that time also reach it and are
 * ignored.
 */
#include "game/tutorial/items/InitialBarrelFTUEItem.h"

#include "engine/core/ComponentRegistry.h"
#include "game/core/events/GameplayEvents.h"

WC_REGISTER_COMPONENT(InitialBarrelFTUEItem);

using GE = GameplayEvents;

void InitialBarrelFTUEItem::OnCreated() {
    GE::SubscribeResourceCollectedEvent(
        GE::BasicDelegate::Bind(this, &InitialBarrelFTUEItem::GameplayEvents_ResourceCollectedEvent));
}

void InitialBarrelFTUEItem::OnDestroy() {
    // Binds the same object and method as OnCreated, so that the delegate matches the one to be
    // removed.
    GE::UnsubscribeResourceCollectedEvent(
        GE::BasicDelegate::Bind(this, &InitialBarrelFTUEItem::GameplayEvents_ResourceCollectedEvent));
}

void InitialBarrelFTUEItem::GameplayEvents_ResourceCollectedEvent() {
    if (IsShowingFTUE()) {
        HideFTUE(true);
    }
}
