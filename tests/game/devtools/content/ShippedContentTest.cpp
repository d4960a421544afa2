// The content check over a copy of the shipped assets with one fault put in: the copy as shipped is
// clean, and each altered copy gives exactly one line that names the stage, the object and the field.
#include "game/devtools/content/ContentChecker.h"

#include "engine/core/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The first object of that name anywhere in the scene.
json* FindObject(json& node, const std::string& name) {
    // Searches depth first and tests a node before its children, so a parent wins over a
    // descendant of the same name. The result points into the caller's tree: it lasts only as long
    // as that tree does, and adding elements to an array that holds it can make it dangle.
    if (node.is_object()) {
        // The default "" lets nodes without a name, such as the scene's top level, pass through
        // the comparison without throwing.
        if (node.value("name", "") == name) {
            return &node;
        }
        if (auto it = node.find("children"); it != node.end()) {
            if (json* found = FindObject(*it, name)) {
                return found;
            }
        }
        // Only the scene's top level holds "objects"; the objects below it nest through
        // "children". Both are arrays and come back into this function through the array branch.
        if (auto it = node.find("objects"); it != node.end()) {
            return FindObject(*it, name);
        }
    } else if (node.is_array()) {
        for (json& child : node) {
            if (json* found = FindObject(child, name)) {
                return found;
            }
        }
    }
    return nullptr;
}

// Gives each test its own copy of the assets to damage, with helpers that change one thing in it.
// The helpers take scene and object names without a path or extension and write the whole file
// back.
class ShippedContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("wc_shipped_" + std::to_string(::getpid()));
        // Has to come before the copy: fs::copy without an overwrite option fails on a file that
        // already exists, and leftovers from an altered copy would show up as faults.
        fs::remove_all(m_dir);
        // Without the recursive option only the files directly in the assets folder would be
        // copied, leaving out the scenes and resources.
        fs::copy(WC_ASSETS_DIR, m_dir, fs::copy_options::recursive);
    }
    void TearDown() override {
        fs::remove_all(m_dir);
        engine::Resources::Clear();
    }
    std::vector<std::string> Check() {
        devtools::ContentChecker checker(m_dir.string());
        std::vector<std::string> lines = checker.Run().Lines();
        // Cleared after every run, not just in TearDown, because some tests check several altered
        // copies in turn and what one run loaded must not answer for the next. The lines are
        // copied out first.
        engine::Resources::Clear();
        return lines;
    }
    // Rewrites one component override of an object in a stage scene of the copy.
    void Override(const std::string& scene, const std::string& object, const std::string& component,
                  const std::string& field, const json& value) {
        const fs::path file = m_dir / "scenes" / (scene + ".json");
        // The stream is a temporary that is closed once parsing ends, before the same file is
        // opened again for writing.
        json j = json::parse(std::ifstream(file));
        json* o = FindObject(j, object);
        // A failed ASSERT returns from this helper only. The file is then left as it was, and the
        // calling test carries on with the failure recorded.
        ASSERT_NE(o, nullptr) << object;
        (*o)["overrides"][component][field] = value;
        std::ofstream(file) << j.dump(2);
    }
    json ReadScene(const std::string& scene) {
        return json::parse(std::ifstream(m_dir / "scenes" / (scene + ".json")));
    }
    void WriteScene(const std::string& scene, const json& j) {
        std::ofstream(m_dir / "scenes" / (scene + ".json")) << j.dump(2);
    }
    // Adds an object as the last child of the named object of a stage scene.
    void AddChild(const std::string& scene, const std::string& parent, const json& object) {
        // If the parent has no "children" yet, indexing creates a null that push_back turns into
        // an array, so a childless parent works too.
        json j = ReadScene(scene);
        json* p = FindObject(j, parent);
        ASSERT_NE(p, nullptr) << parent;
        (*p)["children"].push_back(object);
        WriteScene(scene, j);
    }
    // Replaces the object's own "position" entry, where Override writes under "overrides" for a
    // component that comes from the template.
    void MoveObject(const std::string& scene, const std::string& object, const json& position) {
        json j = ReadScene(scene);
        json* o = FindObject(j, object);
        ASSERT_NE(o, nullptr) << object;
        (*o)["position"] = position;
        WriteScene(scene, j);
    }
    // The path is relative to the resources folder and has no extension. An existing file is
    // replaced, but folders are not created, so the parent folder must be part of the shipped
    // assets.
    void WriteResource(const std::string& path, const json& j) {
        std::ofstream(m_dir / "resources" / (path + ".json")) << j.dump(2);
    }
    // Reads a string from a component override, so tests follow the shipped ids and do not repeat
    // them. An absent object, or an override without that field, gives "", which callers assert
    // against. Indexing may add entries, but only to the local copy of the scene, never to the
    // file.
    std::string IdOf(const std::string& scene, const std::string& object, const std::string& component,
                     const std::string& field) {
        json j = json::parse(std::ifstream(m_dir / "scenes" / (scene + ".json")));
        json* o = FindObject(j, object);
        return o ? (*o)["overrides"][component].value(field, "") : "";
    }
    fs::path m_dir;
};

} // namespace

