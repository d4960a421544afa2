/*
 * Feeds completions to the reward manager one press at a time and draws the state that results.
 * The answer to a press comes back through a callback, while unlocks and skips are also heard from
 * the item inventory, and all these paths end in Refresh. Refresh rebuilds the whole view from the
 * manager and its collection; the page itself keeps only the completion count.
 */
#include "game/devtools/showcase/pages/ProgressRewardsPage.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/cosmetics/CosmeticData.h"
#include "game/meta/cosmetics/CosmeticManager.h"
#include "game/meta/cosmetics/ItemInventory.h"
#include "game/meta/rewards/IProgressRewardable.h"
#include "game/meta/rewards/InventoryItemData.h"
#include "game/meta/rewards/ProgressRewardItem.h"
#include "game/meta/rewards/ProgressRewardManager.h"

WC_REGISTER_COMPONENT(ProgressRewardsPage);

using TQGameplay::ProgressRewardManager;

namespace {
const char* Answer(ProgressRewardManager::Result result) {
    switch (result) {
    case ProgressRewardManager::Result::AdRewardShown:
        return "claimed with a video";
    case ProgressRewardManager::Result::RewardRejected:
        return "declined: skipped for good";
    case ProgressRewardManager::Result::RewardInProgress:
        return "still filling";
    case ProgressRewardManager::Result::PopupNotShown:
        return "no pop-up: nothing left to earn";
    }
    return "";
}
// A look's name where the item is a look, else its id.
std::string NameOf(const TQGameplay::InventoryItemData& item) {
    // The cast gives null for an item that is not a look, and a look may have an empty key; both
    // cases fall back to the client ID. The key is shown as it is, with no translation.
    const auto* look = dynamic_cast<const TQGameplay::CosmeticData*>(&item);
    return look && !look->localKey.empty() ? look->localKey : item.clientID;
}
} // namespace

void ProgressRewardsPage::Fields(engine::FieldSet& f) {
    f.Field("m_completeButton", m_completeButton);
    f.Field("m_levelText", m_levelText);
    f.Field("m_statusText", m_statusText);
    f.Field("m_nextPicture", m_nextPicture);
    f.Field("m_nextName", m_nextName);
    f.Field("m_nextBar", m_nextBar);
    f.Field("m_nextPercent", m_nextPercent);
    f.Field("m_nextUnlock", m_nextUnlock);
    f.Field("m_orderText", m_orderText);
}

void ProgressRewardsPage::Awake() {
    m_complete.Listen(m_completeButton.Get(), this, &ProgressRewardsPage::CompleteALevel);
    // One delegate serves both events, since the handler only redraws and does not need to know
    // which of the two fired.
    const auto changed =
        TQGameplay::ItemInventory::StringDelegate::Bind(this, &ProgressRewardsPage::ItemInventory_Changed);
    TQGameplay::ItemInventory::SubscribeItemUnlocked(changed);
    TQGameplay::ItemInventory::SubscribeItemSkipped(changed);
    m_subscribed = true;
}

void ProgressRewardsPage::OnDestroy() {
    // Both events are released together under one flag, matching the pair made in Awake. A page
    // that never woke has nothing to release.
    if (m_subscribed) {
        const auto changed = TQGameplay::ItemInventory::StringDelegate::Bind(
            this, &ProgressRewardsPage::ItemInventory_Changed);
        TQGameplay::ItemInventory::UnsubscribeItemUnlocked(changed);
        TQGameplay::ItemInventory::UnsubscribeItemSkipped(changed);
        m_subscribed = false;
    }
}

void ProgressRewardsPage::OnEnable() {
    Refresh();
}

void ProgressRewardsPage::ItemInventory_Changed(const std::string&, const std::string&) {
    Refresh();
}

void ProgressRewardsPage::SetText(const engine::Handle<engine::ui::Text>& text,
                                  const std::string& line) const {
    if (engine::ui::Text* t = text.Get()) {
        t->SetText(line);
    }
}

