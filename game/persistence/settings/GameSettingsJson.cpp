/*
 * Moves the settings record to and from JSON through a single description of its layout. Each
 * Visit specialization names a record's members to a Visitor, and nested records recurse through
 * Sub and RecordList, so reading, writing and the empty-list check walk the same tree under the
 * same names. Reading works in place: a member that is absent or refused is left alone, and
 * refusals gather as text in one list shared by the nested readers. Unknown keys can be told apart
 * only once a record's members have been visited, so that check comes last at each level.
 */
#include "game/persistence/settings/GameSettingsJson.h"

#include "engine/platform/NumberText.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <limits>
#include <set>

namespace TQGameSettings {
namespace {

using nlohmann::json;

// Ranges matter while reading alone, and they are tested one value at a time; a rule that ties two
// members together cannot be expressed with them. UNIT takes in both of its ends, 0 and 1.
enum class Range { ANY, NON_NEGATIVE, POSITIVE, UNIT };
enum class Need { OPTIONAL, REQUIRED }; // REQUIRED lists are indexed by readers and must not be empty

// Walks the record once per purpose: reading a file over it, writing it, checking it.
class Visitor {
public:
    virtual ~Visitor() = default;
    // Values are taken by non-const reference, so a member of a type not listed here fails to
    // compile instead of being converted. Adding a type means a new overload in every visitor.
    virtual void Field(const char* name, std::int32_t& value, Range range) = 0;
    virtual void Field(const char* name, std::int64_t& value, Range range) = 0;
    virtual void Field(const char* name, float& value, Range range) = 0;
    virtual void Field(const char* name, bool& value) = 0;
    virtual void Field(const char* name, std::string& value) = 0;
    virtual void List(const char* name, std::vector<std::int32_t>& value, Range range, Need need) = 0;
    virtual void List(const char* name, std::vector<std::int64_t>& value, Range range, Need need) = 0;
    virtual void List(const char* name, std::vector<float>& value, Range range, Need need) = 0;
    virtual void List(const char* name, std::vector<std::string>& value, Need need) = 0;
    // The body receives the visitor for the nested record, which keeps path, JSON node and visited
    // names separate at each level. The visitors below run it before they return, and Sub relies
    // on that because its lambda holds a reference.
    virtual void Section(const char* name, const std::function<void(Visitor&)>& body) = 0;
    // `size` is the length before the call. Reader ignores it, calls `resize` with the file's
    // length and only then visits elements; Writer and RequiredChecker go by `size` and never
    // resize.
    virtual void Records(const char* name, std::size_t size, const std::function<void(std::size_t)>& resize,
                         const std::function<void(std::size_t, Visitor&)>& element, Need need) = 0;
};

constexpr Range NN = Range::NON_NEGATIVE;
constexpr Range POS = Range::POSITIVE;
constexpr Need REQ = Need::REQUIRED;
constexpr Need OPT = Need::OPTIONAL;

// The general form has no body, so a record type without its own specialization fails to link. A
// specialization must also be declared before the first Sub or RecordList that uses it, which is
// why inner records stand ahead of the records that hold them.
template <class T> void Visit(Visitor& v, T& record);

template <class T> void Sub(Visitor& v, const char* name, T& record) {
    v.Section(name, [&record](Visitor& inner) { Visit(inner, record); });
}

// A list from the file replaces the old one and is not merged with it. assign builds n fresh
// elements, so a member that a file entry leaves out gets the value from T{}, not the one the
// earlier element had: two entries read over a list of five leave two. list[i] is looked up when
// an element is visited, after any resize, so it refers to the new contents.
template <class T> void RecordList(Visitor& v, const char* name, std::vector<T>& list, Need need) {
    v.Records(
        name, list.size(), [&list](std::size_t n) { list.assign(n, T{}); },
        [&list](std::size_t i, Visitor& inner) { Visit(inner, list[i]); }, need);
}

// The record's layout, member by member.

template <> void Visit(Visitor& v, MysteryBoxRewardSettings& s) {
    // The quoted names are the keys of the file format. After a change to one, files that still
    // use the old key get it reported as an unknown field and their value is not applied.
    v.Field("skateboardTimeMS", s.skateboardTimeMS, NN);
    v.Field("segwayTimeMS", s.segwayTimeMS, NN);
    v.Field("stationBoostTimeMS", s.stationBoostTimeMS, NN);
    // With REQ, an empty list in the file is refused and the current entries stay.
    v.List("stationReducedProductionTime", s.stationReducedProductionTime, NN, REQ);
    v.Field("hulkTimeMS", s.hulkTimeMS, NN);
    v.Field("hulkCarryValue", s.hulkCarryValue, NN);
}

template <> void Visit(Visitor& v, MysteryBoxSettings& s) {
    v.Field("timeMSBetweenMysteryBoxDrops", s.timeMSBetweenMysteryBoxDrops, NN);
    v.Field("mysteryBoxStartingDropTimeMS", s.mysteryBoxStartingDropTimeMS, NN);
    v.List("rewardOrder", s.rewardOrder, REQ);
    Sub(v, "mysteryBoxRewardSettings", s.mysteryBoxRewardSettings);
}

template <> void Visit(Visitor& v, ExtraResourcesSettings& s) {
    v.Field("timeMSBetweenExtraResourcesShown", s.timeMSBetweenExtraResourcesShown, NN);
    // With OPT, a file may clear the list by giving an empty one.
    v.List("resourceRewardsPostFurnace", s.resourceRewardsPostFurnace, NN, OPT);
    v.List("resourceRewardsPreFurnace", s.resourceRewardsPreFurnace, NN, OPT);
}

template <> void Visit(Visitor& v, InterstitialSettings& s) {
    v.Field("initialCooldownTimeMS", s.initialCooldownTimeMS, NN);
    v.Field("reducedCooldownTimeMS", s.reducedCooldownTimeMS, NN);
    v.Field("numWatchedIntsBeforeReduceCooldown", s.numWatchedIntsBeforeReduceCooldown, NN);
    v.Field("intCooldownAfterBoot", s.intCooldownAfterBoot, NN);
    v.Field("intCooldownFtue", s.intCooldownFtue, NN);
}

template <> void Visit(Visitor& v, UpgradeStationEconomySettings& s) {
    v.Field("costMultiplier", s.costMultiplier, NN);
    v.Field("startingCost", s.startingCost, NN);
}

template <> void Visit(Visitor& v, UpgradeStationSettings& s) {
    v.Field("numUpgradesBeforeRV", s.numUpgradesBeforeRV, NN);
    v.Field("robotArmRewardActiveTimeMS", s.robotArmRewardActiveTimeMS, NN);
    v.Field("segwayRewardActiveTimeMS", s.segwayRewardActiveTimeMS, NN);
    Sub(v, "upgradeStationEconomySettings", s.upgradeStationEconomySettings);
}

template <> void Visit(Visitor& v, UpgradeLevelXPSettings& s) {
    v.Field("buildXP", s.buildXP, NN);
    v.Field("oilBarrelXP", s.oilBarrelXP, NN);
    v.Field("jerryCanXP", s.jerryCanXP, NN);
    v.Field("canisterXP", s.canisterXP, NN);
}

template <> void Visit(Visitor& v, RankUpSettingsInt& s) {
    v.Field("rankUpMaxLevel", s.rankUpMaxLevel, NN);
    v.List("rankUpIncrease", s.rankUpIncrease, NN, REQ);
}

template <> void Visit(Visitor& v, RankUpSettingsFloatList& s) {
    v.Field("rankUpMaxLevel", s.rankUpMaxLevel, NN);
    v.List("rankUpIncrease", s.rankUpIncrease, NN, REQ);
}

// Here rankUpIncrease is a single number, while the two records above take a list under the same
// key. A list given for this record is therefore refused.
template <> void Visit(Visitor& v, RankUpSettingsFloat& s) {
    v.Field("rankUpMaxLevel", s.rankUpMaxLevel, NN);
    v.Field("rankUpIncrease", s.rankUpIncrease, NN);
}

template <> void Visit(Visitor& v, RankUpSettings& s) {
    Sub(v, "rankUpSettingsCarry", s.rankUpSettingsCarry);
    Sub(v, "rankUpSettingsSpeed", s.rankUpSettingsSpeed);
    Sub(v, "rankUpSettingsOil", s.rankUpSettingsOil);
    v.Field("rankUpEnableAllRV", s.rankUpEnableAllRV);
}

template <> void Visit(Visitor& v, UpgradeLevelSettings& s) {
    // The rank bar divides by its capacity, multiplier x rank + initial.
    v.Field("levelProgressMultiplier", s.levelProgressMultiplier, NN);
    // Being positive, this alone keeps the capacity above zero, so the multiplier may be 0:
    // multiplier 0 and initial 5 give 0 x 3 + 5 = 5 at rank 3, while an initial of 0 would give 0
    // at rank 0.
    v.Field("levelProgressInitial", s.levelProgressInitial, POS);
    Sub(v, "upgradeLevelXPSettings", s.upgradeLevelXPSettings);
    Sub(v, "rankUpSettings", s.rankUpSettings);
}

template <> void Visit(Visitor& v, WorkerRVSettings& s) {
    v.Field("workerSpeedCooldownTimeMS", s.workerSpeedCooldownTimeMS, NN);
    v.Field("workerSpeedRVOpportunityTimeMS", s.workerSpeedRVOpportunityTimeMS, NN);
    v.Field("workerSpeedRVReshowTimeMS", s.workerSpeedRVReshowTimeMS, NN);
    v.Field("workerSpeedMultiplier", s.workerSpeedMultiplier, POS);
}

template <> void Visit(Visitor& v, LevelObjectiveDataSettings& s) {
    v.Field("numRequiredOilBarrels", s.numRequiredOilBarrels, NN);
    v.Field("numRequiredJerryCans", s.numRequiredJerryCans, NN);
    v.Field("numRequiredGasCanisters", s.numRequiredGasCanisters, NN);
}

template <> void Visit(Visitor& v, LevelObjectiveSettings& s) {
    // At least one entry must be present, but an entry may be an empty object, which then holds
    // the defaults of its type.
    RecordList(v, "levelRequirements", s.levelRequirements, REQ);
}

template <> void Visit(Visitor& v, ResourceProducingSettings& s) {
    v.List("oilProductionTimes", s.oilProductionTimes, NN, REQ);
    v.List("jerryCanProductionTimes", s.jerryCanProductionTimes, NN, REQ);
    v.List("gasProductionTimes", s.gasProductionTimes, NN, REQ);
    v.Field("gemProductionTime", s.gemProductionTime, NN);
}

template <> void Visit(Visitor& v, GushwellSettings& s) {
    Sub(v, "mysteryBoxSettings", s.mysteryBoxSettings);
    Sub(v, "extraResourcesSettings", s.extraResourcesSettings);
    Sub(v, "interstitialSettings", s.interstitialSettings);
    Sub(v, "upgradeStationSettings", s.upgradeStationSettings);
    Sub(v, "upgradeLevelSettings", s.upgradeLevelSettings);
    Sub(v, "workerRVSettings", s.workerRVSettings);
    Sub(v, "levelObjectiveSettings", s.levelObjectiveSettings);
    Sub(v, "resourceProducingSettings", s.resourceProducingSettings);
}

template <> void Visit(Visitor& v, PrizeBoxSettings& s) {
    v.Field("giveKeyEveryX", s.giveKeyEveryX, NN);
    v.List("prizeOrder", s.prizeOrder, Range::ANY, OPT);
    v.Field("repeatLastXPrizeOrder", s.repeatLastXPrizeOrder, NN);
    v.List("cosmeticUnlockOrder", s.cosmeticUnlockOrder, Range::ANY, OPT);
    v.Field("adLocation", s.adLocation);
    v.Field("timeBeforeNoThanksAppears", s.timeBeforeNoThanksAppears, NN);
    v.Field("forceCosmeticAfterX", s.forceCosmeticAfterX, NN);
    v.Field("enabled", s.enabled);
    v.Field("repeatLastCosmeticUnlockOrder", s.repeatLastCosmeticUnlockOrder, NN);
    v.Field("prizeOrderScalar", s.prizeOrderScalar, NN);
}

template <> void Visit(Visitor& v, CosmeticSettings& s) {
    // prizeBoxSettings has a key of this name too, but there it is a list of numbers and here a
    // list of text. They do not clash, since each section is read from its own JSON object by its
    // own Reader.
    v.List("cosmeticUnlockOrder", s.cosmeticUnlockOrder, OPT);
    v.List("cosmeticPurchasableOrder", s.cosmeticPurchasableOrder, OPT);
    v.List("cosmeticPurchasablePriceOrder", s.cosmeticPurchasablePriceOrder, NN, OPT);
    v.Field("unlockEveryLevel", s.unlockEveryLevel, NN);
    v.Field("timeBeforeMissOutShown", s.timeBeforeMissOutShown, NN);
}

template <> void Visit(Visitor& v, ProgressRewardSettings& s) {
    v.Field("progressTowardsRewardDefault", s.progressTowardsRewardDefault, NN);
    // A negative entry stands for "the default", so negatives are kept.
    v.List("progressTowardsRewardOverride", s.progressTowardsRewardOverride, Range::ANY, OPT);
    v.Field("fillLerpTime", s.fillLerpTime, NN);
    v.Field("isEnabled", s.isEnabled);
    v.Field("useRewardAd", s.useRewardAd);
    v.Field("adLocation", s.adLocation);
    v.Field("timeBeforeNoThanksShown", s.timeBeforeNoThanksShown, NN);
    v.Field("allowAnotherRewardUnlock", s.allowAnotherRewardUnlock);
    v.Field("stillLockedContinueTime", s.stillLockedContinueTime, NN);
    v.Field("equipAfterRV", s.equipAfterRV);
}

template <> void Visit(Visitor& v, ObjectCustomisationItemServerData& s) {
    v.Field("clientID", s.clientID);
    v.Field("price", s.price, NN);
    v.Field("isRewardVideo", s.isRewardVideo);
    v.Field("isDefault", s.isDefault);
    v.Field("isRandomUnlock", s.isRandomUnlock);
}

template <> void Visit(Visitor& v, ObjectCustomisationServerCategoryData& s) {
    v.Field("clientID", s.clientID);
    // This is a list inside a list element, so a problem is reported under a path such as
    // categoryData[0].itemData[1].price, with the outer sections in front. As the outer list is
    // rebuilt from the file, a category given without itemData does not keep the items it had
    // before.
    RecordList(v, "itemData", s.itemData, OPT);
    v.List("randomUnlockPrices", s.randomUnlockPrices, NN, OPT);
}

template <> void Visit(Visitor& v, ObjectCustomisationSettings& s) {
    RecordList(v, "categoryData", s.categoryData, OPT);
    v.List("progressRewardList", s.progressRewardList, OPT);
}

template <> void Visit(Visitor& v, Tournament& s) {
    v.Field("tournamentClientID", s.tournamentClientID);
    v.Field("playersEliminatedPerRound", s.playersEliminatedPerRound, NN);
    v.Field("playerStartAmount", s.playerStartAmount, NN);
    v.Field("numberOfRounds", s.numberOfRounds, NN);
}

template <> void Visit(Visitor& v, TournamentSettings& s) {
    v.Field("tournamentIsActive", s.tournamentIsActive);
    v.Field("tournamentResetIndex", s.tournamentResetIndex, NN);
    RecordList(v, "tournaments", s.tournaments, OPT);
}

template <> void Visit(Visitor& v, GameplaySettings& s) {
    v.Field("repeatLastXLevels", s.repeatLastXLevels, NN);
    Sub(v, "prizeBoxSettings", s.prizeBoxSettings);
    Sub(v, "cosmeticSettings", s.cosmeticSettings);
    Sub(v, "progressRewardSettings", s.progressRewardSettings);
    Sub(v, "objectCustomisationSettings", s.objectCustomisationSettings);
    Sub(v, "tournamentSettings", s.tournamentSettings);
}

template <> void Visit(Visitor& v, VideoRewardButtonSettings& s) {
    v.Field("adLocationDouble", s.adLocationDouble);
    v.Field("adLocationTriple", s.adLocationTriple);
    v.Field("earningsType", s.earningsType);
    v.Field("ignoreDoubleTargetShowTriple", s.ignoreDoubleTargetShowTriple, NN);
    v.Field("collectButtonDelayTime", s.collectButtonDelayTime, NN);
    v.Field("doubleTripleButtonDelayTime", s.doubleTripleButtonDelayTime, NN);
    v.Field("resetDoubleIgnoreCount", s.resetDoubleIgnoreCount);
}

template <> void Visit(Visitor& v, InterstitialLocation& s) {
    v.Field("location", s.location);
    v.Field("canShow", s.canShow);
    v.Field("cooldown", s.cooldown, NN);
    // A value of 50 meant as a percentage is refused. Because this record is a list element, the
    // member then keeps the default of the newly made element, not a value from the replaced list.
    v.Field("probability", s.probability, Range::UNIT);
}

template <> void Visit(Visitor& v, RewardAdBlockerSettings& s) {
    v.Field("enabled", s.enabled);
    v.Field("duration", s.duration, NN);
    v.Field("overtimeToKill", s.overtimeToKill, NN);
    v.Field("retryInterval", s.retryInterval, NN);
}

template <> void Visit(Visitor& v, AdSettings& s) {
    RecordList(v, "interstitialLocationSettings", s.interstitialLocationSettings, OPT);
    Sub(v, "rewardAdBlockerSettings", s.rewardAdBlockerSettings);
    v.Field("enableDoubleIntSystem", s.enableDoubleIntSystem);
    v.Field("rectangularBannersEnabled", s.rectangularBannersEnabled);
    v.Field("regularBannersEnabled", s.regularBannersEnabled);
    v.Field("useMainWaterfallOnly", s.useMainWaterfallOnly);
    v.Field("bannerCountUpTime", s.bannerCountUpTime, NN);
    v.Field("firstTimeInterstitialStartDelay", s.firstTimeInterstitialStartDelay, NN);
    v.Field("interstitialGlobalCoolDown", s.interstitialGlobalCoolDown, NN);
    v.Field("interstitialStartDelay", s.interstitialStartDelay, NN);
    v.Field("rewardAdInterstitialCooldown", s.rewardAdInterstitialCooldown, NN);
}

template <> void Visit(Visitor& v, ForceConnectionSettings& s) {
    v.Field("showAfterXBoots", s.showAfterXBoots, NN);
    v.Field("showAfterXSessions", s.showAfterXSessions, NN);
    v.Field("showAfterXGames", s.showAfterXGames, NN);
    v.Field("enabled", s.enabled);
}

template <> void Visit(Visitor& v, RatingsSettings& s) {
    v.Field("native", s.native);
    v.Field("ratingReviewThreshold", s.ratingReviewThreshold, NN);
    v.Field("showAfterXGames", s.showAfterXGames, NN);
}

template <> void Visit(Visitor& v, GDPR& s) {
    v.Field("showGDPRReminderEveryX", s.showGDPRReminderEveryX, NN);
    v.Field("interstitialGlobalCoolDownNoConsentMultiplier", s.interstitialGlobalCoolDownNoConsentMultiplier,
            NN);
    // A list in the file takes the place of the whole current list, so a file that wants to add
    // one country has to repeat the others.
    v.List("euCountries", s.euCountries, OPT);
}

template <> void Visit(Visitor& v, MutationHistorySettings& s) {
    v.Field("defaultTimeOut", s.defaultTimeOut, NN);
    v.Field("defaultPositiveMutationsCount", s.defaultPositiveMutationsCount, NN);
}

template <> void Visit(Visitor& v, XPromoSettings& s) {
    v.Field("privacyURL", s.privacyURL);
}

template <> void Visit(Visitor& v, LoadGameSettings& s) {
    v.Field("timeoutOnSubsequentBoots", s.timeoutOnSubsequentBoots, NN);
}

template <> void Visit(Visitor& v, LocalServiceSettings& s) {
    v.Field("rewardAdsAvailable", s.rewardAdsAvailable);
    v.Field("interstitialAdsAvailable", s.interstitialAdsAvailable);
    v.Field("networkReachable", s.networkReachable);
}

template <> void Visit(Visitor& v, GraphicsSettings& s) {
    v.Field("quality", s.quality);
}

// The root of the tree, which the public functions visit directly and not through Sub, so names at
// this level have no path in front of them. A section added here is read even if its name is still
// in CARRIED_SECTIONS, because that set does no more than silence the unknown-field report.
template <> void Visit(Visitor& v, GameSettings& s) {
    Sub(v, "gameplaySettings", s.gameplaySettings);
    Sub(v, "offlineEarningsVideoRewardButton", s.offlineEarningsVideoRewardButton);
    Sub(v, "gushwellSettings", s.gushwellSettings);
    v.Field("gameID", s.gameID);
    v.Field("abGroup", s.abGroup);
    Sub(v, "adSettings", s.adSettings);
    Sub(v, "forceConnectionSettings", s.forceConnectionSettings);
    Sub(v, "ratingsSettings", s.ratingsSettings);
    Sub(v, "gdpr", s.gdpr);
    Sub(v, "mutationHistorySettings", s.mutationHistorySettings);
    Sub(v, "xPromoSettings", s.xPromoSettings);
    Sub(v, "loadGameSettings", s.loadGameSettings);
    Sub(v, "localServices", s.localServices);
    Sub(v, "graphics", s.graphics);
}

// Service-layer sections a settings file may carry that the game neither models nor reads.
const std::set<std::string> CARRIED_SECTIONS = {"adPlacementProviderWaterfall",
                                                "analitycsSamplingSettings",
                                                "crossPromotionSettings",
                                                "firehoseSettings",
                                                "idfaSettings",
                                                "dorvoSettings",
                                                "links",
                                                "pushNotificationInfos",
                                                "pushNotificationSettings",
                                                "webImageSettings"};

// Reading: convert with checks.

bool InRange(double value, Range range) {
    // A NaN fails every comparison here and so is refused by each range except ANY.
    switch (range) {
    case Range::ANY:
        return true;
    case Range::NON_NEGATIVE:
        return value >= 0;
    case Range::POSITIVE:
        return value > 0;
    case Range::UNIT:
        return value >= 0 && value <= 1;
    }
    return false;
}

// Builds the wording of a refusal, such as "non-negative integer" or "0..1 number". ANY adds no
// qualifier.
std::string Describe(Range range, const char* kind) {
    const char* qualifier = range == Range::NON_NEGATIVE ? "non-negative "
                            : range == Range::POSITIVE   ? "positive "
                            : range == Range::UNIT       ? "0..1 "
                                                         : "";
    return std::string(qualifier) + kind;
}

// Accepts only numbers written as integers; 5.0 or 1e3 is parsed as a floating-point value and
// refused. `out` may already be overwritten when the range test fails, so callers pass a temporary
// and copy it on success.
template <class Int> bool ConvertInt(const json& j, Int& out, Range range) {
    if (!j.is_number_integer()) {
        return false;
    }
    // The parser stores non-negative integers as unsigned and negative ones as signed. Reading the
    // first kind as signed would turn values from 2^63 upwards negative before they could be
    // checked.
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        // For a 32-bit target 2147483647 passes and 2147483648 is refused; the cast alone would
        // have made it -2147483648.
        if (u > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) {
            return false;
        }
        out = static_cast<Int>(u);
    } else {
        auto i = j.get<std::int64_t>();
        if (i < std::numeric_limits<Int>::min() || i > std::numeric_limits<Int>::max()) {
            return false;
        }
        out = static_cast<Int>(i);
    }
    // A large 64-bit value may be rounded by the cast to double, but its sign and whether it is
    // zero survive, and the non-negative and positive tests need nothing more.
    return InRange(static_cast<double>(out), range);
}

bool Convert(const json& j, std::int32_t& out, Range range) {
    return ConvertInt(j, out, range);
}
bool Convert(const json& j, std::int64_t& out, Range range) {
    return ConvertInt(j, out, range);
}
bool Convert(const json& j, float& out, Range range) {
    // The order matters: `out` is tested against the range only after the conversion to float has
    // succeeded. A whole number such as 2 is accepted as well, since is_number covers integers.
    return j.is_number() && engine::DoubleToFiniteFloat(j.get<double>(), out) && InRange(out, range);
}
// The range is unnamed and unused; the parameter is there so that Scalar and Array can call
// Convert in the same way for each type.
bool Convert(const json& j, std::string& out, Range) {
    if (!j.is_string()) {
        return false;
    }
    out = j.get<std::string>();
    return true;
}

// The pointer only selects the overload and is never read, so Array can pass a null pointer when
// it has no element at hand.
const char* KindName(const std::int32_t*) {
    return "integer";
}
const char* KindName(const std::int64_t*) {
    return "integer";
}
const char* KindName(const float*) {
    return "number";
}
const char* KindName(const std::string*) {
    return "text";
}

// Reads one JSON object over one record. Names are noted as the record's members are visited, and
// ReportUnknown later compares the object's keys with them. Nested readers write to the same
// problem list but keep their own names and path.
class Reader : public Visitor {
public:
    // Members not in the record are reported unless `alsoAllowed` names them.
    Reader(const json& node, std::string path, std::vector<std::string>& problems,
           const std::set<std::string>* alsoAllowed = nullptr)
        : m_node(node), m_path(std::move(path)), m_problems(problems), m_alsoAllowed(alsoAllowed) {}

