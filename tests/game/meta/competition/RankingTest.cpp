// Rankings: the order (points, the local player, names from Z to A), one re-sort and one event per
// frame, the live table with its extra row, the rows' colours and sizes, and the rivals' name draws.
#include "game/meta/competition/rankings/RandomAINameManager.h"
#include "game/meta/competition/rankings/RankedPlayer.h"
#include "game/meta/competition/rankings/RankingCell.h"
#include "game/meta/competition/rankings/RankingManager.h"
#include "game/meta/competition/rankings/RankingWidget.h"
#include "game/meta/competition/rankings/RealTimeRankingWidget.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

using namespace TQGameplay;

namespace {

class RankingTest : public ::testing::Test {
protected:
    RankedPlayer* Player(const std::string& name, int points, bool isPlayer = false) {
        auto* p = engine::GameObject::Create(name)->AddComponent<RankedPlayer>();
        p->Init(name, isPlayer);
        p->SetPoints(points);
        return p;
    }
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        // Reads the list as it stands and asks for no sort, so a test can still see the old order
        // after points have changed.
        for (RankedPlayer* p : RankingManager::Instance()->SortedPlayers()) {
            names.push_back(p->GetName());
        }
        return names;
    }
    void Frame() { world.Frame(1.0 / 60.0); }
    engine::World world;
};

// A row with its parts, as a template would author it.
struct Row {
    // Members are initialised in the order they are declared, so go has to stay first: the
    // children below take its transform as their parent.
    engine::GameObject* go = engine::GameObject::Create("Row");
    engine::ui::Image* background =
        engine::GameObject::Create("Bg", go->GetTransform())->AddComponent<engine::ui::Image>();
    engine::ui::Image* badge =
        engine::GameObject::Create("Badge", go->GetTransform())->AddComponent<engine::ui::Image>();
    engine::ui::Text* name =
        engine::GameObject::Create("Name", go->GetTransform())->AddComponent<engine::ui::Text>();
    engine::ui::Text* points =
        engine::GameObject::Create("Points", go->GetTransform())->AddComponent<engine::ui::Text>();
    engine::ui::Text* place =
        engine::GameObject::Create("Place", go->GetTransform())->AddComponent<engine::ui::Text>();
    RankingCell* cell = go->AddComponent<RankingCell>();

    explicit Row(int sizeChange = 0) {
        name->SetFontSize(40);
        // Takes the place of a template loader: the cell refers to its parts by id, and this hands
        // back the matching component at once. The place text is the fallback, which is how
        // "place" itself is resolved.
        struct Refs : engine::IRefResolver {
            Row* row;
            void Defer(engine::HandleBase* target, const std::string& ref, ResolveFn, const char*) override {
                engine::Object* o = row->place;
                if (ref == "bg") {
                    o = row->background;
                } else if (ref == "badge") {
                    o = row->badge;
                } else if (ref == "name") {
                    o = row->name;
                } else if (ref == "points") {
                    o = row->points;
                }
                target->Assign(o);
            }
        } refs;
        refs.row = this;
        const nlohmann::json fields{{"m_background", "bg"},
                                    {"m_icon", "badge"},
                                    {"m_nameText", "name"},
                                    {"m_pointsText", "points"},
                                    {"m_positionText", "place"},
                                    {"m_colorLocalPlayerDifferent", true},
                                    {"m_fontSizeChangePerPosition", sizeChange}};
        engine::FieldSet f(fields, &refs, "row");
        cell->Fields(f);
    }
};

} // namespace

TEST_F(RankingTest, EqualPointsPutThePlayerFirstThenNamesFromZToA) {
    // Three competitors share 10 points. Mo is the local player and goes ahead of Zoe although
    // names run from Z to A; that rule then orders the other two.
    Player("Alice", 10);
    Player("Zoe", 10);
    Player("Mo", 10, true);
    Player("Top", 30);
    Player("Low", 5);
    Frame();
    EXPECT_EQ(Order(), (std::vector<std::string>{"Top", "Mo", "Zoe", "Alice", "Low"}));
}

