/*
 * Checks the game's data records: the integers behind their enums, the lookups that choose a
 * material, icon or item, and their JSON form. Records are built in place, read from files through
 * Resources, or sent through ToJson, text and FromJson and compared with the original. Bad input
 * is expected to leave a default and a log line instead of stopping the read. The log is captured
 * by a sink set by hand in the folder test and by the LogCaptureTest fixture in the bad-input
 * tests. The sink and the resource root outlive a single test, so the folder test resets both.
 */
#include "game/core/data/BarrelColourSelection.h"
#include "game/core/data/BarrelMaterialsData.h"
#include "game/core/data/GameEnums.h"
#include "game/core/data/LevelPaletteData.h"
#include "game/core/data/LevelRequirementsData.h"
#include "game/core/data/LevelUpData.h"
#include "game/core/data/MaterialColourData.h"
#include "game/core/data/ResourceItemData.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/core/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using BC = GameEnums::BarrelColour;
using RT = GameEnums::ResourceType;

// Saves and authored data hold these as integers.
TEST(GameEnumsTest, PersistedValuesStayFixed) {
    using MB = GameEnums::MysteryBoxType;
    using LU = GameEnums::LevelUpPurchaseType;
    // Each pair is the enum's current value and the integer it must keep. Reordering an enum would
    // make stored data read as a different entry, for example a 1 that meant JERRY_CAN.
    const std::pair<int, int> pinned[] = {
        {static_cast<int>(RT::OIL_BARREL), 0},
        {static_cast<int>(RT::JERRY_CAN), 1},
        {static_cast<int>(RT::CANISTER), 2},
        {static_cast<int>(RT::COUNT), 3},
        {static_cast<int>(MB::HOVERBOARD), 0},
        {static_cast<int>(MB::SEGWAY), 1},
        {static_cast<int>(MB::PRODUCTION), 2},
        {static_cast<int>(MB::CARRY), 3},
        {static_cast<int>(MB::RESOURCES), 4},
        {static_cast<int>(LU::SPEED), 0},
        {static_cast<int>(LU::CARRY), 1},
        {static_cast<int>(LU::PRODUCTION), 2},
        {static_cast<int>(BC::DEFAULT), 0},
        {static_cast<int>(BC::YELLOW), 6},
        {static_cast<int>(GameEnums::ExtensionType::NONE), 3},
        {static_cast<int>(GameEnums::ThemeType::NUM_THEMES), 3},
    };
    // EXPECT lets the loop go on after a mismatch, so one run lists each moved value by its index
    // in the table.
    for (std::size_t i = 0; i < std::size(pinned); ++i) {
        EXPECT_EQ(pinned[i].first, pinned[i].second) << "entry " << i;
    }
    // Fixes the width as well as the values, at compile time.
    static_assert(sizeof(GameEnums::ResourceType) == 4);
}

// RED appears twice with different assets so a test can tell which entry was taken, and YELLOW is
// left out to serve as the colour without a match.
BarrelMaterialsData Materials() {
    return {{{BC::RED, "red_mat", "red_icon"},
             {BC::GREEN, "green_mat", "green_icon"},
             {BC::RED, "red_mat_2", "red_icon_2"}}};
}

// The single white is filler; the selection tests vary only the barrel colour.
MaterialColourData Environment(BC colour) {
    return {{engine::Color::White()}, colour};
}

TEST(BarrelColourSelectionTest, FirstMatchingEntryWinsAndMissingAssetsSelectNothing) {
    const BarrelMaterialsData materials = Materials();
    const MaterialColourData red = Environment(BC::RED);
    const MaterialColourData yellow = Environment(BC::YELLOW);
    // ASSERT rather than EXPECT, because the next line dereferences the result.
    ASSERT_NE(SelectBarrelMaterial(&materials, &red), nullptr);
    EXPECT_EQ(SelectBarrelMaterial(&materials, &red)->Material, "red_mat");
    EXPECT_EQ(SelectBarrelMaterial(&materials, &yellow), nullptr);
    EXPECT_EQ(SelectBarrelMaterial(nullptr, &red), nullptr);
    EXPECT_EQ(SelectBarrelMaterial(&materials, nullptr), nullptr);
}

TEST(BarrelColourSelectionTest, OnlyBarrelsTakeTheColouredIcon) {
    const BarrelMaterialsData materials = Materials();
    const MaterialColourData green = Environment(BC::GREEN);
    const MaterialColourData yellow = Environment(BC::YELLOW);
    const ResourceItemData barrel{RT::OIL_BARREL, "barrel_icon", ""};
    const ResourceItemData can{RT::JERRY_CAN, "can_icon", ""};
    // Green has an entry, so the barrel takes its icon. Yellow has none and the next call has no
    // materials at all, so both fall back to the item's own sprite. The can keeps its sprite even
    // though green would match.
    EXPECT_EQ(SelectResourceIcon(barrel, &materials, &green), "green_icon");
    EXPECT_EQ(SelectResourceIcon(barrel, &materials, &yellow), "barrel_icon");
    EXPECT_EQ(SelectResourceIcon(barrel, nullptr, &green), "barrel_icon");
    EXPECT_EQ(SelectResourceIcon(can, &materials, &green), "can_icon");
}