    void Field(const char* name, std::int32_t& value, Range range) override { Scalar(name, value, range); }
    void Field(const char* name, std::int64_t& value, Range range) override { Scalar(name, value, range); }
    void Field(const char* name, float& value, Range range) override { Scalar(name, value, range); }
    void Field(const char* name, std::string& value) override { Scalar(name, value, Range::ANY); }
    // Only the JSON words true and false count; 0, 1 and "true" are reported and the old value
    // stays.
    void Field(const char* name, bool& value) override {
        if (const json* j = Member(name)) {
            if (j->is_boolean()) {
                value = j->get<bool>();
            } else {
                Problem(name, "expected true or false");
            }
        }
    }
    void List(const char* name, std::vector<std::int32_t>& value, Range range, Need need) override {
        Array(name, value, range, need);
    }
    void List(const char* name, std::vector<std::int64_t>& value, Range range, Need need) override {
        Array(name, value, range, need);
    }
    void List(const char* name, std::vector<float>& value, Range range, Need need) override {
        Array(name, value, range, need);
    }
    void List(const char* name, std::vector<std::string>& value, Need need) override {
        Array(name, value, Range::ANY, need);
    }

    // Unlike a list of records, a section is merged: its members are read over the existing
    // record, so a file may name just one of them.
    void Section(const char* name, const std::function<void(Visitor&)>& body) override {
        const json* j = Member(name);
        if (!j) {
            return;
        }
        if (!j->is_object()) {
            Problem(name, "expected an object");
            return;
        }
        // The set of carried names is not handed down, so those names are accepted at the top
        // level alone and reported as unknown inside a section.
        Reader inner(*j, Path(name), m_problems);
        body(inner);
        inner.ReportUnknown();
    }

