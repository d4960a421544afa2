/*
 * Adds the player's feedback to the shared bag: a haptic pulse, a sound whose pitch follows the
 * stack, and counter events. The overrides wrap the base pickup and delivery steps. Carry
 * purchases are stored as a running total, from which the capacity is then rebuilt.
 */
#include "game/characters/bag/CharacterBagPlayer.h"

#include "engine/core/ComponentRegistry.h"
#include "game/characters/ConfigParams.h"
#include "game/core/events/GameplayEvents.h"
#include "game/persistence/Corvane.h"
#include "game/resources/ResourceItem.h"
#include "game/util/audio/AudioSoundList.h"
#include "game/util/haptics/HapticHook.h"

#include <algorithm>
#include <cmath>

WC_REGISTER_COMPONENT(CharacterBagPlayer);

namespace {
// The tick rises as a stack of one kind grows and falls as it empties.
float TickPitch(int count) {
    // Ten items give 1.3, and from 15 upwards the pitch stays at 1.45.
    return 1.0f + 0.03f * static_cast<float>(std::clamp(count, 0, 15));
}
} // namespace

int CharacterBagPlayer::GetBagSlotsMin() const {
    return ConfigParams::Instance().bagSlotsMinPlayer;
}

void CharacterBagPlayer::AddItem(ResourceItem* resourceItem) {
    // The base call comes first so that the count used for the pitch and the counter includes the
    // new item.
    CharacterBag::AddItem(resourceItem);
    if (!resourceItem) {
        return;
    }
    HapticHook::Trigger(HapticPulse::LIGHT);
    Corvane::PlayOneShotSFX(Corvane::GetAudioSoundList().PickUp, 1.0f, 2,
                            TickPitch(GetTotalBagCount(resourceItem->GetResourceType())));
    SendBagCount(resourceItem->GetResourceType());
    GameplayEvents::SendResourceCollectedEvent();
}

void CharacterBagPlayer::FinishedDeliver(IPlayerResourceTransationInterface* constructionArea,
                                         ResourceItem* resourceItem) {
    // All use of the item comes before the base call, which hands it to the receiver.
    SendBagCount(resourceItem->GetResourceType());
    HapticHook::Trigger(HapticPulse::LIGHT);
    Corvane::PlayOneShotSFX(Corvane::GetAudioSoundList().Deliver, 1.0f, 2,
                            TickPitch(GetTotalBagCount(resourceItem->GetResourceType())));
    CharacterBag::FinishedDeliver(constructionArea, resourceItem);
}

void CharacterBagPlayer::GameplayEvents_LevelUpUpgradePurchasedEvent(
    GameEnums::LevelUpPurchaseType purchaseType, float value) {
    if (purchaseType != GameEnums::LevelUpPurchaseType::CARRY || !std::isfinite(value)) {
        return;
    }
    // Rounds halves to even, as the default rounding mode does.
    const long added = std::lrint(std::clamp(value, -1e6f, 1e6f));
    const long stored = std::clamp(static_cast<long>(Corvane::GetInt(ADDITIONAL_CAPACITY_KEY, 0)), 0L,
                                   static_cast<long>(MAX_ADDITIONAL_CAPACITY));
    // The sum is capped as well: 498 stored plus 5 bought gives 500. It has to be written before
    // UpdateMaxBagSize, which reads the stored value again.
    Corvane::SetInt(
        ADDITIONAL_CAPACITY_KEY,
        static_cast<int>(std::clamp(stored + added, 0L, static_cast<long>(MAX_ADDITIONAL_CAPACITY))));
    UpdateMaxBagSize();
    CreateSlots();
}
