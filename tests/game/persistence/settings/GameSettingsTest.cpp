/*
 * Checks how the game settings are put together: constructor defaults at the bottom, the built-in
 * record over them, and a JSON file whose good fields override single values. The file tests write
 * a settings file, Restart so that it is loaded, then compare the live settings with a newly made
 * built-in record. Trouble in the file must never stop the launch: a bad field keeps its earlier
 * value, an unreadable file leaves the whole built-in record, and either way one log line tells of
 * it.
 */
#include "game/persistence/PersistenceFixture.h"

#include "game/persistence/settings/BuiltInGameSettings.h"
#include "game/persistence/settings/GameSettingsJson.h"
#include "game/persistence/settings/GameSettingsManager.h"

using namespace TQGameSettings;

namespace {

TEST(GameSettingsDefaultsTest, ConstructorDefaults) {
    GameSettings s;
    EXPECT_EQ(s.abGroup, "default");
    EXPECT_TRUE(s.ratingsSettings.native);
    EXPECT_EQ(s.ratingsSettings.ratingReviewThreshold, 4);
    EXPECT_EQ(s.ratingsSettings.showAfterXGames, 2);
    EXPECT_EQ(s.gdpr.showGDPRReminderEveryX, 2);
    EXPECT_EQ(s.gdpr.interstitialGlobalCoolDownNoConsentMultiplier, 1.0f);
    // Size, both ends and one entry in the middle are checked, which catches a country lost, added
    // or moved across these points without repeating the whole list.
    ASSERT_EQ(s.gdpr.euCountries.size(), 29u);
    EXPECT_EQ(s.gdpr.euCountries.front(), "GB");
    EXPECT_EQ(s.gdpr.euCountries[19], "NL");
    EXPECT_EQ(s.gdpr.euCountries.back(), "AT");
    EXPECT_EQ(s.gameplaySettings.prizeBoxSettings.prizeOrderScalar, 1.0f);
    EXPECT_EQ(s.gameplaySettings.cosmeticSettings.unlockEveryLevel, 3);
    EXPECT_EQ(s.gameplaySettings.cosmeticSettings.timeBeforeMissOutShown, 1000);
    EXPECT_TRUE(s.gameplaySettings.progressRewardSettings.equipAfterRV);
    EXPECT_TRUE(s.adSettings.regularBannersEnabled);
    EXPECT_EQ(s.mutationHistorySettings.defaultTimeOut, 10);
    EXPECT_EQ(s.mutationHistorySettings.defaultPositiveMutationsCount, 10);
    EXPECT_EQ(s.loadGameSettings.timeoutOnSubsequentBoots, 1000);
    EXPECT_TRUE(s.localServices.rewardAdsAvailable);

    UpgradeSettings u;
    EXPECT_EQ(u.order, -1);
    EXPECT_EQ(u.cost.numberOfUpgradesUnaffordableBeforeFreeOffer, -1);
    EXPECT_EQ(u.cost.attemptsWhilstAvailableBeforeUpgradeHint, -1);
    EXPECT_TRUE(u.cost.forceUpgradeOnHint);
    EXPECT_EQ(u.cost.freeUpgradeAfterUpgradingChance, 100);
    EXPECT_EQ(u.value.maxValue, -1.0f);
}

TEST(GameSettingsDefaultsTest, BuiltInRecordIsCompleteAndItsFileFormRoundTrips) {
    // The constructor leaves required lists empty, so a bare GameSettings is not enough to run on;
    // MakeBuiltInGameSettings fills them.
    EXPECT_FALSE(GameSettingsJson::FindEmptyRequiredLists(GameSettings()).empty());
    GameSettings builtIn = MakeBuiltInGameSettings();
    EXPECT_TRUE(GameSettingsJson::FindEmptyRequiredLists(builtIn).empty());

    // Every name written is a name read, with the same value.
    std::string text = GameSettingsJson::ToJson(builtIn);
    // Starts from the constructor defaults, not from a copy of the built-in record: a field that
    // was written but not read back would keep its default and show up in the second ToJson.
    GameSettings fromFile;
    auto report = GameSettingsJson::Apply(text, fromFile);
    EXPECT_TRUE(report.parsed);
    // The message is evaluated only when the check fails, that is when problems has an entry, so
    // front() is not called on an empty list.
    EXPECT_TRUE(report.problems.empty()) << report.problems.front();
    EXPECT_EQ(GameSettingsJson::ToJson(fromFile), text);
}

class SettingsFileTest : public PersistenceFixture {
protected:
    // This is not the name the service layer looks for by itself, so the path returned must be
    // passed to Restart.
    std::string WriteSettings(const std::string& text) {
        std::string path = m_dir.File("custom-settings.json");
        testsupport::WriteText(path, text);
        return path;
    }
    const GameSettings& Current() { return Corvane::GetGameSettings(); }
};

TEST_F(SettingsFileTest, NamedFieldsOverrideAndTheRestStaysBuiltIn) {
    // Written under the default file name, so the Restart below finds it without being given a
    // path.
    testsupport::WriteText(m_dir.File(Trellis::SETTINGS_FILE), R"({
        "gushwellSettings": {"workerRVSettings": {"workerSpeedMultiplier": 2.5},
                             "levelObjectiveSettings": {"levelRequirements": [{"numRequiredOilBarrels": 3}]}},
        "abGroup": "b", "adPlacementProviderWaterfall": {"anything": [1]}})");
    // Starts before the Restart because the settings are loaded, and their problems logged, during
    // Init.
    testsupport::LogCapture log;
    Restart();
    // The adPlacementProviderWaterfall section is passed over in silence, unlike the unknown names
    // in the next test, which are counted as ignored.
    EXPECT_TRUE(log.GetLines().empty()) << log.GetLines().front();
    const auto& g = Current().gushwellSettings;
    EXPECT_EQ(g.workerRVSettings.workerSpeedMultiplier, 2.5f);
    EXPECT_EQ(g.workerRVSettings.workerSpeedCooldownTimeMS,
              MakeBuiltInGameSettings().gushwellSettings.workerRVSettings.workerSpeedCooldownTimeMS);
    // A list in the file replaces the built-in list rather than merging with it. Its entries start
    // from their own defaults, so the jerry cans left out read as 0.
    ASSERT_EQ(g.levelObjectiveSettings.levelRequirements.size(), 1u);
    EXPECT_EQ(g.levelObjectiveSettings.levelRequirements[0].numRequiredOilBarrels, 3);
    EXPECT_EQ(g.levelObjectiveSettings.levelRequirements[0].numRequiredJerryCans, 0);
    EXPECT_EQ(Current().abGroup, "b");
}