TEST_F(RankingTest, ChangesInOneFrameSortOnceAndLeavingRaisesNothing) {
    RankedPlayer* a = Player("A", 0);
    RankedPlayer* b = Player("B", 0);
    RankedPlayer* c = Player("C", 0);
    Frame();
    const auto before = RankingManager::RankingChangedCount();
    a->AddPoints(3);
    b->AddPoints(2);
    c->SetPoints(1);
    // All three had 0 points at the last sort, which ranked them by name alone, and the manager
    // still holds that order.
    EXPECT_EQ(Order(), (std::vector<std::string>{"C", "B", "A"})) << "not sorted before the frame ends";
    Frame();
    EXPECT_EQ(RankingManager::RankingChangedCount() - before, 1u);
    EXPECT_EQ(Order(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(c->GetPosition(), 2);

    // B was second, so its departure moves C from position 2 to 1. Code that listens to the event
    // alone does not hear of such a move.
    engine::Destroy(b->GetGameObject());
    Frame();
    EXPECT_EQ(RankingManager::RankingChangedCount() - before, 1u) << "leaving raises no event";
    EXPECT_EQ(Order(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(c->GetPosition(), 1);
    c->Init("C", false);
    Frame();
    EXPECT_EQ(RankingManager::RankingChangedCount() - before, 1u) << "Init marks no change";
}

TEST_F(RankingTest, TheLiveTableShowsTheTopRowsAndThePlayerBelowThemInTheExtraRow) {
    Row rows[3];
    Row extra;
    auto* table = engine::GameObject::Create("Table")->AddComponent<RealTimeRankingWidget>();
    struct Refs : engine::IRefResolver {
        std::vector<RankingCell*> cells;
        void Defer(engine::HandleBase* target, const std::string& ref, ResolveFn, const char*) override {
            // The references are plain indices into cells: "0" to "2" are the rows from the top,
            // and "3" is the extra row.
            target->Assign(cells[std::stoul(ref)]);
        }
    } refs;
    refs.cells = {rows[0].cell, rows[1].cell, rows[2].cell, extra.cell};
    const nlohmann::json fields{{"m_elements", nlohmann::json::array({"0", "1", "2"})},
                                {"m_extraElement", "3"}};
    engine::FieldSet f(fields, &refs, "table");
    table->Fields(f);

    RankedPlayer* you = Player("You", 1, true);
    Frame();
    EXPECT_TRUE(rows[0].go->IsActiveSelf());
    EXPECT_FALSE(rows[1].go->IsActiveSelf()) << "fewer competitors than rows";
    EXPECT_FALSE(extra.go->IsActiveSelf()) << "the player is in view";

    // The ranking becomes R1, R2, R3, You, R4. The player is fourth, just below the three rows, so
    // the extra row appears; R4 in fifth place is not shown.
    Player("R1", 50);
    Player("R2", 40);
    Player("R3", 30);
    Player("R4", 0);
    you->SetPoints(20);
    Frame();
    EXPECT_EQ(rows[0].name->GetText(), "R1");
    EXPECT_EQ(rows[2].place->GetText(), "3");
    ASSERT_TRUE(extra.go->IsActiveSelf());
    EXPECT_EQ(extra.name->GetText(), "You");
    EXPECT_EQ(extra.place->GetText(), "4");
    EXPECT_EQ(extra.points->GetText(), "20pts");
}

TEST_F(RankingTest, RowsTintTheirBadgeByPlaceAndShrinkTheirNames) {
    RankedPlayer* rival = Player("Rival", 1);
    RankedPlayer* you = Player("You", 1, true);
    const engine::Color yellow{1, 0.92156863f, 0.015686275f, 1};
    const engine::Color black{0, 0, 0, 1};
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
    Row row(2);
    // Places count from zero. The first three have badge colours of their own and later ones share
    // black; 9 shows that a place far beyond those colours is accepted.
    for (const auto& [place, badge] : std::vector<std::pair<int, engine::Color>>{
             {0, yellow}, {1, grey}, {2, {1, 0, 1, 1}}, {3, black}, {9, black}}) {
        SCOPED_TRACE(place);
        // One cell is filled over and over, so the size has to come from the original 40 each
        // time: place 9 gives 40 - 18 = 22. Subtracting from the current size would add up the
        // earlier steps.
        row.cell->Init(*rival, place);
        EXPECT_EQ(row.badge->GetColor(), badge);
        EXPECT_EQ(row.name->GetFontSize(), 40.0f - 2.0f * place);
    }
    row.cell->Init(*rival, 3);
    EXPECT_EQ(row.name->GetFontSize(), 34.0f) << "the fourth row's name fits within 34";
    EXPECT_EQ(row.background->GetColor(), black);
    row.cell->Init(*you, 0);
    EXPECT_EQ(row.background->GetColor(), grey) << "the local player's row";
    EXPECT_EQ(row.name->GetColor(), grey);
}

TEST_F(RankingTest, TheOneOffTableBuildsARowPerCompetitorInTheOrderOfTheMoment) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.Path() + "/resources/Rows");
    // Both text fields point at the same label, so it keeps whichever the cell writes last. That
    // is why the check below reads a place and not a name.
    std::ofstream(dir.Path() + "/resources/Rows/Row.json") << R"({"root": {"name": "Row", "components": [
        {"type": "RankingCell", "m_nameText": "name", "m_positionText": "name"}],
        "children": [{"name": "Name", "id": "name", "components": [{"type": "Text"}]}]}})";
    engine::Resources::SetRoot(dir.Path());
    Player("Second", 5);
    Player("First", 9);
    // Sorts the two before the table exists, because the table keeps the order it finds when its
    // rows are built.
    Frame();
    auto* table = engine::GameObject::Create("Table")->AddComponent<RankingWidget>();
    const nlohmann::json fields{{"m_cellModel", "Rows/Row"}};
    engine::FieldSet f(fields, nullptr, "table");
    table->Fields(f);
    Frame();
    ASSERT_EQ(table->Rows().size(), 2u);
    EXPECT_EQ(table->Rows()[0]->GetTransform()->GetParent(), table->GetTransform());
    EXPECT_EQ(table->Rows()[1]
                  ->GetTransform()
                  ->Find("Name")
                  ->GetGameObject()
                  ->GetComponent<engine::ui::Text>()
                  ->GetText(),
              "2")
        << "the position written last";
    Player("Later", 99);
    Frame();
    EXPECT_EQ(table->Rows().size(), 2u) << "not refreshed afterwards";
    // The resource root leads into dir, which is deleted when the test ends, so what was loaded
    // from there is dropped first.
    engine::Resources::Clear();
}

