// The looks and their inventory: the saved lists on a first run and after a relaunch, the order the
// remote settings give, which look is offered next and when a declined one comes round again, the
// cycle button, the unlock pop-up, and a saved look the content no longer has.
#include "game/meta/MetaFixture.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/meta/cosmetics/CosmeticButton.h"
#include "game/meta/cosmetics/CosmeticData.h"
#include "game/meta/cosmetics/ItemInventory.h"
#include "game/meta/cosmetics/PopUpCosmeticUnlock.h"
#include "game/persistence/store/CorvaneCollections.h"
#include "game/persistence/store/SaveKeys.h"

using TQGameplay::CosmeticManager;
using TQGameplay::ItemInventory;
using List = std::vector<std::string>;

namespace {

// The helpers below come in two kinds: Saved reads the store itself, while Ids and Next ask a live
// manager. A test that uses both checks that what is written and what is held in memory agree.
class CosmeticsTest : public MetaFixture {
protected:
    // Reads past the manager, so a change that was made in memory but not saved fails here. The
    // default id is the sub key the manager saves under unless a test gives it another m_subKey.
    static List Saved(const char* key, const std::string& id = "cosmetics") {
        return Corvane::GetList<std::string>(key, id);
    }
    // Keeps the order of the looks, so comparing the result checks their sequence as well as which
    // ones are there.
    static List Ids(const std::vector<TQGameplay::CosmeticData*>& looks) {
        List ids;
        for (const auto* look : looks) {
            ids.push_back(look->clientID);
        }
        return ids;
    }
    // GetNextUnlock answers null when there is nothing to offer; turning that into "none" lets
    // each step of a walk be compared as plain text.
    static std::string Next(const CosmeticManager* looks, bool ignoreProgress = false) {
        const TQGameplay::CosmeticData* next = looks->GetNextUnlock(ignoreProgress);
        return next ? next->clientID : "none";
    }
};

TEST_F(CosmeticsTest, AFirstRunWearsTheDefaultAndTheListsSurviveARelaunch) {
    CosmeticManager* looks = MakeCosmetics();
    // Nothing has been unlocked by the test yet: making the manager is enough to write these
    // lists.
    EXPECT_EQ(Saved(SaveKeys::UNLOCKED_ITEMS), List{"look_classic"});
    EXPECT_EQ(Saved(SaveKeys::EQUIPED_ITEMS), List{"look_classic"});
    EXPECT_EQ(Saved(SaveKeys::SEEN_COSMETICS), List{"look_classic"});
    // Only the entry's presence is checked. Nothing has been declined, yet the skipped list is
    // expected to be stored from the first run on.
    EXPECT_TRUE(Corvane::GetStoredText(SaveKeys::SKIPPED_ITEMS, "cosmetics").has_value());

    // The second argument also puts the look on, which is why royal is the worn look after the
    // relaunch.
    looks->UnlockCosmeticWithClientID("look_royal", true);
    looks->SkipCosmeticWithClientID("look_sunset");
    Restart();
    // Asking a manager made after the restart means the answers below come from the saved lists
    // and not from the earlier calls.
    looks = MakeCosmetics();
    EXPECT_EQ(looks->GetInventory().GetUnlockedItems(), (List{"look_classic", "look_royal"}));
    EXPECT_EQ(looks->GetEquippedCosmetic()->clientID, "look_royal");
    EXPECT_TRUE(looks->HasSkippedCosmetic("look_sunset"));
    // Seen covers both the unlocked and the declined looks, in the order they were met: classic,
    // then royal, then sunset.
    EXPECT_EQ(looks->GetInventory().GetSeenItems(), (List{"look_classic", "look_royal", "look_sunset"}));
}

TEST_F(CosmeticsTest, SavedUnlocksWithNothingWornPutTheDefaultOnWithoutUnlockingIt) {
    // Only the unlocked list is written, so the manager finds unlocks but no worn look. A worn
    // look is therefore not always an unlocked one, and code must not take the one for the other.
    Corvane::SetList(SaveKeys::UNLOCKED_ITEMS, List{"look_royal"}, "cosmetics");
    CosmeticManager* looks = MakeCosmetics();
    EXPECT_EQ(looks->GetInventory().GetEquippedItems(), List{"look_classic"});
    EXPECT_EQ(looks->GetInventory().GetUnlockedItems(), List{"look_royal"});
}

TEST_F(CosmeticsTest, TheLegacyWornLookIsUnlockedWornAndItsEntryDeleted) {
    // The old entry has to be in the store before the manager is made, since making it is what
    // carries the value over.
    Corvane::SetString(SaveKeys::CURRENT_COSMETIC, "look_desert", "cosmetics");
    CosmeticManager* looks = MakeCosmetics();
    EXPECT_EQ(looks->GetEquippedCosmetic()->clientID, "look_desert");
    EXPECT_TRUE(looks->HasUnlockedCosmetic("look_desert"));
    EXPECT_TRUE(looks->HasUnlockedCosmetic("look_classic")) << "the first run's default is still given";
    Restart();
    // Looked up after the relaunch, so the deletion has to outlast the session that made it.
    EXPECT_FALSE(Corvane::GetStoredText(SaveKeys::CURRENT_COSMETIC, "cosmetics").has_value());
}

// A look a later version of the content dropped: the save still names it, the default goes on, and
// the log says so once.
TEST_F(CosmeticsTest, AWornLookTheContentNoLongerHasGivesWayToTheDefault) {
    Corvane::SetList(SaveKeys::UNLOCKED_ITEMS, List{"look_classic", "look_retired"}, "cosmetics");
    Corvane::SetList(SaveKeys::EQUIPED_ITEMS, List{"look_retired"}, "cosmetics");
    CosmeticManager* looks = MakeCosmetics();
    EXPECT_EQ(looks->GetEquippedCosmetic()->clientID, "look_classic");
    // The replacement is written back as well as shown, which is what keeps the next launch from
    // meeting the dropped look again.
    EXPECT_EQ(Saved(SaveKeys::EQUIPED_ITEMS), List{"look_classic"});
    EXPECT_EQ(LinesMentioning("look_retired"), 1);
    Restart();
    MakeCosmetics();
    // The count runs across the restart: a second warning would make it 2, and a log emptied by
    // the restart would make it 0.
    EXPECT_EQ(LinesMentioning("look_retired"), 1) << "mended once, then nothing more to say";
}

TEST_F(CosmeticsTest, TheRemoteOrderDecidesTheListAndUnlockedLooksStayInIt) {
    UseSettings({{"gameplaySettings",
                  {{"cosmeticSettings",
                    {{"cosmeticUnlockOrder", {"look_forest", "look_forest", "look_gone", "look_sunset"}},
                     {"cosmeticPurchasableOrder", {"look_midnight"}},
                     {"cosmeticPurchasablePriceOrder", {4321}}}}}}});
    // Neither look is in the remote order above, so being unlocked is all that earns them their
    // places behind forest and sunset.
    Corvane::SetList(SaveKeys::UNLOCKED_ITEMS, List{"look_classic", "look_royal"}, "cosmetics");
    CosmeticManager* looks = MakeCosmetics();
    EXPECT_EQ(Ids(looks->GetAllCosmetics()),
              (List{"look_forest", "look_sunset", "look_classic", "look_royal", "look_midnight"}))
        << "named once, the unknown passed over, the unlocked kept, the purchasable last";
    // The cast gives null if midnight was built as an ordinary look, so the ASSERT has to come
    // before the price is read.
    const auto* midnight = dynamic_cast<const TQGameplay::CosmeticDataPurchasable*>(
        looks->GetCosmeticFromClientID("look_midnight"));
    ASSERT_NE(midnight, nullptr);
    // Prices are matched to looks by position: the first entry of the price list belongs to the
    // first purchasable id.
    EXPECT_EQ(midnight->price, 4321);
    EXPECT_TRUE(looks->IsPurchasableOrNull("look_midnight"));
    // An id that is not found still gives a usable look, so a caller cannot detect a missing one
    // by testing for null.
    EXPECT_EQ(looks->GetCosmeticFromClientID("look_gone")->clientID, "look_classic")
        << "unknown: the default";
}

// The next look to win walks the order past unlocked, skipped and bought looks; a last look only
// skipped is offered again; with progress counted as taken, a look being earned is passed over.
TEST_F(CosmeticsTest, TheNextLookToWinFollowsTheOrderAndTheSkipRule) {
    UseSettings(
        {{"gameplaySettings",
          {{"cosmeticSettings", {{"cosmeticUnlockOrder", {"look_sunset", "look_forest", "look_royal"}}}}}}});
    CosmeticManager* looks = MakeCosmetics();
    // Every answer below depends on this order, so the test stops here if it differs. Classic
    // follows the remote three because it is unlocked from the start, and the purchasable midnight
    // closes the list.
    ASSERT_EQ(Ids(looks->GetAllCosmetics()),
              (List{"look_sunset", "look_forest", "look_royal", "look_classic", "look_midnight"}));
    EXPECT_EQ(Next(looks), "look_sunset");
    looks->UnlockCosmeticWithClientID("look_sunset", false);
    EXPECT_EQ(Next(looks), "look_forest");
    looks->SkipCosmeticWithClientID("look_forest");
    EXPECT_EQ(Next(looks), "look_royal");
    // Progress is stored under the look's own id. Any walk that counts it as taken now finds
    // sunset won, forest declined, royal under way, classic owned and midnight only for sale.
    Corvane::SetFloat(SaveKeys::PROGRESS_REWARD_CURRENT_PROGRESS, 40.0f, "look_royal");
    EXPECT_EQ(Next(looks, true), "none") << "royal is being earned, and after it all are taken";
    EXPECT_EQ(Next(looks, false), "look_royal");
    looks->UnlockCosmeticWithClientID("look_royal", false);
    // Forest is still declined, but it stands in the middle of the order and so is not offered a
    // second time.
    EXPECT_EQ(Next(looks), "none");
    EXPECT_FALSE(looks->HasUnlockedAllItemsInCosmeticOrder()) << "forest was declined, not won";
}

TEST_F(CosmeticsTest, ASkippedLastLookIsOfferedAgainAndAllSeenBringsTheSkippedBack) {
    UseSettings(
        {{"gameplaySettings",
          {{"cosmeticSettings",
            {{"cosmeticUnlockOrder", {"look_classic", "look_sunset", "look_forest", "look_royal"}}}}}}});
    // A save from earlier: everything taken but the last look, which was declined.
    Corvane::SetList(SaveKeys::UNLOCKED_ITEMS, List{"look_classic", "look_sunset", "look_forest"},
                     "cosmetics");
    Corvane::SetList(SaveKeys::SKIPPED_ITEMS, List{"look_royal"}, "cosmetics");
    // Emptying the purchasable list keeps midnight from being added at the end, which leaves royal
    // as the last look, the place where a declined one is offered again.
    CosmeticManager* looks = MakeCosmetics({{"m_purchasableCosmetics", nlohmann::json::array()}});
    EXPECT_EQ(Next(looks), "look_royal");
    // Written while the manager is live, so the index must be read at each question. The list has
    // four looks, indices 0 to 3, and 9 lies beyond them.
    Corvane::SetInt(SaveKeys::COSMETIC_UNLOCK_INDEX, 9);
    EXPECT_EQ(Next(looks), "none") << "a saved index past the list answers none";

    // Every look offered: the declined ones leave the seen list and come round again.
    Restart();
    UseSettings({{"gameplaySettings",
                  {{"cosmeticSettings",
                    {{"cosmeticUnlockOrder", {"look_classic", "look_sunset", "look_forest"}}}}}}});
    // The index is saved without a sub key, so the 9 from above would outlive the restart and the
    // "fresh" sub key would not hide it.
    Corvane::SetInt(SaveKeys::COSMETIC_UNLOCK_INDEX, 0);
    // Another sub key means other lists: the unlocks and skips saved under "cosmetics" do not
    // count, and this manager begins as on a first run with classic alone.
    looks = MakeCosmetics({{"m_subKey", "fresh"}, {"m_purchasableCosmetics", nlohmann::json::array()}});
    looks->SkipCosmeticWithClientID("look_sunset");
    EXPECT_EQ(Next(looks), "look_forest");
    looks->SkipCosmeticWithClientID("look_forest");
    // Declining forest completes the list of three, so sunset and forest leave both the skipped
    // and the seen lists at once. Only the owned classic stays seen, and the walk starts again at
    // sunset.
    EXPECT_EQ(looks->GetInventory().NumberOfCosmeticsSkipped(), 0);
    EXPECT_EQ(looks->GetInventory().GetSeenItems(), List{"look_classic"});
    EXPECT_EQ(Next(looks), "look_sunset");
}

TEST_F(CosmeticsTest, AnInvalidIdChangesNothingAndSaysWhy) {
    CosmeticManager* looks = MakeCosmetics();
    looks->UnlockCosmeticWithClientID("look_nowhere", true);
    looks->SkipCosmeticWithClientID("");
    // The two spaces are part of the logged text, and the empty id below leaves them at the start
    // of its match. Changing the message's spacing breaks both counts.
    EXPECT_EQ(LinesMentioning("look_nowhere  is not a valid unlock id"), 1);
    EXPECT_EQ(LinesMentioning("  is not a valid client id to skip"), 1);
    EXPECT_EQ(looks->GetInventory().GetUnlockedItems(), List{"look_classic"});
}

TEST_F(CosmeticsTest, TheCycleButtonWalksTheUnlockedLooksAndHidesWithOne) {
    UseSettings(
        {{"gameplaySettings",
          {{"cosmeticSettings",
            {{"cosmeticUnlockOrder", {"look_sunset", "look_forest", "look_royal", "look_desert"}}}}}}});
    // Classic is not in the remote order but is unlocked, so it joins as the fifth look; that is
    // the 5 in the "2/5" below.
    CosmeticManager* looks = MakeCosmetics({{"m_purchasableCosmetics", nlohmann::json::array()}});
    engine::GameObject* go = Build(nlohmann::json::parse(R"({"name": "Cycle", "components": [
        {"type": "RectTransform"}, {"type": "Button"},
        {"type": "CosmeticButton", "m_unlockNumDisplay": "count"}],
        "children": [{"name": "Count", "id": "count", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})"));
    auto* cycle = go->GetComponent<TQGameplay::CosmeticButton>();
    Step();
    EXPECT_FALSE(go->IsActiveSelf()) << "one look unlocked: nothing to cycle";
    looks->UnlockCosmeticWithClientID("look_forest", true);
    // The object is still hidden at this point, so the test asks for the refresh and the
    // visibility check itself.
    cycle->UpdateVisuals();
    cycle->CheckIsActive();
    EXPECT_TRUE(go->IsActiveSelf());
    auto* count = go->GetTransform()->Find("Count")->GetGameObject()->GetComponent<engine::ui::Text>();
    EXPECT_EQ(count->GetText(), "2/5") << "two of the five in the list";
    // Unlocked in list order: forest, classic. Forest is worn.
    cycle->OnCosmticButtonPressed();
    EXPECT_EQ(looks->GetEquippedCosmetic()->clientID, "look_classic");
    // Classic is the last unlocked look, so this press wraps round to the first.
    cycle->OnCosmticButtonPressed();
    EXPECT_EQ(looks->GetEquippedCosmetic()->clientID, "look_forest");
}

TEST_F(CosmeticsTest, TheUnlockPopUpAwardsOnItsWayOutAndCallsBackOnlyWhenClosingByItself) {
    CosmeticManager* looks = MakeCosmetics();
    // Both pop-ups' callbacks capture this by reference, so it has to outlive them, and one count
    // covers both ways of closing.
    int calledBack = 0;
    auto* popUp = TQCore::UI::PopUpBase::ShowPopup<TQGameplay::PopUpCosmeticUnlock>(
        TQGameplay::PopUpCosmeticUnlock::PREFAB_NAME);
    ASSERT_NE(popUp, nullptr);
    popUp->Config(
        looks->GetCosmeticFromClientID("look_royal"), [&] { ++calledBack; }, true, true);
    // The checks at 1.9 and 2.1 seconds bracket the award without tying the test to an exact
    // frame.
    Seconds(1.9f);
    EXPECT_FALSE(looks->HasUnlockedCosmetic("look_royal"));
    Seconds(0.2f);
    EXPECT_TRUE(looks->HasUnlockedCosmetic("look_royal"));
    EXPECT_EQ(looks->GetEquippedCosmetic()->clientID, "look_royal");
    EXPECT_EQ(calledBack, 1);

    auto* closed = TQCore::UI::PopUpBase::ShowPopup<TQGameplay::PopUpCosmeticUnlock>(
        TQGameplay::PopUpCosmeticUnlock::PREFAB_NAME);
    closed->Config(
        looks->GetCosmeticFromClientID("look_desert"), [&] { ++calledBack; }, false, true);
    Step();
    closed->OnCloseButtonPressed();
    // A second press while the pop-up is already closing has to be harmless.
    closed->OnCloseButtonPressed();
    // Longer than the 2.1 seconds in which the first pop-up called back, so a timer left running
    // after the press would show in the count.
    Seconds(2.5f);
    EXPECT_TRUE(looks->HasUnlockedCosmetic("look_desert"));
    EXPECT_EQ(calledBack, 1) << "the close button does not call back";
    EXPECT_EQ(TQCore::UI::PopUpBase::NumPopupsActive(), 0);
}

} // namespace