    // Checks the shape of the whole list before touching the record, then rebuilds it. Once it has
    // been rebuilt, a bad member inside an element is reported by itself and does not undo the
    // list.
    void Records(const char* name, std::size_t, const std::function<void(std::size_t)>& resize,
                 const std::function<void(std::size_t, Visitor&)>& element, Need need) override {
        const json* j = Member(name);
        if (!j) {
            return;
        }
        if (!j->is_array() || (need == Need::REQUIRED && j->empty())) {
            Problem(name, need == Need::REQUIRED ? "expected a non-empty list" : "expected a list");
            return;
        }
        // This pass has to finish before the resize, which discards the old elements. A list such
        // as [{}, 3] is refused here with the current one still intact.
        for (const json& item : *j) {
            if (!item.is_object()) {
                Problem(name, "expected a list of objects");
                return;
            }
        }
        resize(j->size());
        for (std::size_t i = 0; i < j->size(); ++i) {
            // The index becomes part of the path, as in
            // levelRequirements[2].numRequiredOilBarrels, so a problem can be traced to its entry.
            Reader inner((*j)[i], Path(name) + "[" + std::to_string(i) + "]", m_problems);
            element(i, inner);
            inner.ReportUnknown();
        }
    }

    // Must run after the record has been visited; before that, every key would look unknown. A
    // member that was refused has still been visited, so it is not reported a second time here.
    void ReportUnknown() {
        for (const auto& [key, value] : m_node.items()) {
            if (m_visited.count(key) == 0 && !(m_alsoAllowed && m_alsoAllowed->count(key) != 0)) {
                Problem(key.c_str(), "unknown field");
            }
        }
    }

private:
    // Returns null only when the key is absent. A JSON null counts as present and is then refused
    // as the wrong kind. The pointer leads into the parsed document and is valid as long as that
    // document is.
    const json* Member(const char* name) {
        m_visited.insert(name);
        auto it = m_node.find(name);
        return it == m_node.end() ? nullptr : &*it;
    }

