// The customisation shop: what equipping does in each kind of category, prices and the random
// unlock's rising price, the shop screen's first tab, its buttons' states and presses, the random
// unlock drawn from the seed (and pressed with nothing left), the world objects of what is worn, and
// the saved items across a relaunch, from the old layout and when the content has dropped one.
#include "game/meta/MetaFixture.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/meta/customisation/ObjectCustomisationCategoryData.h"
#include "game/meta/customisation/ObjectCustomisationCategoryUIItem.h"
#include "game/meta/customisation/ObjectCustomisationController.h"
#include "game/meta/customisation/ObjectCustomisationItemData.h"
#include "game/meta/customisation/ObjectCustomisationScreen.h"
#include "game/meta/customisation/ObjectCustomisationUIItem.h"
#include "game/persistence/store/CorvaneCollections.h"
#include "game/persistence/store/SaveKeys.h"

#include <set>

using TQGameplay::ObjectCustomisationManager;
using TQGameplay::ObjectCustomisationScreen;
using TQGameplay::ObjectCustomisationUIItem;
using List = std::vector<std::string>;

namespace {

// Each test makes its own shop, with the money and saved lists it needs, and then works through
// the manager, the screen or the world objects.
class CustomisationTest : public MetaFixture {
protected:
    // The order is that of the worn list itself, so the tests also pin where a newly worn item is
    // added.
    List Worn() const { return m_shop->GetEquippedItemsClientIDs(); }
    // Unlocks without wearing, then equips as a separate step. Equipping toggles in a category
    // that takes several items, so a second call with the same badge would take it off.
    void Equip(const std::string& id) {
        m_shop->UnlockCustomisationWithClientID(id, false);
        m_shop->EquipCustomisationWithClientId(id);
    }
    // Replaces the balance and does not add to it, so the tests can state exact sums afterwards.
    void SetMoney(std::int64_t coins) { Bank()->OverrideMoney(coins); }