// The baseline for the rest: the tests that demand exactly one line can tie it to their own change
// only while the untouched copy gives none.
TEST_F(ShippedContentTest, TheShippedAssetsAreClean) {
    EXPECT_EQ(Check(), std::vector<std::string>{});
}

TEST_F(ShippedContentTest, AnIdEndingInADigitIsRejectedNamingTheObjectAndField) {
    // Records are stored under key plus level number, so a final digit makes keys run together:
    // "s2_oil_pipe1" at level 0 and "s2_oil_pipe" at level 10 would both be "s2_oil_pipe10".
    Override("Desert_Stage2", "OilPipe1", "OilPipeExtension", "m_extensionID", "s2_oil_pipe1");
    const std::vector<std::string> lines = Check();
    // An ASSERT and not an EXPECT, as lines[0] below must not be read from an empty list. On
    // failure all the lines are printed.
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_NE(
        lines[0].find("scenes/Desert_Stage2.json: Desert_Stage2_Site/Gameplay/OilPipe1: "
                      "OilPipeExtension field m_extensionID: data key \"s2_oil_pipe1\" ends in a digit"),
        std::string::npos)
        << lines[0];
}

TEST_F(ShippedContentTest, AMissingConfigParamsAssetIsReported) {
    // The file itself is missing here, so the line names the path where it was expected and no
    // object.
    fs::remove(m_dir / "resources" / "ConfigParams.json");
    const std::vector<std::string> lines = Check();
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("resources/ConfigParams.json: missing: the game's ConfigParams asset"),
              std::string::npos)
        << lines[0];
}

TEST_F(ShippedContentTest, TwoObjectsOfAStageSharingADataKeyAreRejected) {
    // Taken from the copy before it is altered, so the Override below makes a real duplicate
    // whatever the shipped id is.
    const std::string stationID = IdOf("Jungle_Stage3", "OilStation", "CentralOilStation", "m_machineID");
    ASSERT_FALSE(stationID.empty());
    // The still's purchases would be restored from the station's records. The still stands before the
    // station in the file, so the station is the one named as repeating a key.
    Override("Jungle_Stage3", "Still", "DistillationPlant", "m_machineID", stationID);
    const std::vector<std::string> lines = Check();
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_NE(
        lines[0].find("scenes/Jungle_Stage3.json: Jungle_Stage3_Site/Gameplay/OilStation: CentralOilStation "
                      "field m_machineID: data key \"" +
                      stationID +
                      "\" is also the key of Jungle_Stage3_Site/Gameplay/Still "
                      "(DistillationPlant field m_machineID)"),
        std::string::npos)
        << lines[0];
}

// A broken copy and what the check must say of it: every line names the file, and together they name
// each expected fault.
class StageProofTest;
// One row of the table below. The break is a std::function so that a lambda can capture values
// such as the first station's id.
struct StageFault {
    const char* name;
    std::function<void(StageProofTest&)> breakCopy;
    std::vector<std::string> expected; // each must be part of some line
    const char* everyLine;             // part of every line
};

// The using lines make the fixture's protected helpers public, because the lambdas in the table
// call them from outside through a StageProofTest reference.
class StageProofTest : public ShippedContentTest {
public:
    using ShippedContentTest::AddChild;
    using ShippedContentTest::IdOf;
    using ShippedContentTest::MoveObject;
    using ShippedContentTest::Override;
    using ShippedContentTest::WriteResource;

    // Breaks the copy, checks it and compares in both directions: no line may lack the common
    // part, and each expected part must appear in some line. The number of lines is left open, as
    // one break can make many spots unreachable.
    void Expect(const StageFault& fault) {
        SCOPED_TRACE(fault.name);
        fault.breakCopy(*this);
        const std::vector<std::string> lines = Check();
        // Without this an empty report would pass the loop over the lines, which would have
        // nothing to test.
        ASSERT_FALSE(lines.empty());
        for (const std::string& line : lines) {
            EXPECT_NE(line.find(fault.everyLine), std::string::npos) << line;
        }
        for (const std::string& part : fault.expected) {
            // Parts are matched anywhere in a line, and one line may satisfy several of them, so a
            // part should be specific enough to single out its fault.
            const bool said = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
                return l.find(part) != std::string::npos;
            });
            EXPECT_TRUE(said) << "no line says \"" << part << "\" in " << ::testing::PrintToString(lines);
        }
        // The next case starts from a clean copy.
        TearDown();
        // Copies the assets again after TearDown removed the altered folder. The copy made after
        // the last case is removed by the TearDown that the framework calls itself.
        SetUp();
    }
};