    // The top level has an empty path, so its names get no leading dot. RequiredChecker builds its
    // paths in the same way, which makes both reports name a member alike.
    std::string Path(const char* name) const { return m_path.empty() ? name : m_path + "." + name; }

    void Problem(const char* name, const std::string& what) {
        m_problems.push_back(Path(name) + " (" + what + ")");
    }

    template <class T> void Scalar(const char* name, T& value, Range range) {
        const json* j = Member(name);
        if (!j) {
            return;
        }
        // Conversion goes to a temporary because Convert can store a number and then refuse its
        // range: for -5 in a non-negative field `read` becomes -5 while `value` is unchanged.
        T read{};
        if (Convert(*j, read, range)) {
            value = std::move(read);
        } else {
            Problem(name, "expected " + Describe(range, KindName(&value)));
        }
    }

    // Takes a list whole or not at all. One bad element refuses it, since dropping just that
    // element would move the later ones to other indexes.
    template <class T> void Array(const char* name, std::vector<T>& value, Range range, Need need) {
        const json* j = Member(name);
        if (!j) {
            return;
        }
        std::vector<T> read;
        // If the value is not an array, `ok` starts false and the loop never indexes it.
        bool ok = j->is_array() && !(need == Need::REQUIRED && j->empty());
        for (std::size_t i = 0; ok && i < j->size(); ++i) {
            T item{};
            ok = Convert((*j)[i], item, range);
            read.push_back(std::move(item));
        }
        if (ok) {
            value = std::move(read);
        } else {
            Problem(name, std::string("expected ") + (need == Need::REQUIRED ? "non-empty " : "") +
                              "list of " + Describe(range, KindName(static_cast<const T*>(nullptr))));
        }
    }

