/*
 * Plays a looping sound for as long as a reward item fills. It never touches the item itself:
 * Awake subscribes to the manager's static fill events, the start event plays the sound and the
 * end event stops it.
 */
#include "game/meta/rewards/ProgressRewardItemAudio.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/meta/rewards/ProgressRewardManager.h"
#include "game/persistence/Corvane.h"

namespace TQGameplay {

WC_REGISTER_COMPONENT(ProgressRewardItemAudio);

namespace {
// Play and stop must name the same channel, or the loop would go on after the fill.
constexpr int EFFECTS_CHANNEL = 2;
}

void ProgressRewardItemAudio::Fields(engine::FieldSet& f) {
    f.Struct("m_fillSound", m_fillSound);
}

void ProgressRewardItemAudio::Awake() {
    ProgressRewardManager::SubscribeItemFillStartedEvent(ProgressRewardManager::BasicDelegate::Bind(
        this, &ProgressRewardItemAudio::ProgressRewardManager_ItemFillStarted));
    ProgressRewardManager::SubscribeItemFillEndedEvent(ProgressRewardManager::FillEndedDelegate::Bind(
        this, &ProgressRewardItemAudio::ProgressRewardManager_ItemFillEnded));
    m_subscribed = true;
}

// The events are static and outlive this component, so a delegate left behind would call a
// destroyed object. Each one is bound again with the same object and method to match the
// subscription.
void ProgressRewardItemAudio::OnDestroy() {
    if (!m_subscribed) {
        return;
    }
    ProgressRewardManager::UnsubscribeItemFillStartedEvent(ProgressRewardManager::BasicDelegate::Bind(
        this, &ProgressRewardItemAudio::ProgressRewardManager_ItemFillStarted));
    ProgressRewardManager::UnsubscribeItemFillEndedEvent(ProgressRewardManager::FillEndedDelegate::Bind(
        this, &ProgressRewardItemAudio::ProgressRewardManager_ItemFillEnded));
    m_subscribed = false;
}

void ProgressRewardItemAudio::ProgressRewardManager_ItemFillStarted() {
    Corvane::PlaySFX(m_fillSound, 0, true, true, {}, EFFECTS_CHANNEL, 1.0f);
}

// The sound stops whether or not the item was unlocked, so both arguments are ignored.
void ProgressRewardItemAudio::ProgressRewardManager_ItemFillEnded(const std::string&, bool) {
    Corvane::StopSFX(EFFECTS_CHANNEL);
}

} // namespace TQGameplay