void ProgressRewardsPage::CompleteALevel() {
    ProgressRewardManager* manager = ProgressRewardManager::Instance();
    if (!manager) {
        return;
    }
    // The manager counts completions from 0 while the text counts levels from 1: the first press
    // passes 0 and reads "Level 1".
    const int completion = m_completions++;
    SetText(m_statusText, "Level " + std::to_string(completion + 1) + " completed: +" +
                              std::to_string(manager->GetRewardIncreaseForLevel(completion)) + "%");
    // The callback may run after this page is gone, so it holds a handle and not a bare pointer;
    // an empty handle drops the answer. The completion is captured by value, so a late answer
    // still names its own level even if the button was pressed again.
    engine::Handle<ProgressRewardsPage> self(this);
    manager->TryDoUnlockFlow(completion, [self, completion](ProgressRewardManager::Result result) {
        if (ProgressRewardsPage* page = self.Get()) {
            page->SetText(page->m_statusText,
                          "Level " + std::to_string(completion + 1) + ": " + Answer(result));
            page->Refresh();
        }
    });
    // Shows the new count at once, without waiting for the callback, which refreshes again when
    // the answer comes.
    Refresh();
}

void ProgressRewardsPage::Refresh() {
    ProgressRewardManager* manager = ProgressRewardManager::Instance();
    TQGameplay::IProgressRewardable* collection = manager ? manager->ProgressRewardable() : nullptr;
    // With no manager or no collection, the texts keep what they last showed.
    if (!collection) {
        return;
    }
    SetText(m_levelText, "LEVELS COMPLETED: " + std::to_string(m_completions));
    // The next item is asked for only while something is left to earn. From here on a null next
    // means there is no item to show, and progress stays 0.
    const TQGameplay::InventoryItemData* next =
        collection->HasUnlockedAllProgressRewardItems() ? nullptr : collection->GetNextProgressRewardUnlock();
    const float progress = next ? manager->GetRewardProgressFromClientID(next->clientID) : 0.0f;
    if (next) {
        next->displayImage.ApplyTo(m_nextPicture.Get());
    }
    SetText(m_nextName, next ? NameOf(*next) : std::string("ALL EARNED"));
    if (engine::ui::Image* bar = m_nextBar.Get()) {
        // Progress is in percent and the fill is a fraction, so 45 percent fills 0.45 of the bar.
        bar->SetFillAmount(progress / 100.0f);
    }
    SetText(m_nextPercent, TQGameplay::ProgressRewardItem::FormatPercent("{0}%", progress));

    // The order the looks come in, with the completions each needs from a first run.
    const auto* looks = dynamic_cast<const TQGameplay::CosmeticManager*>(collection);
    std::string order;
    int index = 0;
    // Only a cosmetic collection can be listed in order; with another kind the list stays empty
    // below its heading.
    if (looks) {
        for (const TQGameplay::CosmeticData* look : looks->GetAllCosmetics()) {
            // Looks that can be bought and the default look are not rewards, and skipping them
            // before index++ keeps them from using up a reward index. With default, A, a
            // purchasable one and B in the list, A gets index 0 and B gets index 1. This relies on
            // the manager numbering the rewards in the same order.
            if (looks->IsPurchasableOrNull(look->clientID) || look == looks->GetDefaultCosmetic()) {
                continue;
            }
            const int levels = manager->GetUnlockByIndex(index++);
            // Won is tested first, so a look recorded as both won and skipped is shown as won.
            const std::string state = looks->HasUnlockedCosmetic(look->clientID)  ? " (won)"
                                      : looks->HasSkippedCosmetic(look->clientID) ? " (skipped)"
                                                                                  : "";
            // A won look needing 8 completions adds its key followed by "8 (won)"; one the manager
            // marks NEVER shows a dash in place of the number.
            order += (order.empty() ? "" : "   ") + look->localKey + " " +
                     (levels == ProgressRewardManager::NEVER ? std::string("-") : std::to_string(levels)) +
                     state;
        }
    }
    SetText(m_orderText, "LEVELS NEEDED FROM A FIRST RUN:\n" + order);
    // Reaching the target exactly already counts as ready.
    SetText(m_nextUnlock, next && progress >= ProgressRewardManager::TARGET_PERCENT ? "READY TO CLAIM"
                                                                                    : "FILLS AS LEVELS END");
}