    const json& m_node;
    std::string m_path;
    // Shared with the outer reader and owned by the caller of the outermost one, so problems from
    // all levels end up in the order they were found.
    std::vector<std::string>& m_problems;
    // May be null, in which case no unvisited key is tolerated.
    const std::set<std::string>* m_alsoAllowed;
    std::set<std::string> m_visited;
};

// Fills one JSON object from one record. Values are written as they are, without range or
// emptiness checks, so a record holding an invalid value can produce a file that Apply partly
// refuses.
class Writer : public Visitor {
public:
    explicit Writer(json& node) : m_node(node) {}

    void Field(const char* name, std::int32_t& value, Range) override { m_node[name] = value; }
    void Field(const char* name, std::int64_t& value, Range) override { m_node[name] = value; }
    void Field(const char* name, float& value, Range) override {
        // Stored as a plain double, 0.1f would be printed as 0.10000000149011612.
        m_node[name] = engine::FloatToShortestDouble(value);
    }
    void Field(const char* name, bool& value) override { m_node[name] = value; }
    void Field(const char* name, std::string& value) override { m_node[name] = value; }
    void List(const char* name, std::vector<std::int32_t>& value, Range, Need) override {
        m_node[name] = value;
    }
    void List(const char* name, std::vector<std::int64_t>& value, Range, Need) override {
        m_node[name] = value;
    }
    void List(const char* name, std::vector<float>& value, Range, Need) override {
        // Starting from an array matters for an empty list: a default json value is null, which
        // would be written as null and refused on reading. The elements are added one by one so
        // that each float goes through the same conversion as a single field.
        json list = json::array();
        for (float f : value) {
            list.push_back(engine::FloatToShortestDouble(f));
        }
        m_node[name] = std::move(list);
    }
    void List(const char* name, std::vector<std::string>& value, Need) override { m_node[name] = value; }
    void Section(const char* name, const std::function<void(Visitor&)>& body) override {
        json inner = json::object();
        Writer writer(inner);
        body(writer);
        m_node[name] = std::move(inner);
    }
    // The element count comes from `size`; the resize callback is ignored, so the list is left as
    // it is.
    void Records(const char* name, std::size_t size, const std::function<void(std::size_t)>&,
                 const std::function<void(std::size_t, Visitor&)>& element, Need) override {
        json list = json::array();
        for (std::size_t i = 0; i < size; ++i) {
            json inner = json::object();
            Writer writer(inner);
            element(i, writer);
            list.push_back(std::move(inner));
        }
        m_node[name] = std::move(list);
    }

private:
    json& m_node;
};

// Collects required lists that are empty.
class RequiredChecker : public Visitor {
public:
    // The outermost checker starts with an empty path; nested ones add to it and append to the
    // same output list.
    explicit RequiredChecker(std::vector<std::string>& empty, std::string path = {})
        : m_empty(empty), m_path(std::move(path)) {}