TEST_F(SettingsFileTest, BadFieldsKeepTheirValuesInOneLogLineWhileGoodOnesApply) {
    std::string path = WriteSettings(R"({
        "gushwellSettings": {
            "mysteryBoxSettings": {"timeMSBetweenMysteryBoxDrops": -5, "rewardOrder": [],
                                   "mysteryBoxRewardSettings": {"hulkCarryValue": 1e10, "segwayTimeMS": 1234}},
            "interstitialSettings": {"numWatchedIntsBeforeReduceCooldown": 2.5, "initialCooldownTimeMS": "90"},
            "resourceProducingSettings": {"oilProductionTimes": [1000, -1], "gasProductionTimes": [900]},
            "workerRVSettings": {"workerSpeedMultiplier": 0, "workerSpeedRVReshowTimeMS": 5},
            "upgradeLevelSettings": "fast",
            "typoSection": {}
        },
        "adSettings": {"interstitialLocationSettings": [{"location": "x", "probability": 1.5}]},
        "ratingsSettings": {"native": "yes"},
        "unknownTopLevel": 1})");
    testsupport::LogCapture log;
    Restart(true, path);
    ASSERT_EQ(log.GetLines().size(), 1u);
    // Each refused field counts once, and so does a list or section refused as a whole: three
    // under mysteryBoxSettings, two under interstitialSettings, then oilProductionTimes,
    // workerSpeedMultiplier, upgradeLevelSettings, typoSection, probability, native and
    // unknownTopLevel make 12.
    EXPECT_NE(log.GetLines()[0].find("ignored 12 entries"), std::string::npos) << log.GetLines()[0];

    GameSettings builtIn = MakeBuiltInGameSettings();
    const auto& g = Current().gushwellSettings;
    const auto& b = builtIn.gushwellSettings;
    EXPECT_EQ(g.mysteryBoxSettings.timeMSBetweenMysteryBoxDrops,
              b.mysteryBoxSettings.timeMSBetweenMysteryBoxDrops);
    // An empty list is refused for rewardOrder; taking it would leave a required list empty, which
    // the last check of this test rules out.
    EXPECT_EQ(g.mysteryBoxSettings.rewardOrder, b.mysteryBoxSettings.rewardOrder);
    EXPECT_EQ(g.mysteryBoxSettings.mysteryBoxRewardSettings.hulkCarryValue,
              b.mysteryBoxSettings.mysteryBoxRewardSettings.hulkCarryValue);
    EXPECT_EQ(g.interstitialSettings.numWatchedIntsBeforeReduceCooldown,
              b.interstitialSettings.numWatchedIntsBeforeReduceCooldown);
    EXPECT_EQ(g.interstitialSettings.initialCooldownTimeMS, b.interstitialSettings.initialCooldownTimeMS);
    // One bad element, -1, refuses the whole list, so the valid 1000 before it is not taken
    // either.
    EXPECT_EQ(g.resourceProducingSettings.oilProductionTimes, b.resourceProducingSettings.oilProductionTimes);
    EXPECT_EQ(g.workerRVSettings.workerSpeedMultiplier, b.workerRVSettings.workerSpeedMultiplier);
    EXPECT_EQ(g.upgradeLevelSettings.levelProgressInitial, b.upgradeLevelSettings.levelProgressInitial);
    EXPECT_TRUE(Current().ratingsSettings.native);
    // In a list of objects a bad field does not cost the entry: location "x" is kept, while
    // probability 1.5 is refused and stays at the entry's default of 0.
    ASSERT_EQ(Current().adSettings.interstitialLocationSettings.size(), 1u);
    EXPECT_EQ(Current().adSettings.interstitialLocationSettings[0].location, "x");
    EXPECT_EQ(Current().adSettings.interstitialLocationSettings[0].probability, 0.0f);

    // These good values sit right beside refused ones in the same sections, so a bad field must
    // not end the reading of its section.
    EXPECT_EQ(g.mysteryBoxSettings.mysteryBoxRewardSettings.segwayTimeMS, 1234);
    EXPECT_EQ(g.resourceProducingSettings.gasProductionTimes, std::vector<std::int64_t>{900});
    EXPECT_EQ(g.workerRVSettings.workerSpeedRVReshowTimeMS, 5);
    EXPECT_TRUE(GameSettingsJson::FindEmptyRequiredLists(Current()).empty());
}

