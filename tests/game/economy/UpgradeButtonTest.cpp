// Buying coin upgrades through their buttons: what a press pays and saves, presses that cannot be
// paid or are capped, and when the hint arrow shows.
#include "EconomyFixture.h"

#include "game/economy/upgrades/UpgradeButton.h"
#include "game/economy/upgrades/UpgradeData.h"
#include "game/economy/upgrades/UpgradeManager.h"
#include "game/persistence/store/SaveKeys.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using TQGameplay::UpgradeButton;
using TQGameplay::UpgradeData;
using TQGameplay::UpgradeManager;

namespace {

// One name serves as the registration key, the button's m_upgradeType and the sub-key of the saved
// values. They have to agree, or the button would refer to an upgrade that is not registered.
constexpr const char* PUMP = "pump";

// Upgrade buttons on a bank and manager that SetUp has already launched. After StartOver or
// Restart a test calls Launch again, which also renews m_bank and m_manager.
class UpgradeButtonTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        Launch();
    }
    // The scene's bank and manager with the pump upgrade (cost 100 + 50 a level) registered.
    void Launch(int defaultLevel = 0) {
        // Only the name and the cost are written here. m_data outlives the world, so a level cap
        // or hint setting made by a test before StartOver still holds after the next Launch.
        m_bank = MakeBank();
        m_manager = engine::GameObject::Create("Upgrades")->AddComponent<UpgradeManager>();
        m_data.SetName("PUMP SPEED");
        m_data.Cost().initialValue = 100;
        m_data.Cost().increaseValue = 50;
        m_manager->Register(PUMP, &m_data, defaultLevel);
    }
    UpgradeButton* MakeButton() {
        // The m_ entries name children by their "id", which the builder resolves to references.
        // The hint is authored inactive, so if it shows, the button has switched it on.
        engine::GameObject* go =
            Build({{"name", "Row"},
                   {"components",
                    {{{"type", "UpgradeButton"},
                      {"m_upgradeType", PUMP},
                      {"m_button", "buy"},
                      {"m_costText", "cost"},
                      {"m_nameText", "name"},
                      {"m_levelText", "level"},
                      {"m_FTUEUpgradeArrow", "hint"}}}},
                   {"children",
                    {{{"name", "Buy"}, {"id", "buy"}, {"components", {{{"type", "Button"}}}}},
                     {{"name", "Cost"}, {"id", "cost"}, {"components", {{{"type", "Text"}}}}},
                     {{"name", "Name"}, {"id", "name"}, {"components", {{{"type", "Text"}}}}},
                     {{"name", "Level"}, {"id", "level"}, {"components", {{{"type", "Text"}}}}},
                     {{"name", "Hint"}, {"id", "hint"}, {"active", false}}}}});
        // The first frame fills in the texts and the interactivity. It also counts one affordable
        // sighting when the balance covers the cost, which the hint cases rely on.
        Frames(1);
        return go->GetComponent<UpgradeButton>();
    }
    std::string TextOf(UpgradeButton* b, const char* child) {
        // Looks the child up by its name, such as "Cost", not by its id "cost". Nothing is checked
        // for null, so the child and its Text have to exist.
        return b->GetTransform()->Find(child)->GetGameObject()->GetComponent<engine::ui::Text>()->GetText();
    }

    TQGameplay::LocalBank* m_bank = nullptr;
    UpgradeManager* m_manager = nullptr;
    UpgradeData m_data;
};

TEST_F(UpgradeButtonTest, APressBuysTheNextLevelWithCoinsAndTheLevelIsSaved) {
    m_bank->OverrideMoney(500);
    UpgradeButton* button = MakeButton();
    EXPECT_EQ(TextOf(button, "Name"), "PUMP SPEED");
    EXPECT_EQ(TextOf(button, "Cost"), "$100");
    // The text shows the level plus one: an upgrade at level 0 reads "Level 1", and after one
    // purchase it reads "Level 2".
    EXPECT_EQ(TextOf(button, "Level"), "Level 1");
    std::vector<std::string> upgraded;
    const auto heard =
        UpgradeManager::UpgradeDelegate::Bind(this, [&](const std::string& n) { upgraded.push_back(n); });
    UpgradeManager::SubscribeUpgradeUpgraded(heard);
    button->GetButton()->OnClick().Invoke();
    // The subscription belongs to the class, not to this manager, and the handler writes to a
    // local vector. It is therefore taken off again before that vector goes out of scope.
    UpgradeManager::UnsubscribeUpgradeUpgraded(heard);

    EXPECT_EQ(m_bank->Money(), 400);
    EXPECT_EQ(m_manager->GetLevel(PUMP), 1);
    EXPECT_EQ(upgraded, std::vector<std::string>{PUMP});
    // The next cost follows from the new level: 100 + 50 x 1 = 150.
    EXPECT_EQ(TextOf(button, "Cost"), "$150");
    EXPECT_EQ(TextOf(button, "Level"), "Level 2");
    const auto unlocked = Events(UpgradeManager::ITEM_UNLOCKED_EVENT);
    ASSERT_EQ(unlocked.size(), 1u);
    // The item is the upgrade's name joined with the level just reached; the next slots hold the
    // plain name and the means of payment.
    EXPECT_EQ(unlocked[0]["string"]["0"], "pump_1");
    EXPECT_EQ(unlocked[0]["string"]["1"], PUMP);
    EXPECT_EQ(unlocked[0]["string"]["2"], "currency");

    Restart();
    // New objects on the same folder. The default level passed here is 0, so a level of 1 can only
    // come from the save.
    Launch();
    EXPECT_EQ(m_manager->GetLevel(PUMP), 1) << "the level is read back at registration";
    EXPECT_EQ(m_bank->Money(), 400);
    EXPECT_TRUE(Corvane::GetBool(SaveKeys::UPGRADE_PURCHASED, false, PUMP));
}

