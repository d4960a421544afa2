/*
 * Default-constructs one GameSettings, fills it section by section through references into that
 * same object, and returns it by value. Fields not assigned here keep their member defaults from
 * GameSettings.h, as the gdpr, ratingsSettings and localServices sections do. Several sections are
 * filled from brace lists matched by declaration order, so reordering members in that header
 * changes which value lands where. No state is kept between calls.
 */
#include "game/persistence/settings/BuiltInGameSettings.h"

namespace TQGameSettings {

GameSettings MakeBuiltInGameSettings() {
    GameSettings s;
    s.gameID = "wildcatter";

    GushwellSettings& g = s.gushwellSettings;
    MysteryBoxSettings& box = g.mysteryBoxSettings;
    box.mysteryBoxStartingDropTimeMS = 45000;
    box.timeMSBetweenMysteryBoxDrops = 60000;
    box.rewardOrder = {"reward_hoverboard", "reward_production", "reward_segway", "reward_carry",
                       "reward_extra_resources"};
    MysteryBoxRewardSettings& reward = box.mysteryBoxRewardSettings;
    reward.skateboardTimeMS = 30000;
    reward.segwayTimeMS = 30000;
    reward.stationBoostTimeMS = 30000;
    reward.stationReducedProductionTime = {1500, 1000, 1000}; // central oil station, distillation, furnace
    reward.hulkTimeMS = 30000;
    reward.hulkCarryValue = 10;

    g.extraResourcesSettings.timeMSBetweenExtraResourcesShown = 90000;
    // The two lists differ only in the third entry, which drops from 2 to 0 in the pre-furnace
    // list.
    g.extraResourcesSettings.resourceRewardsPostFurnace = {6, 4, 2};
    g.extraResourcesSettings.resourceRewardsPreFurnace = {6, 4, 0};

    InterstitialSettings& ints = g.interstitialSettings;
    ints.initialCooldownTimeMS = 90000;
    ints.reducedCooldownTimeMS = 60000;
    ints.numWatchedIntsBeforeReduceCooldown = 2;
    ints.intCooldownAfterBoot = 0;
    ints.intCooldownFtue = 0;

    g.upgradeStationSettings.numUpgradesBeforeRV = 3;
    g.upgradeStationSettings.robotArmRewardActiveTimeMS = 30000;
    g.upgradeStationSettings.segwayRewardActiveTimeMS = 30000;
    g.upgradeStationSettings.upgradeStationEconomySettings.costMultiplier = 1.5f;
    g.upgradeStationSettings.upgradeStationEconomySettings.startingCost = 10;

    UpgradeLevelSettings& rank = g.upgradeLevelSettings;
    rank.levelProgressMultiplier = 15.0f;
    rank.levelProgressInitial = 30;
    // Positional: buildXP 10, oilBarrelXP 1, jerryCanXP 2, canisterXP 3.
    rank.upgradeLevelXPSettings = {10, 1, 2, 3};
    // The outer 5 is rankUpMaxLevel and the inner list has five increases to match, so change both
    // together. The listed increases add up to 8.
    rank.rankUpSettings.rankUpSettingsCarry = {5, {1, 1, 2, 2, 2}};
    rank.rankUpSettings.rankUpSettingsSpeed = {5, {0.5f, 0.5f, 0.5f, 0.75f, 0.75f}};
    // Oil has one increase value where carry and speed have a list.
    rank.rankUpSettings.rankUpSettingsOil = {5, 0.25f};
    rank.rankUpSettings.rankUpEnableAllRV = false;

    // Positional: cooldown 30 s, opportunity 10 s, reshow 60 s, then the multiplier. The three
    // times share a type, so swapping two still compiles.
    g.workerRVSettings = {30000, 10000, 60000, 1.5f};

    // Barrels, cans, canisters per level; later levels repeat the last entry.
    g.levelObjectiveSettings.levelRequirements = {
        {8, 0, 0}, {12, 6, 0}, {14, 8, 4}, {16, 10, 6}, {18, 12, 8}, {20, 14, 10},
    };

    // Milliseconds per product by connected extension power; the central station never runs at 0.
    ResourceProducingSettings& production = g.resourceProducingSettings;
    // With the power as index, seven entries cover powers 0 to 6; power 2 gives 2400.
    production.oilProductionTimes = {4000, 3000, 2400, 2000, 1700, 1500, 1300};
    production.jerryCanProductionTimes = {3000, 2500, 2100, 1800, 1600, 1400, 1250};
    production.gasProductionTimes = {3500, 3000, 2500, 2100, 1800, 1600, 1400};
    production.gemProductionTime = 5000;

    // The shared library's collectables; the game's own flow starts none of them, the showcase does.
    TQGameSettings::GameplaySettings& play = s.gameplaySettings;
    TQGameSettings::ProgressRewardSettings& progress = play.progressRewardSettings;
    progress.isEnabled = true;
    progress.progressTowardsRewardDefault = 50;
    progress.progressTowardsRewardOverride = {75};
    progress.fillLerpTime = 1000;
    progress.useRewardAd = true;
    progress.adLocation = "reward_progress";
    progress.timeBeforeNoThanksShown = 1500;
    progress.stillLockedContinueTime = 0;
    progress.equipAfterRV = true;

    TQGameSettings::PrizeBoxSettings& prizes = play.prizeBoxSettings;
    prizes.enabled = true;
    prizes.giveKeyEveryX = 2;
    prizes.prizeOrder = {50, 75, 100, 150, 200, 250, 300, 400, 500, 750, 1000, 1250};
    // A count from the end of prizeOrder: 4 covers 500, 750, 1000 and 1250. Appending a prize
    // shifts that window.
    prizes.repeatLastXPrizeOrder = 4;
    prizes.prizeOrderScalar = 1.0f;
    prizes.cosmeticUnlockOrder = {2, 5, 7};
    prizes.repeatLastCosmeticUnlockOrder = 1;
    prizes.forceCosmeticAfterX = 2;
    prizes.timeBeforeNoThanksAppears = 2000;
    prizes.adLocation = "reward_prize_keys";

    TQGameSettings::CosmeticSettings& looks = play.cosmeticSettings;
    looks.cosmeticUnlockOrder = {"look_sunset", "look_forest", "look_royal", "look_desert", "look_arctic"};
    looks.cosmeticPurchasableOrder = {"look_midnight"};
    // Goes with cosmeticPurchasableOrder by position, so look_midnight costs 2500; add to both
    // lists together.
    looks.cosmeticPurchasablePriceOrder = {2500};

    // Positional: double and triple ad locations, earnings type, ignore count 3, collect delay
    // 2000, double/triple delay 0, no reset.
    s.offlineEarningsVideoRewardButton = {"offline_double", "offline_triple", "coins", 3, 2000, 0, false};
    // The only ad setting given here; the location list, for one, stays empty.
    s.adSettings.interstitialGlobalCoolDown = 60000;
    return s;
}

} // namespace TQGameSettings