// The name lists and the draw index are static and shared by the whole program. Resetting them
// before and after keeps a test from depending on what was drawn or added earlier.
class RandomNamesTest : public ::testing::Test {
protected:
    void SetUp() override { RandomAINameManager::ResetForTests(); }
    void TearDown() override { RandomAINameManager::ResetForTests(); }
};

TEST_F(RandomNamesTest, TheBuiltInListsHaveTheKitsShape) {
    const auto& general = RandomAINameManager::GeneralNames();
    const auto& restricted = RandomAINameManager::RestrictedNames();
    ASSERT_EQ(general.size(), 455u);
    ASSERT_EQ(restricted.size(), 271u);
    EXPECT_EQ(std::set<std::string>(general.begin(), general.end()).size(), 386u);
    // The restricted list is the Latin-script part of the general list's first 255 entries, then handles.
    std::vector<std::string> latin;
    for (size_t i = 0; i < 255; ++i) {
        const std::string& n = general[i];
        // In UTF-8 each byte of a character outside ASCII is 0x80 or above. The parameter is
        // unsigned because a signed char would make those bytes negative, and they would pass as
        // below 0x80.
        if (std::all_of(n.begin(), n.end(), [](unsigned char c) { return c < 0x80; })) {
            latin.push_back(n);
        }
    }
    ASSERT_EQ(latin.size(), 173u);
    // 173 - 3 leaves the 170 names at the head of the restricted list; its other 271 - 170 = 101
    // entries are the handles.
    latin.erase(latin.begin() + 62, latin.begin() + 65); // the first three nicknames
    EXPECT_EQ(std::vector<std::string>(restricted.begin(), restricted.begin() + 170), latin);
    for (const char* name : {"Boomer", "Viper", "Blueberry", "Snowflake"}) {
        EXPECT_NE(std::find(general.begin(), general.end(), name), general.end()) << name;
    }
    for (const char* handle : {"WinterDragon", "Potato", "ShibaInu"}) {
        EXPECT_NE(std::find(restricted.begin() + 170, restricted.end(), handle), restricted.end()) << handle;
    }
}

TEST_F(RandomNamesTest, DrawsShareOneIndexAndWrapAtTheEndOfTheirOwnList) {
    const std::string first = RandomAINameManager::GetRandomName();
    // The two general draws use indices 0 and 1, so the restricted draw after them takes index 2
    // of its own list.
    RandomAINameManager::GetRandomName();
    EXPECT_EQ(RandomAINameManager::GetRandomNameRestricted(), RandomAINameManager::RestrictedNames()[2]);
    RandomAINameManager::ResetForTests();
    std::string name;
    // Draws 1 to 455 use indices 0 to 454. Draw 456 wraps to 0 and leaves the index at 1.
    for (int i = 0; i < 456; ++i) {
        name = RandomAINameManager::GetRandomName();
    }
    EXPECT_EQ(name, first) << "the 456th draw starts over";
    // Past the restricted list's end the shared index wraps by that list's length.
    for (int i = 0; i < 300; ++i) {
        RandomAINameManager::GetRandomName();
    }
    // The index is now 1 + 300 = 301, still inside the general list of 455 but past the 271
    // restricted names, so it wraps to 301 - 271 = 30.
    EXPECT_EQ(RandomAINameManager::GetRandomNameRestricted(),
              RandomAINameManager::RestrictedNames()[301 % 271]);
    // An empty list has no length to wrap by, since a remainder by zero is undefined, so this case
    // has to give an empty name by itself.
    RandomAINameManager::ClearRestricted();
    EXPECT_EQ(RandomAINameManager::GetRandomNameRestricted(), "");
    RandomAINameManager::AddName("Newcomer", true);
    EXPECT_EQ(RandomAINameManager::GetRandomNameRestricted(), "Newcomer");
}

TEST_F(RandomNamesTest, AShuffleWithASeedRepeats) {
    RandomAINameManager::ShuffleList(42);
    // A copy and not a reference, because the reset below rewrites the list that GeneralNames
    // refers to.
    const std::vector<std::string> once = RandomAINameManager::GeneralNames();
    // A shuffle rearranges the list as it finds it, so both shuffles have to start from the
    // built-in order to give the same result.
    RandomAINameManager::ResetForTests();
    RandomAINameManager::ShuffleList(42);
    EXPECT_EQ(RandomAINameManager::GeneralNames(), once);
    RandomAINameManager::ResetForTests();
    EXPECT_NE(RandomAINameManager::GeneralNames(), once) << "shuffled, not in the built-in order";
}