TEST(ResourceItemDataTest, LookupByTypeTakesTheFirstAndAnswersNullForMissingTypes) {
    ResourceItemData can{RT::JERRY_CAN, "can", "a"};
    ResourceItemData barrel{RT::OIL_BARREL, "barrel", "b"};
    ResourceItemData can2{RT::JERRY_CAN, "can2", "c"};
    // The leading null must be skipped, and the second JERRY_CAN shows that the earlier one wins.
    const std::vector<ResourceItemData*> datas = {nullptr, &can, &barrel, &can2};
    ASSERT_NE(FindResourceItemData(datas, RT::JERRY_CAN), nullptr);
    EXPECT_EQ(FindResourceItemData(datas, RT::JERRY_CAN)->sprite, "can");
    EXPECT_EQ(FindResourceItemData(datas, RT::CANISTER), nullptr);
    EXPECT_EQ(FindResourceItemData({}, RT::OIL_BARREL), nullptr);
}

// The game manager fills its table with LoadAll over the folder; a bad entry keeps its defaults.
TEST(ResourceItemDataTest, LoadsAsDataAssetsFromTheResourceFolder) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.Path() + "/resources/ResourceItem");
    auto write = [&](const std::string& name, const json& j) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before LoadAll reads it.
        std::ofstream(dir.Path() + "/resources/ResourceItem/" + name + ".json") << j.dump();
    };
    // The A, B and C prefixes match the indexes checked below, which count on the files arriving
    // in name order.
    write("A_Can", {{"type", "ResourceItemData"},
                    {"resourceType", 1},
                    {"sprite", "can_icon"},
                    {"item", "Prefabs/Items/Can"}});
    // The number in place of a sprite name spoils only that field; item is still read. The absent
    // resourceType adds no log line, as the total of two below shows.
    write("B_Bad", {{"type", "ResourceItemData"}, {"sprite", 5}, {"item", "Prefabs/Items/Barrel"}});
    // 3 is COUNT: a value of the enum, but not a type a record may have, so the type falls back to
    // OIL_BARREL.
    write("C_Count", {{"type", "ResourceItemData"}, {"resourceType", 3}, {"item", "x"}});
    std::vector<std::string> lines;
    engine::SetLogSink([&](const std::string& line) { lines.push_back(line); });
    engine::Resources::SetRoot(dir.Path());
    const std::vector<ResourceItemData*> all = engine::Resources::LoadAll<ResourceItemData>("ResourceItem");
    // Removed before the first ASSERT, which can leave the test early, because the sink refers to
    // the local lines.
    engine::SetLogSink({});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->type, RT::JERRY_CAN);
    EXPECT_EQ(all[0]->sprite, "can_icon");
    EXPECT_EQ(all[0]->item, "Prefabs/Items/Can");
    EXPECT_EQ(all[1]->sprite, "") << "a sprite of the wrong kind keeps its default";
    EXPECT_EQ(all[1]->item, "Prefabs/Items/Barrel");
    EXPECT_EQ(all[2]->type, RT::OIL_BARREL) << "COUNT is no record type";
    EXPECT_EQ(lines.size(), 2u) << "one line for the bad sprite, one for the bad type";
    // The pointers in all are dead after this, so it has to follow the last check that reads them.
    engine::Resources::SetRoot(WC_ASSETS_DIR); // frees the assets read above
}
TEST(LevelRequirementsDataTest, ShortOrNegativeEntriesReadAsZero) {
    // The array is indexed by the enum's value: OIL_BARREL reads entry 0, while JERRY_CAN and
    // CANISTER lie past the end and read as 0.
    const LevelRequirementsData shortArray{{4}};
    EXPECT_EQ(shortArray.GetRequired(RT::OIL_BARREL), 4);
    EXPECT_EQ(shortArray.GetRequired(RT::JERRY_CAN), 0);
    EXPECT_EQ(shortArray.GetRequired(RT::CANISTER), 0);
    const LevelRequirementsData full{{1, -2, 3, 9}};
    EXPECT_EQ(full.GetRequired(RT::JERRY_CAN), 0);
    EXPECT_EQ(full.GetRequired(RT::CANISTER), 3);
    // Entry 3 exists and holds 9, yet COUNT still gives 0: being inside the array is not enough.
    EXPECT_EQ(full.GetRequired(RT::COUNT), 0);
}