TEST_F(UpgradeButtonTest, APressItCannotPayForChangesNothingButItsInteractivity) {
    // One coin short of the cost of 100, so that the single coin added at the end reaches it
    // exactly.
    m_bank->OverrideMoney(99);
    UpgradeButton* button = MakeButton();
    EXPECT_FALSE(button->GetButton()->GetInteractable()) << "greyed out while too dear";
    // Enabling the button by force and calling OnPress directly gets past the greyed-out state, so
    // the payment itself has to refuse. The refusal greys the button again.
    button->GetButton()->SetInteractable(true);
    button->OnPress();
    EXPECT_EQ(m_bank->Money(), 99);
    EXPECT_EQ(m_manager->GetLevel(PUMP), 0);
    EXPECT_FALSE(button->GetButton()->GetInteractable());
    EXPECT_TRUE(Events(UpgradeManager::ITEM_UNLOCKED_EVENT).empty());
    m_bank->AddMoney(1, "prize_box", "collect");
    EXPECT_TRUE(button->GetButton()->GetInteractable()) << "refreshed by the balance change";
}

TEST_F(UpgradeButtonTest, AtAnOutsideCapNothingIsChargedWhileAnInsideCapOnlyStopsTheValue) {
    m_data.LevelCap() = {true, false, 2};
    // SetUp has already registered the pump at level 0. Starting over with an empty save lets the
    // default level of 2 take effect, which is exactly the cap.
    StartOver();
    Launch(2);
    // Level 3 would cost 100 + 50 x 2 = 200, so money is not what stops this press.
    m_bank->OverrideMoney(1000);
    UpgradeButton* button = MakeButton();
    ASSERT_TRUE(m_manager->IsAtLevelCap(PUMP));
    EXPECT_FALSE(button->GetButton()->GetInteractable());
    button->OnPress();
    EXPECT_EQ(m_bank->Money(), 1000) << "the cap is checked before paying";
    EXPECT_EQ(m_manager->GetLevel(PUMP), 2);

    m_data.LevelCap() = {true, true, 2};
    // The value is now 1 + 1 per level. Level 3 would give 4, but the cap holds the value at that
    // of level 2, which is 3, while the level itself goes on rising.
    m_data.Value() = {false, false, 1.0f, 1.0f, 0, 0, {}};
    EXPECT_FALSE(m_manager->IsAtLevelCap(PUMP));
    // The data was changed behind the button's back with no event to announce it, so it has to be
    // told to look again.
    button->Refresh();
    button->OnPress();
    EXPECT_EQ(m_manager->GetLevel(PUMP), 3);
    EXPECT_FLOAT_EQ(m_manager->GetValue(PUMP), 3.0f) << "held at the value of level 2";
}

TEST_F(UpgradeButtonTest, TheHintShowsForAnAffordableUpgradeOnceItHasBeenAffordableOftenEnough) {
    // With -1 the hint shows only while the upgrade has not been bought. Otherwise the count has
    // to reach the attempts: 1 saved plus 1 from the first frame is 2, short of 3, while 2 plus 1
    // is enough. With 0 being affordable suffices.
    const struct {
        const char* what;
        int attempts;
        int affordedBefore; // the button's first frame adds one when it is affordable
        std::int64_t balance;
        bool boughtBefore;
        bool shown;
    } cases[] = {
        {"never bought, affordable", -1, 0, 100, false, true},
        {"bought before, hints off", -1, 0, 100, true, false},
        {"too dear", -1, 0, 99, false, false},
        {"bought, not yet affordable often enough", 3, 1, 100, true, false},
        {"bought, affordable often enough", 3, 2, 100, true, true},
        {"no wait at all", 0, 0, 100, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartOver();
        m_data.Cost().attemptsWhilstAvailableBeforeUpgradeHint = c.attempts;
        Launch();
        // The saved values and the balance are set before the button exists, because its first
        // frame already reads them and adds to the count.
        Corvane::SetInt(SaveKeys::UPGRADE_AFFORD_COST, c.affordedBefore, PUMP);
        Corvane::SetBool(SaveKeys::UPGRADE_PURCHASED, c.boughtBefore, PUMP);
        m_bank->OverrideMoney(c.balance);
        UpgradeButton* button = MakeButton();
        EXPECT_EQ(button->IsHintShowing(), c.shown);
    }
}

TEST_F(UpgradeButtonTest, NamesNobodyRegisteredReadAsDefaultsAndChangeNothing) {
    EXPECT_FALSE(m_manager->IsRegistered("nope"));
    EXPECT_EQ(m_manager->GetCost("nope"), 0);
    EXPECT_EQ(m_manager->GetLevel("nope"), 0);
    EXPECT_EQ(m_manager->GetUpgradeData("nope"), nullptr);
    m_manager->Upgrade("nope", false);
    m_manager->TryDecay("nope");
    // Asked without a name, Events returns everything written, so this rules out a report of any
    // kind.
    EXPECT_TRUE(Events().empty());
}

TEST_F(UpgradeButtonTest, DecayWearsTheValueDownToItsFloor) {
    // With no increase per level the value stays at 10 whatever the level, so any change comes
    // from TryDecay.
    m_data.Value() = {false, false, 10.0f, 0, 0, 0, {}};
    m_data.DecayData() = {7.0f, 20.0f, true, 2.0f};
    const float expected[] = {8.0f, 7.0f,
                              7.0f}; // 10 - 2 = 8, 8 - 2 below the floor is held at 7, then no more
    for (float value : expected) {
        m_manager->TryDecay(PUMP);
        EXPECT_FLOAT_EQ(m_manager->GetValue(PUMP), value);
    }
}

} // namespace