TEST_F(StageProofTest, EachBrokenStageIsReportedWithWhatIsWrong) {
    // Read from the untouched copy before the first case, since it serves both as the key to
    // repeat and as text in the expected line.
    const std::string firstStation = IdOf("Desert_Stage1", "OilStation", "CentralOilStation", "m_machineID");
    ASSERT_FALSE(firstStation.empty());
    // An entry may expect a fault along with its consequences. In the jerry can case the still's
    // first purchase needs what only the still makes, so it can never be built, and the vehicle's
    // 10 jerry cans are reported as well.
    const std::vector<StageFault> faults = {
        {"a wall across the site cuts the machines off from the player's start",
         [](StageProofTest& t) {
             // The box is 60 wide and 1 deep around the middle of Gameplay. Being 2 high and
             // centred at height 1, it stands from 0 to 2, so it rests on the ground and leaves no
             // gap beneath.
             t.AddChild("Desert_Stage1", "Gameplay",
                        {{"name", "Wall"},
                         {"position", {0, 1, 0}},
                         {"components", {{{"type", "BoxCollider"}, {"m_size", {60, 2, 1}}}}}});
         },
         {"scenes/Desert_Stage1.json: Desert_Stage1_Site/Gameplay/OilStation/PurchaseArea/",
          "Desert_Stage1_Site/Gameplay/OilStation/Output: cannot be reached on the navigation mesh from the "
          "player's start",
          "Desert_Stage1_Site/Gameplay/OilPipe1: cannot be reached"},
         "scenes/Desert_Stage1.json: "},
        {"a machine put off the walkable ground",
         [](StageProofTest& t) {
             // Moves the whole still, so its purchase area, input and output all become
             // unreachable. The common part ends in "Still", so the move must not cause a line
             // about any other object.
             t.MoveObject("Desert_Stage2", "Still", {40, 0, 3});
         },
         {"Desert_Stage2_Site/Gameplay/Still/PurchaseArea/", "Desert_Stage2_Site/Gameplay/Still/Input/",
          "Desert_Stage2_Site/Gameplay/Still/Output: cannot be reached"},
         "scenes/Desert_Stage2.json: Desert_Stage2_Site/Gameplay/Still"},
        {"the intro walk ending off the walkable ground",
         [](StageProofTest& t) {
             // The line names the player and not IntroPoint, because the player's start is taken
             // from where the walk ends. It prints x and z only: {40, 0, 3} becomes (40.0, 3.0).
             t.MoveObject("Desert_Stage1", "IntroPoint", {40, 0, 3});
         },
         {"Desert_Stage1_Site/Gameplay/Player: the player starts at (40.0, 3.0), off the navigation mesh"},
         "scenes/Desert_Stage1.json: "},
        {"a vehicle asking for goods nothing on the stage makes",
         [](StageProofTest& t) {
             // One amount per resource type, and the 3 in the last place comes back as "3
             // canisters". The 0 asks for nothing. Every line must be about the vehicle, so the
             // other amounts must not upset any other object.
             t.WriteResource("Levels/Requirements/Desert_Stage1",
                             {{"type", "LevelRequirementsData"}, {"RequiredResourcesArray", {44, 0, 3}}});
         },
         {"scenes/Desert_Stage1.json: Desert_Stage1_Site/Gameplay/Vehicle: the vehicle asks for 3 canisters, "
          "but nothing the stage can build makes them"},
         "Desert_Stage1_Site/Gameplay/Vehicle: "},
        {"a purchase asking for goods made only by what it would build",
         [](StageProofTest& t) {
             // The still's first level asks for jerry cans: only the still makes them.
             t.Override("Desert_Stage2", "Still", "PurchaseArea:PurchaseArea", "m_purchasesAreaDataMultiple",
                        {{{"m_purchasesAreaData",
                           {{{"m_resource", "ResourceItem/JerryCan"}, {"m_numRequired", 4}}}}}});
         },
         {"Desert_Stage2_Site/Gameplay/Still/PurchaseArea: purchase level 1 asks for jerry cans, which "
          "nothing "
          "the stage can build makes",
          "Desert_Stage2_Site/Gameplay/Vehicle: the vehicle asks for 10 jerry cans"},
         "scenes/Desert_Stage2.json: "},
        {"two stages of a level saving under one data key",
         [&](StageProofTest& t) {
             // Both stages belong to levels[0], and keys must differ across the stages of a level
             // as well as within one. The later stage is the one named.
             t.Override("Desert_Stage2", "OilStation", "CentralOilStation", "m_machineID", firstStation);
         },
         {std::string("scenes/Desert_Stage2.json: Desert_Stage2_Site/Gameplay/OilStation: CentralOilStation "
                      "field m_machineID: data key \"") +
          firstStation + "\" is also used in Desert_Stage1, an earlier stage of levels[0]"},
         "scenes/Desert_Stage2.json: "},
        {"a stage naming a template that is not there",
         [](StageProofTest& t) {
             // Set deep in the stage, so the expected line shows the full path from the site's
             // root down to the object.
             t.AddChild("Desert_Stage3", "Gameplay",
                        {{"name", "Lost"}, {"template", "Prefabs/Machines/Nowhere"}});
         },
         {"scenes/Desert_Stage3.json: Desert_Stage3_Site/Gameplay/Lost: template "
          "\"Prefabs/Machines/Nowhere\" "
          "not found"},
         "scenes/Desert_Stage3.json: "},
        {"a stage's vehicle naming a state its animator does not hold",
         [](StageProofTest& t) {
             // The part before the colon picks the child object Model inside the template, and the
             // expected path ends in Vehicle/Model to match. The new value replaces the whole list
             // of states.
             t.Override("Desert_Stage1", "Vehicle", "Model:AnimatorHelper", "m_animStates",
                        {"Engine_start", "Takeoff"});
         },
         {"scenes/Desert_Stage1.json: Desert_Stage1_Site/Gameplay/Vehicle/Model: AnimatorHelper: state "
          "\"Takeoff\" is not in controller \"truck\""},
         "scenes/Desert_Stage1.json: Desert_Stage1_Site/Gameplay/Vehicle/Model: "},
    };
    for (const StageFault& fault : faults) {
        Expect(fault);
    }
}