TEST(MaterialColourDataTest, ColourIndexOutsideTheSetIsRefused) {
    const MaterialColourData data{{engine::Color(1, 0, 0), engine::Color(0, 1, 0)}, BC::DEFAULT};
    engine::Color out = engine::Color::Black();
    EXPECT_TRUE(data.TryGetColour(1, out));
    EXPECT_EQ(out, engine::Color(0, 1, 0));
    // Set back to black so the last check can show that a refused index leaves the output
    // untouched. With two colours, 2 is the first index past the end.
    out = engine::Color::Black();
    EXPECT_FALSE(data.TryGetColour(2, out));
    EXPECT_FALSE(data.TryGetColour(-1, out));
    EXPECT_EQ(out, engine::Color::Black());
}

TEST(DataRecordJsonTest, EveryRecordSurvivesARoundTrip) {
    const BarrelMaterialsData materials = Materials();
    // Fractions such as 0.25 and 0.75 are exact in binary, so the comparison after the round trip
    // needs no tolerance.
    const MaterialColourData colours{{engine::Color(0.25f, 0.5f, 0.75f, 0.5f), engine::Color::Black()},
                                     BC::PINK};
    const LevelPaletteData palette{engine::Color(1, 0, 0), engine::Color(0, 1, 0), engine::Color(0, 0, 1),
                                   engine::Color(0.5f, 0.5f, 0.5f, 0.25f)};
    const LevelRequirementsData requirements{{10, 0, 5}};
    const LevelUpData levelUp{GameEnums::LevelUpPurchaseType::PRODUCTION, "Faster machines",
                              "Prefabs/UI/Gear"};

    // Dumping and parsing again takes the record through real JSON text, as a file would, not just
    // through the in-memory value.
    EXPECT_EQ(BarrelMaterialsData::FromJson(json::parse(materials.ToJson().dump())), materials);
    EXPECT_EQ(MaterialColourData::FromJson(json::parse(colours.ToJson().dump())), colours);
    EXPECT_EQ(LevelPaletteData::FromJson(json::parse(palette.ToJson().dump())), palette);
    EXPECT_EQ(LevelRequirementsData::FromJson(json::parse(requirements.ToJson().dump())), requirements);
    EXPECT_EQ(LevelUpData::FromJson(json::parse(levelUp.ToJson().dump())), levelUp);
}

using DataRecordBadInputTest = LogCaptureTest;

TEST_F(DataRecordBadInputTest, WrongFieldsKeepDefaultsWithOneLineEach) {
    // One bad element discards the whole list, including the valid first colour, and 7 is refused
    // as a barrel colour: two bad fields, two lines.
    const MaterialColourData colours = MaterialColourData::FromJson(
        json{{"Colours", json::array({json::array({1, 0, 0}), "red"})}, {"BarrelColour", 7}});
    EXPECT_TRUE(colours.Colours.empty());
    EXPECT_EQ(colours.BarrelColour, BC::DEFAULT);
    EXPECT_EQ(Lines().size(), 2u);

    // Cleared so that the count of three below covers only the next three records.
    Lines().clear();
    // 2.5 is a number but not an integer, and it costs the entire array rather than just its own
    // entry.
    const LevelRequirementsData requirements =
        LevelRequirementsData::FromJson(json{{"RequiredResourcesArray", json::array({1, 2.5, 3})}});
    EXPECT_TRUE(requirements.RequiredResourcesArray.empty());
    // Two components are too few for a colour, so the field stays at its default white.
    const LevelPaletteData palette = LevelPaletteData::FromJson(json{{"tyreMarkColor", json::array({1, 2})}});
    EXPECT_EQ(palette.tyreMarkColor, engine::Color::White());
    const BarrelMaterialsData materials = BarrelMaterialsData::FromJson(json{{"BarrelMaterialsList", 4}});
    EXPECT_TRUE(materials.BarrelMaterialsList.empty());
    EXPECT_EQ(Lines().size(), 3u);
    for (const std::string& line : Lines()) {
        EXPECT_NE(line.find("default kept"), std::string::npos) << line;
    }
}

TEST_F(DataRecordBadInputTest, NonObjectsGiveDefaultRecords) {
    EXPECT_EQ(LevelUpData::FromJson(json::array({1, 2})), LevelUpData{});
    // A discarded parse (malformed text) arrives as a discarded value.
    EXPECT_EQ(LevelPaletteData::FromJson(json::parse("{oops", nullptr, false)), LevelPaletteData{});
    // One line per record: the refusal is logged once for the whole value, not once per field.
    EXPECT_EQ(Lines().size(), 2u);
}

} // namespace
