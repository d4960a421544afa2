/*
 * Shows an item's progress and animates what the finished level adds to it. Config chooses the
 * item, draws its saved percentage and starts Fill, which raises m_currentProgress frame by frame
 * through Draw. Fill then saves the new value, sends the fill-ended event and tells the pop-up the
 * outcome through ProgressFlowComplete. The pop-up is held by handle and looked up again at each
 * use, since Fill spans many frames.
 */
#include "game/meta/rewards/ProgressRewardItem.h"

#include "engine/core/AnimationStateRequirements.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/rewards/IProgressRewardable.h"
#include "game/meta/rewards/InventoryItemData.h"
#include "game/meta/rewards/PopUpProgressReward.h"
#include "game/meta/rewards/ProgressRewardManager.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/settings/GameSettings.h"
#include "game/util/animation/AnimationDeadline.h"
#include "game/util/animation/AnimatorHelper.h"
#include "game/util/audio/AudioSoundList.h"
#include "game/util/text/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace TQGameplay {

WC_REGISTER_COMPONENT(ProgressRewardItem);
WC_REQUIRE_ANIMATION_STATES(ProgressRewardItem, ProgressRewardItem::UNLOCKED_ANIM,
                            ProgressRewardItem::STILL_LOCKED_ANIM);

using Haptic = TQHaptics::Haptics::HapticType;

void ProgressRewardItem::Fields(engine::FieldSet& f) {
    f.Field("m_itemImage", m_itemImage);
    f.Field("m_fillImage", m_fillImage);
    f.Field("m_progressBar", m_progressBar);
    f.Field("m_percentageText", m_percentageText);
    f.Field("m_animationHelper", m_animationHelper);
    f.Field("m_percentageFormat", m_percentageFormat);
}

void ProgressRewardItem::Config(int levelForOverride, PopUpProgressReward* popUp) {
    m_popUp = engine::Handle<PopUpProgressReward>(popUp);
    m_levelForOverride = levelForOverride;
    ProgressRewardManager* manager = ProgressRewardManager::Instance();
    IProgressRewardable* collection = manager ? manager->ProgressRewardable() : nullptr;
    // A non-null item implies a non-null manager, because the collection was obtained from it.
    const auto next = [&] {
        m_itemData = collection ? collection->GetNextProgressRewardUnlock() : nullptr;
        m_currentProgress = m_itemData ? manager->GetRewardProgressFromClientID(m_itemData->clientID) : 0.0f;
    };
    next();
    if (m_itemData && m_currentProgress >= ProgressRewardManager::TARGET_PERCENT) {
        // Full already: the offer was never answered (the game was closed on it), so it counts as declined.
        const std::string id = m_itemData->clientID;
        // The skip comes before the second lookup, which could otherwise return the same full
        // item.
        collection->SkipItemWithClientId(id);
        manager->SetNewProgressForClientID(id, 0.0f);
        next();
    }
    if (m_itemData) {
        m_itemData->displayImage.ApplyTo(m_itemImage.Get());
        m_itemData->displayImage.ApplyShapeTo(m_fillImage.Get());
    }
    Draw(m_currentProgress);
    StartRoutine(Fill());
}

std::string ProgressRewardItem::FormatPercent(const std::string& format, float percent) {
    // Halves go to the even neighbour: 46.5 reads 46, 47.5 reads 48.
    const long rounded = std::lrint(std::nearbyint(percent));
    return TQCore::NumberFormat::Substitute(format, std::to_string(rounded));
}

// Bar and cover run in opposite directions: at 30 percent the bar is filled to 0.3 and the cover
// to 0.7. A widget that is not set is left out.
void ProgressRewardItem::Draw(float percent) {
    if (engine::ui::Text* text = m_percentageText.Get()) {
        text->SetText(FormatPercent(m_percentageFormat, percent));
    }
    if (engine::ui::Image* bar = m_progressBar.Get()) {
        bar->SetFillAmount(percent / 100.0f);
    }
    if (engine::ui::Image* cover = m_fillImage.Get()) {
        cover->SetFillAmount(1.0f - percent / 100.0f);
    }
}

engine::Routine ProgressRewardItem::Fill() {
    co_await engine::WaitRealSeconds{LERP_WAIT};
    ProgressRewardManager* manager = ProgressRewardManager::Instance();
    if (!m_itemData || !manager) {
        // Nothing to fill: the pop-up waits and closes as for an item still locked.
        if (PopUpProgressReward* popUp = m_popUp.Get()) {
            popUp->ProgressFlowComplete(false);
        }
        co_return;
    }
    ProgressRewardManager::SendItemFillStartedEvent();
    const float start = m_currentProgress;
    // The cap drops any surplus: 60 plus 25 gives 85, but 80 plus 30 gives 100, and the extra 10
    // is not carried to the next item.
    const float target =
        std::min(start + static_cast<float>(manager->GetRewardIncreaseForLevel(m_levelForOverride)),
                 ProgressRewardManager::TARGET_PERCENT);
    const float duration = static_cast<float>(ProgressRewardManager::Settings().fillLerpTime) / 1000.0f;
    float elapsed = 0;
    float nextHaptic = HAPTICS_EVERY_X_SECONDS;
    while (elapsed < duration) {
        co_await engine::NextFrame{};
        // Unscaled time keeps the fill running at its own pace when game time is slowed or paused.
        elapsed += engine::Time::UnscaledDeltaTime();
        // The last frame usually overshoots the duration, so the ratio is held at 1. From 60 to 85
        // over 1 s, 0.5 s draws 72.5.
        m_currentProgress = start + (target - start) * std::min(elapsed / duration, 1.0f);
        Draw(m_currentProgress);
        // One tick per frame at most. The threshold moves by a fixed step, not from elapsed, so
        // the rhythm does not drift: after a long frame to 0.35 s the missed ticks follow on the
        // next frames.
        if (elapsed > nextHaptic) {
            Corvane::TriggerHaptics(Haptic::MEDIUM);
            nextHaptic += HAPTICS_EVERY_X_SECONDS;
        }
    }
    // With no fill time the loop never runs: the bar still ends at the target.
    m_currentProgress = target;
    Draw(m_currentProgress);

    const std::string id = m_itemData->clientID;
    // Saved before the pop-up hears of it: a decline resets the progress to 0, and a later save
    // would overwrite that. It also lets Config recognise a full item whose offer was never
    // answered.
    manager->SetNewProgressForClientID(id, m_currentProgress);
    const bool unlocked = m_currentProgress >= ProgressRewardManager::TARGET_PERCENT;
    ProgressRewardManager::SendItemFillEndedEvent(id, unlocked);
    if (!unlocked) {
        // The pop-up starts its closing wait first, and the animation plays during that wait.
        if (PopUpProgressReward* popUp = m_popUp.Get()) {
            popUp->ProgressFlowComplete(false);
        }
        if (TQCore::AnimatorHelper* helper = m_animationHelper.Get()) {
            helper->Play(STILL_LOCKED_ANIM);
        }
        co_return;
    }
    Corvane::TriggerHapticsBurst(15, 0.1f, Haptic::MEDIUM, false);
    Corvane::PlayOneShotSFX(Corvane::GetAudioSoundList().ProgressRewardTargetHit, 1.0f, 2, 1.0f);
    // Here the order is reversed: the offer appears only after the unlock animation has been
    // waited for.
    co_await AnimationDeadline::PlayAndWait(m_animationHelper, UNLOCKED_ANIM, 0);
    if (PopUpProgressReward* popUp = m_popUp.Get()) {
        popUp->ProgressFlowComplete(true);
    }
}

} // namespace TQGameplay