    void Field(const char*, std::int32_t&, Range) override {}
    void Field(const char*, std::int64_t&, Range) override {}
    void Field(const char*, float&, Range) override {}
    void Field(const char*, bool&) override {}
    void Field(const char*, std::string&) override {}
    void List(const char* name, std::vector<std::int32_t>& value, Range, Need need) override {
        Check(name, value.empty(), need);
    }
    void List(const char* name, std::vector<std::int64_t>& value, Range, Need need) override {
        Check(name, value.empty(), need);
    }
    void List(const char* name, std::vector<float>& value, Range, Need need) override {
        Check(name, value.empty(), need);
    }
    void List(const char* name, std::vector<std::string>& value, Need need) override {
        Check(name, value.empty(), need);
    }
    void Section(const char* name, const std::function<void(Visitor&)>& body) override {
        RequiredChecker inner(m_empty, Path(name));
        body(inner);
    }
    void Records(const char* name, std::size_t size, const std::function<void(std::size_t)>&,
                 const std::function<void(std::size_t, Visitor&)>& element, Need need) override {
        // An empty list is recorded here and the loop below then has nothing to visit.
        Check(name, size == 0, need);
        for (std::size_t i = 0; i < size; ++i) {
            RequiredChecker inner(m_empty, Path(name) + "[" + std::to_string(i) + "]");
            element(i, inner);
        }
    }

private:
    std::string Path(const char* name) const { return m_path.empty() ? name : m_path + "." + name; }
    void Check(const char* name, bool empty, Need need) {
        if (empty && need == Need::REQUIRED) {
            m_empty.push_back(Path(name));
        }
    }

