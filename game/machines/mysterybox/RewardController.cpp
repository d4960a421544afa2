/*
 * Decides which mystery-box reward comes next. BuildRotation matches the reward IDs from the game
 * settings with the authored client rewards, and the resulting list is walked by a position kept
 * in the save. GetNextReward only looks at the current entry; RewardClaimed is what moves on and
 * stores the new position. The rotation is built in Start and again whenever the settings update.
 */
#include "game/machines/mysterybox/RewardController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/core/GameManager.h"
#include "game/core/events/GameplayEvents.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/settings/GameSettings.h"
#include "game/persistence/settings/GameSettingsEvents.h"
#include "game/persistence/store/SaveKeys.h"

#include <algorithm>

WC_REGISTER_COMPONENT(RewardController);

void RewardController::RewardData::Fields(engine::FieldSet& f) {
    f.Field("clientID", clientID);
    f.Field("rewardIconSprite", rewardIconSprite);
    f.Field("rewardTitle", rewardTitle);
    f.Field("rewardRVID", rewardRVID);
    f.Field("rewardDescription", rewardDescription);
    f.Field("rewardType", rewardType);
}

void RewardController::Fields(engine::FieldSet& f) {
    f.StructList("m_clientRewards", m_clientRewards);
}

void RewardController::Awake() {
    // Only a game manager that is already there: a stage object never brings one into being.
    if (GameManager::Exist()) {
        GameManager::Instance()->RegisterRewardController(this);
    }
    // The listener goes through a handle, so an update that arrives when the controller is gone
    // does nothing.
    engine::Handle<RewardController> self(this);
    m_settingsListener = GameSettingsEvents::SubscribeGameSettingsUpdated([self] {
        if (RewardController* controller = self.Get()) {
            controller->BuildRotation();
        }
    });
}

void RewardController::Start() {
    BuildRotation();
}

void RewardController::OnDestroy() {
    // Pairs with the subscription made in Awake.
    GameSettingsEvents::UnsubscribeGameSettingsUpdated(m_settingsListener);
}

void RewardController::BuildRotation() {
    m_serverMappedClientRewards.clear();
    const auto& order = Corvane::GetGameSettings().gushwellSettings.mysteryBoxSettings.rewardOrder;
    for (const std::string& id : order) {
        auto it = std::find_if(m_clientRewards.begin(), m_clientRewards.end(),
                               [&](const RewardData& r) { return r.clientID == id; });
        // An ID with no authored reward is skipped: the order A, X, B with only A and B authored
        // gives a rotation of A, B. An ID listed twice appears twice.
        if (it != m_clientRewards.end()) {
            m_serverMappedClientRewards.push_back(*it);
        }
    }
    // Reloaded on every rebuild and not checked against the new length here; GetNextReward brings
    // it into range.
    m_rewardIndex = Corvane::GetInt(SaveKeys::REWARD_INDEX, 0);
}

std::optional<RewardController::RewardData> RewardController::GetNextReward() {
    if (m_serverMappedClientRewards.empty()) {
        return std::nullopt;
    }
    // A shorter order than the one the position was saved under, or a tampered save.
    const int last = static_cast<int>(m_serverMappedClientRewards.size()) - 1;
    // With three rewards a position of 5 becomes 2 and -4 becomes 0. The corrected value stays in
    // memory and is not written to the save here.
    m_rewardIndex = std::clamp(m_rewardIndex, 0, last);
    return m_serverMappedClientRewards[static_cast<size_t>(m_rewardIndex)];
}

void RewardController::RewardClaimed() {
    const int count = static_cast<int>(m_serverMappedClientRewards.size());
    // Three rewards step 0, 1, 2 and back to 0. An empty rotation or a position past the end gives
    // 0, and max does the same for a negative one.
    m_rewardIndex = count > 0 && m_rewardIndex + 1 < count ? std::max(0, m_rewardIndex + 1) : 0;
    Corvane::SetInt(SaveKeys::REWARD_INDEX, m_rewardIndex);
}

void RewardController::HandleRewardFromID(const std::string& id) {
    // Searches the current rotation, not all authored rewards, so an ID outside it sends no event.
    // Only the first match counts, and the position does not move.
    for (const RewardData& reward : m_serverMappedClientRewards) {
        if (reward.clientID == id) {
            GameplayEvents::SendMysteryBoxRewardObtainedEvent(reward.rewardType);
            return;
        }
    }
}

std::vector<engine::TemplateRef> RewardController::GetRewardSpritesInOrder() const {
    std::vector<engine::TemplateRef> sprites;
    sprites.reserve(m_serverMappedClientRewards.size());
    for (const RewardData& reward : m_serverMappedClientRewards) {
        // Sprite i belongs to rotation entry i, repeats included.
        sprites.push_back(reward.rewardIconSprite);
    }
    return sprites;
}