TEST_F(SettingsFileTest, MalformedOrMissingFileKeepsTheBuiltInRecord) {
    const std::string expected = GameSettingsJson::ToJson(MakeBuiltInGameSettings());
    // 100000 nested arrays: a reader that called itself for each level could run out of stack
    // here.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // This is well-formed JSON with a known field, so only its size, just over 5 MiB, can be the
    // reason to refuse it.
    const std::string huge = "{\"abGroup\": \"" + std::string(5u << 20, 'b') + "\"}";
    for (const std::string& text :
         {std::string("{\"abGroup\": \"b\","), std::string("[1, 2]"), std::string(), deep, huge}) {
        std::string path = WriteSettings(text);
        // A new capture for each text, so the count of one line holds per launch and not for the
        // loop as a whole.
        testsupport::LogCapture log;
        Restart(true, path);
        EXPECT_EQ(log.GetLines().size(), 1u) << text.substr(0, 40);
        EXPECT_EQ(GameSettingsJson::ToJson(Current()), expected) << text.substr(0, 40);
    }
    testsupport::LogCapture log;
    Restart(true, m_dir.File("no-such-file.json"));
    EXPECT_EQ(log.GetLines().size(), 1u) << "a file asked for by name must exist";
    EXPECT_EQ(GameSettingsJson::ToJson(Current()), expected);
}

TEST_F(SettingsFileTest, AdAvailabilityComesFromTheSettings) {
    EXPECT_TRUE(Corvane::CanShowRewardAd("worker_boost"));
    EXPECT_TRUE(Corvane::CanShowInterstitialAd("during_level"));
    std::string path = WriteSettings(R"({"localServices": {"rewardAdsAvailable": false}})");
    Restart(true, path);
    EXPECT_FALSE(Corvane::CanShowRewardAd("worker_boost"));
    // The file turns off reward ads alone; the interstitial answer keeps its built-in value.
    EXPECT_TRUE(Corvane::CanShowInterstitialAd("during_level"));
}

} // namespace