    std::vector<std::string>& m_empty;
    std::string m_path;
};

} // namespace

GameSettingsJson::ApplyReport GameSettingsJson::Apply(std::string_view text, GameSettings& settings) {
    ApplyReport report;
    // The last argument turns exceptions off, so malformed or empty text yields a discarded value
    // and not a throw.
    json root = json::parse(text.begin(), text.end(), nullptr, false);
    // Text such as [] is valid JSON but still ends here. Each return from this branch leaves
    // `parsed` false with exactly one problem, and LoadOverrides reads that entry.
    if (root.is_discarded() || !root.is_object()) {
        report.problems.push_back(root.is_discarded() ? "not valid JSON" : "not a JSON object");
        return report;
    }
    // From here on the report counts as parsed even if each member is refused. The text {} gives
    // no problems and changes nothing.
    report.parsed = true;
    Reader reader(root, "", report.problems, &CARRIED_SECTIONS);
    Visit(reader, settings);
    reader.ReportUnknown();
    return report;
}

// Writes every modelled member, including those that still have default values. Keys come out in
// alphabetical order, not in the order of the Visit calls, because that is how this json type
// keeps objects.
std::string GameSettingsJson::ToJson(const GameSettings& settings) {
    json root = json::object();
    Writer writer(root);
    // Visitors take non-const references so that Reader can assign, so a const record has to be
    // copied before it is visited.
    GameSettings copy = settings;
    Visit(writer, copy);
    // Indents by two spaces and leaves non-ASCII text unescaped. With the replace handler, bytes
    // that are not valid UTF-8 become the replacement character; the default handler would throw.
    return root.dump(2, ' ', false, json::error_handler_t::replace);
}

// Checks a record already in memory, however it was filled. Apply refuses empty required lists but
// does not notice one that was empty beforehand and is not named in the file.
std::vector<std::string> GameSettingsJson::FindEmptyRequiredLists(const GameSettings& settings) {
    std::vector<std::string> empty;
    RequiredChecker checker(empty);
    GameSettings copy = settings;
    Visit(checker, copy);
    return empty;
}

} // namespace TQGameSettings
