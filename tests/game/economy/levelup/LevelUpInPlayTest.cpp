// The level-up purchases on a real stage: the rank bar on the game screen opens the pop-up, and each
// purchase reaches the player, its bag and the machines at once.
#include "game/characters/bag/CharacterBag.h"
#include "game/core/FlowFixture.h"
#include "game/economy/levelup/LevelUpButton.h"
#include "game/economy/levelup/LevelUpPopUp.h"
#include "game/economy/rank/LevelProgressBar.h"
#include "game/machines/MachineBase.h"
#include "game/persistence/store/SaveKeys.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/ui/Button.h"

#include <vector>

namespace {

using PurchaseType = GameEnums::LevelUpPurchaseType;

class LevelUpInPlayTest : public FlowFixture {
protected:
    LevelUpPopUp* PopUp() const { return m_world->FindObjectOfType<LevelUpPopUp>(); }
    // Fills the bar, waits for the offer to take presses and taps it.
    bool Buy(PurchaseType type) {
        GameplayEvents::SendIncreaseLevelProgressBarEvent(500, {});
        auto ready = [this, type] {
            LevelUpButton* offer = PopUp() ? PopUp()->GetOffer(type) : nullptr;
            return offer && offer->IsInteractable() ? offer : nullptr;
        };
        RunUntil([&] { return ready() != nullptr; }, 240);
        LevelUpButton* offer = ready();
        if (!offer) {
            return false;
        }
        offer->GetButton()->OnClick().Invoke();
        return RunUntil([this] { return PopUp() == nullptr; }, 240);
    }
};

TEST_F(LevelUpInPlayTest, EachPurchaseReachesThePlayerItsBagAndTheMachinesAtOnce) {
    StartMain(0, 1);
    ASSERT_TRUE(RunUntilPlaying());
    ASSERT_NE(m_world->FindObjectOfType<LevelProgressBar>(), nullptr) << "the game screen carries the bar";
    Player* player = m_world->FindObjectOfType<Player>();
    ASSERT_NE(player, nullptr);
    std::vector<MachineBase*> machines;
    m_world->FindObjectsOfType(machines, true);
    ASSERT_FALSE(machines.empty());
    const int slots = player->GetBag()->GetMaxBagSize();

    ASSERT_TRUE(Buy(PurchaseType::CARRY));
    EXPECT_EQ(player->GetBag()->GetMaxBagSize(), slots + 1);
    // (The stage's tutorial may be showing the camera something meanwhile: that hold is its own.)
    EXPECT_FALSE(player->IsBlocked(Player::MoveBlock::LEVEL_POPUP)) << "the pop-up's hold is released";

    ASSERT_TRUE(Buy(PurchaseType::SPEED));
    EXPECT_FLOAT_EQ(player->GetAdditionalSpeed(), 0.5f);

    ASSERT_TRUE(Buy(PurchaseType::PRODUCTION));
    for (MachineBase* machine : machines) {
        EXPECT_FLOAT_EQ(machine->GetProcessingReduction(), 0.25f);
    }
    EXPECT_FLOAT_EQ(Corvane::GetFloat(SaveKeys::MACHINE_ADDITIONAL_SPEED, 0), 0.25f);
    EXPECT_EQ(Corvane::GetInt(SaveKeys::KEY_LEVEL_PROGRESS_BAR_LEVEL_NUMBER, 0), 4);
}

} // namespace