    // The shop screen built as the showcase page builds it, from the shipped tab and button templates.
    ObjectCustomisationScreen* MakeScreen() {
        // The screen's fields name their targets by the children's "id" and not by "name". The
        // loop count and delay set how long the random sweep lasts, and the waits in the tests
        // below are chosen to fit them.
        engine::GameObject* go = Build(nlohmann::json::parse(R"({"name": "Shop", "components": [
            {"type": "RectTransform"},
            {"type": "ObjectCustomisationScreen", "m_upgradeTabsRoot": "tabs", "m_upgradePanelsRoot": "panel",
             "m_tabTemplate": "Prefabs/Customisation/ShopTab", "m_buttonTemplate": "Prefabs/Customisation/ShopItem",
             "m_inputBlocker": "blocker", "m_unlockRandomText": "price", "m_unlockRandomButton": "random",
             "m_numberLoops": 3, "m_delayTime": 0.06}],
            "children": [
              {"name": "Tabs", "id": "tabs", "components": [{"type": "RectTransform"}]},
              {"name": "Panel", "id": "panel", "components": [{"type": "RectTransform"}]},
              {"name": "Random", "id": "random", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
              {"name": "Price", "id": "price", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
              {"name": "Blocker", "id": "blocker", "components": [{"type": "RectTransform"}]}]})"));
        // One frame passes before the screen is handed over, so callers find a first tab already
        // open.
        Step();
        return go->GetComponent<ObjectCustomisationScreen>();
    }
    // Searches only the buttons spawned at the moment, so the item's category must be open first.
    // A handle whose button is gone is passed over, and null means no button shows that id.
    static ObjectCustomisationUIItem* ButtonFor(ObjectCustomisationScreen* screen, const std::string& id) {
        for (const auto& handle : screen->SpawnedButtons()) {
            if (ObjectCustomisationUIItem* button = handle.Get();
                button && button->GetItem()->clientID == id) {
                return button;
            }
        }
        return nullptr;
    }
    // Presses the random unlock and lets it land; the id it unlocked ("" for none).
    std::string RandomUnlock(ObjectCustomisationScreen* screen) {
        // A copy is needed because the press changes the inventory. The begin and end come from
        // two separate calls, which only fit together while GetUnlockedItems returns a reference
        // to the same list.
        const std::set<std::string> before(m_shop->GetInventory().GetUnlockedItems().begin(),
                                           m_shop->GetInventory().GetUnlockedItems().end());
        screen->OnRandomUnlockPressed();
        // The result of the wait is not looked at: if the draw has not landed by the limit, no new
        // id is found and "" comes back.
        StepUntil([screen] { return !screen->IsRandomUnlockRunning(); }, 4);
        for (const std::string& id : m_shop->GetInventory().GetUnlockedItems()) {
            if (!before.count(id)) {
                return id;
            }
        }
        return "";
    }

    // Set by each test through MakeShop before any helper is used, and set again after Restart or
    // StartOver.
    ObjectCustomisationManager* m_shop = nullptr;
};

TEST_F(CustomisationTest, EquippingFollowsTheCategoryKind) {
    m_shop = MakeShop();
    EXPECT_EQ(Worn(), List{"hat_hard"}) << "the default is worn on a first run";
    Equip("hat_cowboy");
    EXPECT_EQ(Worn(), List{"hat_cowboy"}) << "one hat at a time";
    Equip("badge_star");
    Equip("badge_heart");
    EXPECT_EQ(Worn(), (List{"hat_cowboy", "badge_star", "badge_heart"})) << "badges go together";
    m_shop->EquipCustomisationWithClientId("badge_star");
    EXPECT_EQ(Worn(), (List{"hat_cowboy", "badge_heart"})) << "pressing a worn badge takes it off";
    // An id the shop does not know leaves the worn list as it was.
    m_shop->EquipCustomisationWithClientId("hat_nowhere");
    EXPECT_EQ(Worn(), (List{"hat_cowboy", "badge_heart"}));

    Restart();
    // The flag acts on the next equip and does not trim the loaded list: the hat and the heart are
    // both still worn until the star replaces them.
    m_shop = MakeShop({{"m_equipAsSingleCategory", true}});
    EXPECT_EQ(Worn(), (List{"hat_cowboy", "badge_heart"})) << "kept across the relaunch";
    m_shop->EquipCustomisationWithClientId("badge_star");
    EXPECT_EQ(Worn(), List{"badge_star"}) << "one item in the whole shop";
}

TEST_F(CustomisationTest, PricesAndTheRandomUnlocksRisingPrice) {
    m_shop = MakeShop();
    EXPECT_EQ(m_shop->GetPrice("hat_cowboy"), 400);
    // An unknown id is answered with a fixed price and not with an error.
    EXPECT_EQ(m_shop->GetPrice("hat_nowhere"), ObjectCustomisationManager::BACK_UP_COST);
    TQGameplay::ObjectCustomisationCategoryData* hats = m_shop->FindCategory("hats");
    hats->randomUnlockPrices = {100, 250, 500};
    // The number of unlocks so far picks the price, and past the end the last one holds: counts 0,
    // 1, 2 and 3 give 100, 250, 500 and 500.
    for (int price : {100, 250, 500, 500}) {
        EXPECT_EQ(m_shop->GetRandomUnlockPrice(hats), price);
        m_shop->AddRandomUnlock(hats);
    }
    hats->randomUnlockPrices.clear();
    // Plenty of coins, so that the refusal below can only come from the missing prices. The
    // badges, asked with the same balance, show that the money is enough.
    SetMoney(100000);
    EXPECT_EQ(m_shop->GetRandomUnlockPrice(hats), ObjectCustomisationManager::NO_PRICE);
    EXPECT_FALSE(m_shop->CanAffordRandomUnlock(hats)) << "no prices: no random unlock";
    EXPECT_TRUE(m_shop->CanAffordRandomUnlock(m_shop->FindCategory("badges")));
}

TEST_F(CustomisationTest, TheFirstVisitOpensOnTheDearestItemThePlayerCanAfford) {
    m_shop = MakeShop();
    SetMoney(200);
    ObjectCustomisationScreen* screen = MakeScreen();
    EXPECT_EQ(screen->GetOpenCategory()->clientID, "badges") << "the 150 star, not the 400 hat";
    engine::Destroy(screen->GetGameObject());
    // 1000 also covers the 400 hat, which is dearer than the 150 star, so the choice moves to the
    // hats.
    SetMoney(1000);
    screen = MakeScreen();
    EXPECT_EQ(screen->GetOpenCategory()->clientID, "hats");
    // Seven agrees with the hats named in these tests: hard, cowboy, cap, party, crown, top and
    // beanie.
    EXPECT_EQ(screen->SpawnedButtons().size(), 7u);
    EXPECT_EQ(screen->GetTab(m_shop->FindCategory("badges"))->GetGameObject()->GetName(), "Tab_badges");
}

// What each button shows for its item, and what a press does with too few coins.
TEST_F(CustomisationTest, ShopButtonsShowTheItemsStateAndRefuseWhatCannotBePaid) {
    m_shop = MakeShop();
    // Below the cowboy hat's 400, which is what puts that row of the table into "CantAfford".
    SetMoney(300);
    ObjectCustomisationScreen* screen = MakeScreen();
    screen->OpenCategory(screen->GetTab(m_shop->FindCategory("hats")));
    // One row for each way of getting an item. The cap can be neither pressed nor priced because
    // it is one of the hats the random unlock hands out.
    const struct {
        const char* id;
        const char* state;
        bool pressable;
        bool video;
        bool price;
    } cases[] = {
        {"hat_hard", "Equipped", true, false, false},
        {"hat_cowboy", "CantAfford", false, false, true},
        {"hat_cap", "HighlightedAvailable", false, false, false},
        {"hat_party", "RVLocked", true, true, false},
        {"hat_crown", "ProgressReward", false, false, true},
    };
    for (const auto& c : cases) {
        // The checks are the same for every row, so the id is added to a failure message to tell
        // which hat it was.
        SCOPED_TRACE(c.id);
        ObjectCustomisationUIItem* button = ButtonFor(screen, c.id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetShownState(), c.state);
        EXPECT_EQ(button->IsMainButtonInteractable(), c.pressable);
        EXPECT_EQ(button->IsVideoButtonShown(), c.video);
        EXPECT_EQ(button->IsPriceShown(), c.price);
    }

    // A badge in a category that takes several can be pressed without the coins; nothing is bought.
    screen->OpenCategory(screen->GetTab(m_shop->FindCategory("badges")));
    // Under the star's 150, so the press is accepted by the button but must leave the unlocks, the
    // balance and the events untouched.
    SetMoney(100);
    ObjectCustomisationUIItem* star = ButtonFor(screen, "badge_star");
    EXPECT_TRUE(star->IsMainButtonInteractable());
    star->OnPress();
    EXPECT_FALSE(m_shop->HasUnlocked("badge_star"));
    EXPECT_EQ(Bank()->Money(), 100);
    EXPECT_TRUE(Events("shop_cosmetic").empty());

    SetMoney(1000);
    star->OnPress();
    // No frame passes between this press and the checks, so the video is answered at once here.
    ButtonFor(screen, "badge_coin")->OnPress();
    EXPECT_EQ(Worn(), (List{"hat_hard", "badge_star", "badge_coin"}));
    // 1000 less 150 for the star; the coin badge, paid for with a video, takes no coins.
    EXPECT_EQ(Bank()->Money(), 850);
    const auto events = Events("shop_cosmetic");
    ASSERT_EQ(events.size(), 2u);
    // Event values are keyed by position: string 1 is the item, int 0 the price paid and int 1 the
    // balance after paying.
    EXPECT_EQ(events[0]["string"]["1"], "badge_star");
    EXPECT_EQ(events[0]["int"]["0"], 150);
    EXPECT_EQ(events[0]["int"]["1"], 850);
    EXPECT_EQ(events[1]["bool"]["0"], true) << "the coin badge came with a video";
}

// The draw lands after the slowing sweep (3 buttons, loops of 0.06, 0.12 and 0.18 s), pays the
// category's price and raises it; the same seed draws the same item.
TEST_F(CustomisationTest, ARandomUnlockSweepsThenLandsOnTheDrawAndPays) {
    m_shop = MakeShop();
    SetMoney(5000);
    ObjectCustomisationScreen* screen = MakeScreen();
    screen->OpenCategory(screen->GetTab(m_shop->FindCategory("hats")));
    ASSERT_EQ(screen->AvailableRandomUnlocks(), 3);
    // The seed has to be set before the press for the draw to be repeatable.
    screen->SetRandomSeed(42);
    screen->OnRandomUnlockPressed();
    // Checked with no frame in between: the press itself must block input, or a second press could
    // arrive during the sweep.
    EXPECT_TRUE(screen->IsInputBlocked());
    // The sweep takes 3 × (0.06 + 0.12 + 0.18) = 1.08 seconds, so one second ends just short of
    // the landing, and the coins are taken only when it lands.
    Seconds(1.0f);
    EXPECT_EQ(Bank()->Money(), 5000) << "still sweeping";
    ASSERT_TRUE(StepUntil([screen] { return !screen->IsRandomUnlockRunning(); }, 2));
    EXPECT_FALSE(screen->IsInputBlocked());
    EXPECT_EQ(Bank()->Money(), 4700);
    EXPECT_EQ(m_shop->GetRandomUnlockCount(m_shop->FindCategory("hats")), 1);
    EXPECT_EQ(screen->AvailableRandomUnlocks(), 2);
    const auto events = Events("shop_cosmetic");
    ASSERT_EQ(events.size(), 1u);
    // This flag marks an item won by the random draw, as opposed to one bought or earned with a
    // video.
    EXPECT_EQ(events[0]["bool"]["1"], true);
    EXPECT_EQ(events[0]["int"]["0"], 300) << "the item is priced at what the draw cost";
    const std::string first = events[0]["string"]["1"];
    EXPECT_EQ(Worn().front(), first) << "and it is worn";

    // The same seed and the same saved state draw the same hat; the seeds between them draw them all.
    std::set<std::string> drawn;
    for (std::uint64_t seed : {42ull, 1ull, 2ull, 3ull, 4ull, 5ull, 6ull, 7ull}) {
        // Each seed needs a clean save: a hat won in an earlier round would no longer be among the
        // three to draw from, and the same seed could then give another one.
        StartOver();
        m_shop = MakeShop();
        SetMoney(5000);
        ObjectCustomisationScreen* again = MakeScreen();
        again->OpenCategory(again->GetTab(m_shop->FindCategory("hats")));
        again->SetRandomSeed(seed);
        const std::string hat = RandomUnlock(again);
        if (seed == 42) {
            EXPECT_EQ(hat, first);
        }
        drawn.insert(hat);
    }
    // Which seeds reach which hat depends on the generator and on the order of the candidates, so
    // changing either may call for other seeds here.
    EXPECT_EQ(drawn.size(), 3u);
}

TEST_F(CustomisationTest, ARandomUnlockWithNothingLeftDoesNothing) {
    m_shop = MakeShop();
    // These are the three hats the random unlock can give. The rest of the category stays locked,
    // apart from the default, and must not be drawn in their place.
    for (const char* id : {"hat_top", "hat_cap", "hat_beanie"}) {
        m_shop->UnlockCustomisationWithClientID(id, false);
    }
    // More than enough for a draw, so the refusal comes from the empty pool and not from the
    // price.
    SetMoney(5000);
    ObjectCustomisationScreen* screen = MakeScreen();
    screen->OpenCategory(screen->GetTab(m_shop->FindCategory("hats")));
    EXPECT_EQ(screen->AvailableRandomUnlocks(), 0);
    EXPECT_FALSE(m_shop->CanAffordRandomUnlock(m_shop->FindCategory("hats")));
    auto* random = screen->GetGameObject()->GetTransform()->Find("Random")->GetGameObject();
    EXPECT_FALSE(random->IsActiveSelf()) << "no random hat left to show the button for";
    // The button is hidden, but its handler can still be called directly and has to check for
    // itself that something is left.
    screen->OnRandomUnlockPressed();
    EXPECT_FALSE(screen->IsRandomUnlockRunning());
    // Well past the 1.08 seconds of a full sweep, so a payment made late would still be caught.
    Seconds(2.5f);
    EXPECT_EQ(Bank()->Money(), 5000);
    EXPECT_TRUE(Events("shop_cosmetic").empty());
}

TEST_F(CustomisationTest, TheWorldObjectsShowWhatIsWorn) {
    m_shop = MakeShop();
    engine::GameObject* worker = engine::Instantiate("Prefabs/Library/Models/ShowcaseWorker");
    // The frame after this gives the new worker's components the chance to apply what is already
    // worn.
    Step();
    const auto shown = [worker](const char* path) {
        return worker->GetTransform()->Find(path)->GetGameObject()->IsActiveSelf();
    };
    EXPECT_TRUE(shown("Body/Head/Hats/HardHat"));
    EXPECT_FALSE(shown("Body/Head/Hats/Cowboy"));
    // No frame follows these two calls before the checks, so the objects have to switch as part of
    // equipping.
    Equip("hat_cowboy");
    Equip("badge_heart");
    EXPECT_FALSE(shown("Body/Head/Hats/HardHat"));
    EXPECT_TRUE(shown("Body/Head/Hats/Cowboy"));
    EXPECT_TRUE(shown("Body/Torso/Badges/HeartBadge"));
    // The cowboy hat comes before the heart in the worn list, yet the badge is the answer, so the
    // order of wearing does not decide it.
    EXPECT_EQ(worker->GetComponent<TQGameplay::ObjectCustomisationController>()
                  ->GetCurrentCustomization()
                  ->GetName(),
              "HeartBadge")
        << "the first worn item below it";
}

TEST_F(CustomisationTest, TheOldLayoutsListsAreUnlockedThenWornThenDeleted) {
    // The old layout kept one pair of lists for each category, under the category's id; the
    // present one keeps a single list for the whole shop under "ociid".
    Corvane::SetList(SaveKeys::OBJECT_CUSTOMISATION_EQUIPPED_ITEMS, List{"hat_top"}, "hats");
    Corvane::SetList(SaveKeys::OBJECT_CUSTOMISATION_UNLOCKED_ITEMS, List{"hat_top", "hat_cap"}, "hats");
    m_shop = MakeShop();
    EXPECT_TRUE(m_shop->HasUnlocked("hat_top"));
    EXPECT_TRUE(m_shop->HasUnlocked("hat_cap"));
    EXPECT_TRUE(m_shop->IsEquipped("hat_top")) << "the choice made in the old layout survives";
    // If the old entries stayed, a later launch could bring this choice back over a newer one.
    EXPECT_FALSE(Corvane::GetStoredText(SaveKeys::OBJECT_CUSTOMISATION_EQUIPPED_ITEMS, "hats").has_value());
    EXPECT_FALSE(Corvane::GetStoredText(SaveKeys::OBJECT_CUSTOMISATION_UNLOCKED_ITEMS, "hats").has_value());
}

TEST_F(CustomisationTest, AWornItemTheContentNoLongerHasGivesWayToTheDefault) {
    Corvane::SetList(SaveKeys::UNLOCKED_ITEMS, List{"hat_hard", "hat_retired", "badge_star"}, "ociid");
    // Dropping the retired hat leaves its category with nothing worn, so the default hat is added
    // at the end, behind the star that was kept.
    Corvane::SetList(SaveKeys::EQUIPED_ITEMS, List{"hat_retired", "badge_star"}, "ociid");
    m_shop = MakeShop();
    EXPECT_EQ(Worn(), (List{"badge_star", "hat_hard"}));
    EXPECT_EQ(Corvane::GetList<std::string>(SaveKeys::EQUIPED_ITEMS, "ociid"),
              (List{"badge_star", "hat_hard"}));
    // One line in the log, although the id stands in both saved lists.
    EXPECT_EQ(LinesMentioning("hat_retired"), 1);
}

TEST_F(CustomisationTest, TheProgressRewardIsTheCrown) {
    m_shop = MakeShop();
    EXPECT_EQ(m_shop->GetNextProgressRewardUnlock()->clientID, "hat_crown");
    m_shop->SkipItemWithClientId("hat_crown");
    EXPECT_TRUE(m_shop->IsProgressRewardSkipped("hat_crown"));
    // With the only reward declined there is nothing to offer, so callers must be ready for null.
    EXPECT_EQ(m_shop->GetNextProgressRewardUnlock(), nullptr);
    // Declined does not count as unlocked.
    EXPECT_FALSE(m_shop->HasUnlockedAllProgressRewardItems());
    // A declined reward can still be won later. The second argument also wears it, and the crown
    // takes the place of the default hat.
    m_shop->UnlockItemWithClientId("hat_crown", true);
    EXPECT_TRUE(m_shop->HasUnlockedAllProgressRewardItems());
    EXPECT_EQ(Worn().front(), "hat_crown");
}

} // namespace
