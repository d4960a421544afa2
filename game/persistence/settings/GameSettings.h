/*
 * Plain data structs that nest by value into GameSettings, the one record that
 * MakeBuiltInGameSettings fills and returns. Copying a GameSettings therefore copies every
 * section, lists and strings included. The structs have no constructors, which keeps them
 * aggregates: the built-in record fills several with brace lists, so member order is part of their
 * contract. Cost, Value, DecaySettings, LevelCapSettings and UpgradeSettings form a second tree
 * that GameSettings does not contain.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The remote settings record. Member defaults are the record's constructor defaults; the values the
// game plays with come from the built-in record (BuiltInGameSettings) and the settings file.
namespace TQGameSettings {

// gushwellSettings, this game's own section. Times ending in MS are milliseconds.
struct MysteryBoxRewardSettings {
    std::int64_t skateboardTimeMS = 0;
    std::int64_t segwayTimeMS = 0;
    std::int64_t stationBoostTimeMS = 0;
    std::vector<std::int64_t> stationReducedProductionTime; // by machine type
    std::int64_t hulkTimeMS = 0;
    std::int32_t hulkCarryValue = 0;
};

// The order of rewards is a list of names, while their durations and strengths sit in the nested
// struct under fixed fields. A new name in rewardOrder therefore brings no timing of its own.
struct MysteryBoxSettings {
    std::int64_t timeMSBetweenMysteryBoxDrops = 0;
    std::int64_t mysteryBoxStartingDropTimeMS = 0;
    std::vector<std::string> rewardOrder;
    MysteryBoxRewardSettings mysteryBoxRewardSettings;
};

struct ExtraResourcesSettings {
    std::int64_t timeMSBetweenExtraResourcesShown = 0;
    std::vector<std::int32_t> resourceRewardsPostFurnace;
    std::vector<std::int32_t> resourceRewardsPreFurnace;
};

// Two cooldown lengths and the watched count that separates them; the built-in record uses 90000,
// 60000 and 2.
struct InterstitialSettings {
    std::int64_t initialCooldownTimeMS = 0;
    std::int64_t reducedCooldownTimeMS = 0;
    std::int32_t numWatchedIntsBeforeReduceCooldown = 0;
    std::int64_t intCooldownAfterBoot = 0;
    std::int64_t intCooldownFtue = 0;
};

struct UpgradeStationEconomySettings {
    // The default of 0 is not a neutral factor: any cost multiplied by it becomes 0, so a record
    // has to set it. The built-in one uses 1.5.
    float costMultiplier = 0.0f;
    std::int32_t startingCost = 0;
};

struct UpgradeStationSettings {
    std::int32_t numUpgradesBeforeRV = 0;
    std::int64_t robotArmRewardActiveTimeMS = 0;
    std::int64_t segwayRewardActiveTimeMS = 0;
    UpgradeStationEconomySettings upgradeStationEconomySettings;
};

// Filled by position in the built-in record. All four members have the same type, so a reordering
// would compile and silently swap the amounts.
struct UpgradeLevelXPSettings {
    std::int32_t buildXP = 0;
    std::int32_t oilBarrelXP = 0;
    std::int32_t jerryCanXP = 0;
    std::int32_t canisterXP = 0;
};

// The rank-up types differ in their increases: whole numbers per step here, fractions per step in
// the float list, and one fraction in the last. Carry uses this one, with steps such as 1 and 2;
// speed needs the float list for steps such as 0.5.
struct RankUpSettingsInt {
    std::int32_t rankUpMaxLevel = 0;
    // Nothing ties the length of this list to rankUpMaxLevel, so code that indexes it by level has
    // to check the size.
    std::vector<std::int32_t> rankUpIncrease;
};

struct RankUpSettingsFloatList {
    std::int32_t rankUpMaxLevel = 0;
    std::vector<float> rankUpIncrease;
};

struct RankUpSettingsFloat {
    std::int32_t rankUpMaxLevel = 0;
    float rankUpIncrease = 0.0f;
};

struct RankUpSettings {
    RankUpSettingsInt rankUpSettingsCarry;
    RankUpSettingsFloatList rankUpSettingsSpeed;
    RankUpSettingsFloat rankUpSettingsOil;
    bool rankUpEnableAllRV = false;
};

struct UpgradeLevelSettings {
    float levelProgressMultiplier = 0.0f;
    std::int32_t levelProgressInitial = 0;
    UpgradeLevelXPSettings upgradeLevelXPSettings;
    RankUpSettings rankUpSettings;
};

// The times here are 32-bit milliseconds, where most times in the record are 64-bit. The largest
// value is 2147483647, a little under 25 days. Member order matters, because the built-in record
// fills this struct by position.
struct WorkerRVSettings {
    std::int32_t workerSpeedCooldownTimeMS = 0;
    std::int32_t workerSpeedRVOpportunityTimeMS = 0;
    std::int32_t workerSpeedRVReshowTimeMS = 0;
    float workerSpeedMultiplier = 0.0f;
};

// Filled by position, barrels first, so {12, 6, 0} asks for 12 barrels, 6 cans and no canisters. A
// default entry requires nothing at all.
struct LevelObjectiveDataSettings {
    std::int32_t numRequiredOilBarrels = 0;
    std::int32_t numRequiredJerryCans = 0;
    std::int32_t numRequiredGasCanisters = 0;
};

struct LevelObjectiveSettings {
    std::vector<LevelObjectiveDataSettings> levelRequirements; // one per level of the authored order
};

struct ResourceProducingSettings {
    // Empty until a record fills it, and then only as long as the record makes it. An index built
    // from a connection count has to stay below the size; the built-in seven entries allow 0 to 6.
    std::vector<std::int64_t> oilProductionTimes; // by connection count
    std::vector<std::int64_t> jerryCanProductionTimes;
    std::vector<std::int64_t> gasProductionTimes;
    // A single time, not a list, so it does not vary with connections.
    std::int64_t gemProductionTime = 0;
};

struct GushwellSettings {
    MysteryBoxSettings mysteryBoxSettings;
    ExtraResourcesSettings extraResourcesSettings;
    InterstitialSettings interstitialSettings;
    UpgradeStationSettings upgradeStationSettings;
    UpgradeLevelSettings upgradeLevelSettings;
    WorkerRVSettings workerRVSettings;
    LevelObjectiveSettings levelObjectiveSettings;
    ResourceProducingSettings resourceProducingSettings;
};

// gameplaySettings: the shared library's meta features.
struct PrizeBoxSettings {
    std::int32_t giveKeyEveryX = 0;
    std::vector<std::int32_t> prizeOrder;
    // A number of entries counted from the end of prizeOrder, not an index into it.
    std::int32_t repeatLastXPrizeOrder = 0;
    std::vector<std::int32_t> cosmeticUnlockOrder;
    std::string adLocation;
    std::int64_t timeBeforeNoThanksAppears = 0;
    std::int32_t forceCosmeticAfterX = 0;
    bool enabled = false;
    std::int32_t repeatLastCosmeticUnlockOrder = 0;
    // Starts at 1, which leaves a multiplied prize unchanged; a default of 0 would wipe it out.
    float prizeOrderScalar = 1.0f;
};

struct CosmeticSettings {
    std::vector<std::string> cosmeticUnlockOrder;
    std::vector<std::string> cosmeticPurchasableOrder;
    // Matched by position with cosmeticPurchasableOrder. Nothing here keeps the two lists the same
    // length.
    std::vector<std::int32_t> cosmeticPurchasablePriceOrder;
    // The built-in record sets neither this nor timeBeforeMissOutShown, so 3 and 1000 are what it
    // carries.
    std::int32_t unlockEveryLevel = 3;
    std::int32_t timeBeforeMissOutShown = 1000;
};

struct ProgressRewardSettings {
    std::int32_t progressTowardsRewardDefault = 0; // percent per level
    std::vector<std::int32_t> progressTowardsRewardOverride;
    std::int64_t fillLerpTime = 0;
    bool isEnabled = false;
    bool useRewardAd = false;
    std::string adLocation;
    std::int64_t timeBeforeNoThanksShown = 0;
    bool allowAnotherRewardUnlock = false;
    std::int64_t stillLockedContinueTime = 0;
    bool equipAfterRV = true;
};

// The three flags are independent, and the struct does not stop an item from having several of
// them set at once.
struct ObjectCustomisationItemServerData {
    std::string clientID;
    std::int32_t price = 0;
    bool isRewardVideo = false;
    bool isDefault = false;
    bool isRandomUnlock = false;
};

struct ObjectCustomisationServerCategoryData {
    std::string clientID;
    std::vector<ObjectCustomisationItemServerData> itemData;
    // Kept for the category as a whole, apart from the price that each item carries.
    std::vector<std::int32_t> randomUnlockPrices;
};

struct ObjectCustomisationSettings {
    std::vector<ObjectCustomisationServerCategoryData> categoryData;
    std::vector<std::string> progressRewardList;
};

struct Tournament {
    std::string tournamentClientID;
    std::int32_t playersEliminatedPerRound = 0;
    std::int32_t playerStartAmount = 0;
    std::int32_t numberOfRounds = 0;
};

struct TournamentSettings {
    // Off by default, and the built-in record leaves it off with no tournaments listed.
    bool tournamentIsActive = false;
    std::int32_t tournamentResetIndex = 0;
    std::vector<Tournament> tournaments;
};

struct GameplaySettings {
    std::int32_t repeatLastXLevels = 0;
    PrizeBoxSettings prizeBoxSettings;
    CosmeticSettings cosmeticSettings;
    ProgressRewardSettings progressRewardSettings;
    ObjectCustomisationSettings objectCustomisationSettings;
    TournamentSettings tournamentSettings;
};

// Filled by position in the built-in record. The first three members are all strings, so an ad
// location and the earnings type can be swapped without a compile error.
struct VideoRewardButtonSettings {
    std::string adLocationDouble;
    std::string adLocationTriple;
    std::string earningsType;
    std::int32_t ignoreDoubleTargetShowTriple = 0;
    std::int64_t collectButtonDelayTime = 0;
    std::int64_t doubleTripleButtonDelayTime = 0;
    bool resetDoubleIgnoreCount = false;
};

// A default entry has canShow off and probability 0, so an entry that gives only a location name
// does not turn that location on.
struct InterstitialLocation {
    std::string location;
    bool canShow = false;
    std::int64_t cooldown = 0;
    float probability = 0.0f;
};

struct RewardAdBlockerSettings {
    bool enabled = false;
    std::int64_t duration = 0;
    std::int64_t overtimeToKill = 0;
    std::int64_t retryInterval = 0;
};

// Regular banners are the one switch that starts on; the other flags start off and the times start
// at 0.
struct AdSettings {
    std::vector<InterstitialLocation> interstitialLocationSettings;
    RewardAdBlockerSettings rewardAdBlockerSettings;
    bool enableDoubleIntSystem = false;
    bool rectangularBannersEnabled = false;
    bool regularBannersEnabled = true;
    bool useMainWaterfallOnly = false;
    std::int64_t bannerCountUpTime = 0;
    std::int64_t firstTimeInterstitialStartDelay = 0;
    std::int64_t interstitialGlobalCoolDown = 0;
    std::int64_t interstitialStartDelay = 0;
    std::int64_t rewardAdInterstitialCooldown = 0;
};

struct ForceConnectionSettings {
    std::int32_t showAfterXBoots = 0;
    std::int32_t showAfterXSessions = 0;
    std::int32_t showAfterXGames = 0;
    bool enabled = false;
};

struct RatingsSettings {
    bool native = true;
    std::int32_t ratingReviewThreshold = 4;
    std::int32_t showAfterXGames = 2;
};

struct GDPR {
    std::int32_t showGDPRReminderEveryX = 2;
    // At 1 the cooldown is unchanged: 60000 times 1 is still 60000. Values above 1 lengthen it.
    float interstitialGlobalCoolDownNoConsentMultiplier = 1.0f;
    // Two-letter ISO country codes, so Greece is GR. The list holds the 27 EU members plus GB and
    // CH, so it is wider than the EU itself.
    std::vector<std::string> euCountries = {"GB", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR",
                                            "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL",
                                            "PL", "PT", "RO", "SK", "SI", "ES", "SE", "CH", "AT"};
};

// Service-layer sections that carry defaults; the game does not read them.
struct MutationHistorySettings {
    std::int32_t defaultTimeOut = 10;
    std::int32_t defaultPositiveMutationsCount = 10;
};

struct XPromoSettings {
    std::string privacyURL;
};

struct LoadGameSettings {
    std::int64_t timeoutOnSubsequentBoots = 1000;
};

// How the game draws on this machine (not part of the remote record): "auto" lets the first windowed
// run measure its frames and keep the best quality that holds 60 frames a second; "low", "medium" or
// "high" set it.
struct GraphicsSettings {
    // Free text, not an enum, so a misspelt value is stored as it is and has to be handled where
    // the setting is read.
    std::string quality = "auto";
};

// Our local service layer's own switches (not part of the remote record).
struct LocalServiceSettings {
    // Both ad switches start on, so a record that says nothing about this section has ads
    // available.
    bool rewardAdsAvailable = true;
    bool interstitialAdsAvailable = true;
    // Whether the device counts as connected (offers that need the internet check this).
    bool networkReachable = true;
};

struct GameSettings {
    GameplaySettings gameplaySettings;
    VideoRewardButtonSettings offlineEarningsVideoRewardButton;
    GushwellSettings gushwellSettings;
    std::string gameID;
    std::string abGroup = "default";
    AdSettings adSettings;
    ForceConnectionSettings forceConnectionSettings;
    RatingsSettings ratingsSettings;
    GDPR gdpr;
    MutationHistorySettings mutationHistorySettings;
    XPromoSettings xPromoSettings;
    LoadGameSettings loadGameSettings;
    LocalServiceSettings localServices;
    GraphicsSettings graphics;

    // Returns a reference into this record, so it must not outlive the GameSettings it came from.
    // The cooldown getter below returns a copy of the number instead.
    const AdSettings& GetAdSettings() const { return adSettings; }
    std::int64_t GetInterstitialGlobalCoolDown() const { return adSettings.interstitialGlobalCoolDown; }
    const ForceConnectionSettings& GetForceConnectionSettings() const { return forceConnectionSettings; }
};

// Carried by the coin-upgrade system, copied into an upgrade when it is registered from settings.
struct Cost {
    // The growth shape is two separate flags, and nothing here prevents both from being set. With
    // both off, as by default, neither shape is chosen.
    bool exponential = false;
    bool quadratic = false;
    std::int64_t initialValue = 0;
    float increaseValue = 0.0f;
    // The default of -1 cannot be a real count, which keeps 0 free as a setting of its own. The
    // same holds for attemptsWhilstAvailableBeforeUpgradeHint.
    std::int32_t numberOfUpgradesUnaffordableBeforeFreeOffer = -1;
    std::string videoRewardAdLocation;
    std::int32_t gamesPlayedThisBootBeforeAdsOffered = 0;
    bool adPersistsWhenIgnored = false;
    std::int32_t attemptsWhilstAvailableBeforeUpgradeHint = -1;
    bool forceUpgradeOnHint = true;
    std::int32_t freeUpgradeAfterUpgradingChance = 100;
};

struct Value {
    float initialValue = 0.0f;
    float increaseValue = 0.0f;
    // The default of -1 lies below the default initialValue of 0, so clamping to it without a
    // check would turn 0 into -1.
    float maxValue = -1.0f;
    float decay = 0.0f;
    bool exponential = false;
    bool quadratic = false;
};

// Both limits start at 0, so a record that turns enabled on has to give the range as well.
struct DecaySettings {
    float minValue = 0.0f;
    float maxValue = 0.0f;
    float decay = 0.0f;
    bool enabled = false;
};

struct LevelCapSettings {
    bool isCapped = false;
    bool cappedInternal = false;
    // Set this together with isCapped: with the flag on alone, the cap would be level 0.
    std::int32_t maxLevel = 0;
};

struct UpgradeSettings {
    Cost cost;
    Value value;
    LevelCapSettings levelCapSettings;
    DecaySettings decaySettings;
    std::int64_t minTimeAway = 0;
    std::int64_t maxTimeAway = 0;
    bool freeUpgradeAfterUpgrading = false;
    std::int32_t order = -1;
};

} // namespace TQGameSettings