TEST_F(ShippedContentTest, AStageTutorialThatCouldNotWorkIsRejected) {
    // Here alter edits the parsed stage in memory and the loop below writes it out, so a case
    // needs none of the fixture's file helpers.
    struct Case {
        const char* name;
        std::function<void(json& stage)> alter;
        const char* expected;
    };
    const Case cases[] = {
        {"a step waiting for produced resources",
         [](json& stage) {
             (*FindObject(
                 stage, "Tutorial"))["components"][0]["m_ftueSteps"][2]["minNumResourcesProducedBeforeShow"] =
                 5;
         },
         "Desert_Stage1_Site/Gameplay/Tutorial: FTUEController step 2 waits for produced resources"},
        {"more steps than one digit can number",
         [](json& stage) {
             // A reference into the stage, so the steps added below end up in the file.
             json& steps = (*FindObject(stage, "Tutorial"))["components"][0]["m_ftueSteps"];
             // Three copies of the last step bring the count to 11, so the shipped tutorial has 8.
             // The limit of 10 is what one digit can number, 0 to 9.
             for (int i = 0; i < 3; ++i) {
                 steps.push_back(steps.back());
             }
         },
         "FTUEController has 11 steps; at most 10"},
        {"a plug hint on the station beside its upgrade step",
         [](json& stage) {
             (*FindObject(stage, "PlugA"))["components"][0] = {
                 {"type", "MachineExtensionFTUEItem"}, {"m_machine", "s1Station"}, {"m_hintText", "?"}};
         },
         "FTUEController step 6: its completion key \"s1_oil_station60\" is also step 2's"},
        {"a second controller",
         [](json& stage) {
             (*FindObject(stage, "Gameplay"))["children"].push_back(
                 {{"name", "MoreTutorial"}, {"components", json::array({{{"type", "FTUEController"}}})}});
         },
         "Gameplay/MoreTutorial: a second FTUEController"},
    };
    const fs::path file = m_dir / "scenes" / "Desert_Stage1.json";
    // The shipped text is read once, before the first case overwrites the file, because every
    // later case needs it again.
    const std::string shipped = [&] {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Parsed afresh for each case so that changes do not pile up; a second alteration on top
        // of the first would give two lines.
        json stage = json::parse(shipped);
        c.alter(stage);
        std::ofstream(file) << stage.dump(2);
        const std::vector<std::string> lines = Check();
        // Exactly one line per case also shows that a change to the tutorial raises no follow-on
        // faults elsewhere in the stage.
        ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
        EXPECT_NE(lines[0].find(c.expected), std::string::npos) << lines[0];
    }
}
