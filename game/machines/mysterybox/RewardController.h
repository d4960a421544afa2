#pragma once
// The mystery-box reward rotation: every reward the game knows is authored here, the remote settings'
// "rewardOrder" picks which of them come round and in what order, and the position in that rotation
// persists as "reward_index" across stages and runs. A box takes the next reward when it opens; the
// rotation moves on only when the reward was accepted, so a declined reward is offered again.
//
// Granting a reward raises MysteryBoxRewardObtainedEvent, which the machines (PRODUCTION), the player
// (CARRY) and the player's transport (HOVERBOARD, SEGWAY) apply. Extra resources are spilled by the
// box itself and raise nothing.
//
// Authored: "m_clientRewards", a list of {"clientID", "rewardIconSprite" (an interface template drawn
// on the reel), "rewardTitle", "rewardRVID", "rewardDescription", "rewardType"}.
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "game/core/data/GameEnums.h"

#include <optional>
#include <string>
#include <vector>

class RewardController : public engine::Component {
    WC_TYPE_NAME(RewardController)
public:
    static constexpr const char* ID_EXTRA_RESOURCES = "reward_extra_resources";

    struct RewardData {
        std::string clientID;
        engine::TemplateRef rewardIconSprite;
        std::string rewardTitle;
        std::string rewardRVID;
        std::string rewardDescription;
        GameEnums::MysteryBoxType rewardType = GameEnums::MysteryBoxType::HOVERBOARD;

        void Fields(engine::FieldSet& f);
    };

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The reward at the current position, clamped into the rotation; none when the rotation is empty.
    std::optional<RewardData> GetNextReward();
    // One step on, wrapping to the start, saved at once.
    void RewardClaimed();
    // Raises the event for the first rotation entry with that id, once; an unknown id raises nothing.
    void HandleRewardFromID(const std::string& id);
    // The rotation's pictures in rotation order (the reel lands on GetWrappedUnlockIndex of these).
    std::vector<engine::TemplateRef> GetRewardSpritesInOrder() const;
    int GetWrappedUnlockIndex() const { return m_rewardIndex; }
    bool HasRewards() const { return !m_serverMappedClientRewards.empty(); }
    const std::vector<RewardData>& GetRotation() const { return m_serverMappedClientRewards; }

    // Rebuilds the rotation from the settings' order and reads the saved position.
    void BuildRotation();
    void SetClientRewards(std::vector<RewardData> rewards) { m_clientRewards = std::move(rewards); }

private:
    std::vector<RewardData> m_clientRewards;
    std::vector<RewardData> m_serverMappedClientRewards;
    int m_rewardIndex = 0;
    int m_settingsListener = 0;
};
