// The content check over a small content folder holding one fault of each kind: exactly one line per
// fault, with its file and object, and nothing for what is sound (template faults are not repeated by
// the scenes that use the template).
#include "game/devtools/content/ContentChecker.h"

#include "engine/core/AnimationStateRequirements.h"
#include "engine/core/Asset.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/DataKeyFields.h"
#include "engine/core/Fields.h"
#include "engine/core/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A nested record with a single field, so a misspelt name inside a list element can be told apart
// from one on the asset itself.
struct CcRecord {
    int m_n = 0;
    void Fields(engine::FieldSet& f) { f.Field("m_n", m_n); }
};

// A data asset known only to this test. Its Fields lists what a CcData file may hold, and the
// expected lines for Typo.json follow from that list: m_valeu is not in it, and m_nn is not in
// CcRecord's.
class CcData final : public engine::Asset {
public:
    // Must equal the "type" value in the JSON files below, and it is also the name the check
    // prints, as in "CcData has no field".
    static constexpr const char* TYPE_NAME = "CcData";
    const char* GetTypeName() const override { return TYPE_NAME; }
    void Fields(engine::FieldSet& f) override {
        f.Field("m_value", m_value);
        // Elements of a struct list are reported with their index, so the second record of
        // Typo.json comes out as m_records[1].m_nn.
        f.StructList("m_records", m_records);
    }
    int m_value = 0;
    std::vector<CcRecord> m_records;
};
// Without the registration, Good.json and Typo.json would name a type as unknown as the
// NoSuchAsset of Alien.json.
WC_REGISTER_ASSET(CcData);

// Saves under m_key; points at a template, a data asset and another object.
class CcKeeper : public engine::Component {
    WC_TYPE_NAME(CcKeeper)
public:
    void Fields(engine::FieldSet& f) override {
        f.Field("m_key", m_key);
        f.Field("m_item", m_item);
        f.Field("m_data", m_data);
        f.Field("m_peer", m_peer);
    }
    std::string m_key;
    // Keeper.json points this at "Prefabs/Nowhere" to get the line about a template that does not
    // exist.
    engine::TemplateRef m_item;
    // The pointer's type limits what fits: "Data/Nope" is reported as missing, while
    // "Levels/Order" exists but is a MultiSceneListData, so it is reported as not fitting and the
    // field is left empty.
    CcData* m_data = nullptr;
    // Refers to another object by id; scenes/Main.json gives the id "nowhere", which no object
    // there has.
    engine::Handle<engine::GameObject> m_peer;
};
WC_REGISTER_COMPONENT(CcKeeper);
// Marks m_key as holding a data key. The expected lines on keys that repeat within a stage or end
// in a digit depend on this declaration, since to the field list m_key is just a string.
WC_DATA_KEY_FIELDS(CcKeeper, "m_key");

class CcDancer : public engine::Component {
    WC_TYPE_NAME(CcDancer)
};
WC_REGISTER_COMPONENT(CcDancer);
// Declares that the component plays "Dance", a state the dancer controller holds. CcDancer is
// therefore sound on an object with that animator and faulty only where there is no Animator, as
// on Mute.
WC_REQUIRE_ANIMATION_STATES(CcDancer, "Dance");

class CcBower : public engine::Component {
    WC_TYPE_NAME(CcBower)
};
WC_REGISTER_COMPONENT(CcBower);
// The dancer controller has no "Bow" state, so each CcBower that plays through it gives at least
// one line.
WC_REQUIRE_ANIMATION_STATES(CcBower, "Bow");

// A sound clip: one scale track on the object itself, with keys at both ends of its one-second
// length. It backs the "Dance" state, so that state must give no line.
const char* const CLIP = R"({"name": "wave", "length": 1, "tracks": [
    {"path": "", "property": "scale", "keys": [{"t": 0, "v": 1}, {"t": 1, "v": 2}]}]})";

class ContentCheckerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder, and
        // the remove_all that follows clears what an earlier process with the same id may have
        // left.
        m_dir = fs::temp_directory_path() / ("wc_content_" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        Write("resources/ConfigParams.json", R"({"type": "ConfigParams"})"); // the game needs it
    }
    void TearDown() override {
        fs::remove_all(m_dir);
        // Resources is reached through static calls and outlives the fixture, so it is cleared
        // along with the folder its content came from.
        engine::Resources::Clear();
    }
    void Write(const std::string& rel, const std::string& text) {
        // An ofstream does not create folders, so the parent has to exist first. The stream is a
        // temporary that closes at the end of its statement, which puts the text on disk before
        // Check reads it; writing to the same path again replaces the old text.
        fs::create_directories((m_dir / rel).parent_path());
        std::ofstream(m_dir / rel) << text;
    }
    std::vector<std::string> Check() {
        // Each call builds a new checker over the folder as it is now, so a test can change files
        // between calls. The lines are returned by value and outlive the checker.
        devtools::ContentChecker checker(m_dir.string());
        return checker.Run().Lines();
    }
    fs::path m_dir;
};

} // namespace

// Every file is written before the single check runs, so the faults must also not hide or multiply
// one another. A fault added to a file here needs its own entry in the expected list.
TEST_F(ContentCheckerTest, ReportsEachFaultOnceWithItsFileAndObject) {
    Write("animations/clips/wave.json", CLIP);
    // Sound JSON whose only track animates a property that does not exist, so the fault comes from
    // the clip parser and not the JSON one.
    Write("animations/clips/wobble.json", R"({"name": "wobble", "length": 1, "tracks": [
        {"path": "", "property": "wobble", "keys": [{"t": 0, "v": 1}]}]})");
    // Only "Idle" is at fault, as it names a clip with no file. "Dance" is backed by wave.json and
    // is the state the prefab's helpers and components can rely on.
    Write("animations/controllers/dancer.json", R"({"name": "dancer", "layers": [{"name": "Base",
        "defaultState": "Dance", "states": [{"name": "Dance", "clip": "wave"}, {"name": "Idle", "clip": "gone"}]}]})");

    // The sound counterpart of Typo.json, with the same two fields spelt correctly; no expected
    // line names it.
    Write("resources/Data/Good.json", R"({"type": "CcData", "m_value": 1, "m_records": [{"m_n": 1}]})");
    // Two faults on two levels: m_valeu on the asset and m_nn in the second record. The first
    // record is sound, which shows that the index in the message is the real one.
    Write("resources/Data/Typo.json",
          R"({"type": "CcData", "m_valeu": 1, "m_records": [{"m_n": 1}, {"m_nn": 2}]})");
    Write("resources/Data/Alien.json", R"({"type": "NoSuchAsset"})");
    // The text stops after nine bytes: a brace, the six of "type" with its quotes, a colon and a
    // space. The parser meets the end where a value should be, hence "error at byte 10".
    Write("resources/Data/Broken.json", R"({"type": )");
    // 100000 nested arrays against a limit of 64 levels. The file must give one line about its
    // depth and must not stop the check from reaching the other files.
    Write("resources/Data/Deep.json", std::string(100000, '[') + std::string(100000, ']'));
    // Two entries where three are needed, one per resource type. The file has no "type" either,
    // yet only the count is expected to be reported.
    Write("resources/Data/Requirements.json", R"({"RequiredResourcesArray": [4, 2]})");
    // The first level has one sound stage, one missing scene and one scene without a root. The
    // second gives two lines, for no stages and no name. The third is sound alone but takes the
    // name "Dune" through Three.json, which levels[0] already has through One.json. Stage1 is
    // listed by two levels, and its own faults are still expected once.
    Write("resources/Levels/Order.json", R"({"type": "MultiSceneListData", "levels": [
        {"clientId": "one", "scenes": [{"m_name": "Stage1"}, {"m_name": "Lost"}, {"m_name": "Rootless"}],
         "m_customData": "Levels/One"},
        {"clientId": "two", "scenes": []},
        {"clientId": "three", "scenes": [{"m_name": "Stage1"}], "m_customData": "Levels/Three"}]})");
    Write("resources/Levels/One.json", R"({"type": "ClientLevelData", "m_levelNames": ["Dune"]})");
    Write("resources/Levels/Three.json", R"({"type": "ClientLevelData", "m_levelNames": ["Dune"]})");

    // Three faults that belong to the template: m_item, m_data and the child's controller. Stage1
    // uses the template three times, but the lines are expected once, under the prefab's file. The
    // key "crate" is no fault here and becomes one only when two copies stand in the same stage.
    Write("resources/Prefabs/Keeper.json", R"({"root": {"name": "Keeper", "components": [
            {"type": "CcKeeper", "m_key": "crate", "m_item": "Prefabs/Nowhere", "m_data": "Data/Nope"}],
        "children": [{"name": "Lid", "components": [{"type": "Animator", "m_controller": "ghost"}]}]}})");
    // Five faults. The root's helper lists "Spin", which the controller lacks. Remote drives the
    // root's animator through the id "d", so its "Bow" is missing twice: from the helper's list
    // and from the controller. Solo has its own animator and no helper, giving one line, and Mute
    // has no animator at all. The root's own CcDancer is sound.
    Write("resources/Prefabs/Dancer.json", R"({"root": {"name": "Dancer", "id": "d", "components": [
            {"type": "Animator", "m_controller": "dancer"},
            {"type": "AnimatorHelper", "m_animStates": ["Dance", "Spin"]},
            {"type": "CcDancer"}],
        "children": [
            {"name": "Remote", "components": [{"type": "AnimatorHelper", "m_animator": "d", "m_animStates": ["Dance"]},
                                              {"type": "CcBower"}]},
            {"name": "Solo", "components": [{"type": "Animator", "m_controller": "dancer"}, {"type": "CcBower"}]},
            {"name": "Mute", "components": [{"type": "CcDancer"}]}]}})");

    // Broken gives four lines: the unknown type, the misspelt m_kye, the unresolved m_peer and the
    // asset of the wrong type. Ghost gives one. Troupe gives none, as the faults of its template
    // are reported under Prefabs/Dancer.json.
    Write("scenes/Main.json", R"({"objects": [
        {"name": "Levels", "components": [{"type": "LevelDataLocal", "m_multiList": "Levels/Order"}]},
        {"name": "Broken", "components": [{"type": "NoSuchThing"},
                                          {"type": "CcKeeper", "m_kye": "x", "m_peer": "nowhere",
                                           "m_data": "Levels/Order"}]},
        {"name": "Ghost", "template": "Prefabs/Missing"},
        {"name": "Troupe", "template": "Prefabs/Dancer"}]})");
    // A and B both keep the key "crate", and B, the later one, is named. C avoids the clash with
    // "crate2" but ends in a digit. A zone 2 wide centred on its input spans x 11.5 to 13.5 for
    // Input and 13 to 15 for FarInput, and the output at x 10 is expected to reach only the
    // nearer. Rock's 1e30 would fit in a float, so it is the field's range of 0 to 1000 that
    // rejects it.
    Write("scenes/Stage1.json", R"({"objects": [
        {"name": "Root", "components": [{"type": "SceneRoot"}]},
        {"name": "A", "template": "Prefabs/Keeper"},
        {"name": "B", "template": "Prefabs/Keeper"},
        {"name": "C", "template": "Prefabs/Keeper", "overrides": {"CcKeeper": {"m_key": "crate2"}}},
        {"name": "Output", "position": [10, 0, 0], "components": [
            {"type": "StorageAreaOutput", "m_areaSize": [2, 1, 2], "m_padding": [1, 1]}]},
        {"name": "Input", "id": "in", "position": [12.5, 0, 1], "components": [
            {"type": "StorageAreaInput", "m_areaSize": [1, 1, 1], "m_trigger": "in/Zone"}],
         "children": [{"name": "Zone", "components": [
            {"type": "BoxCollider", "m_isTrigger": true, "m_size": [2, 1, 2]}]}]},
        {"name": "Rock", "components": [{"type": "SphereCollider", "m_radius": 1e30}]},
        {"name": "FarInput", "id": "far", "position": [14, 0, 1], "components": [
            {"type": "StorageAreaInput", "m_areaSize": [1, 1, 1], "m_trigger": "far/Zone"}],
         "children": [{"name": "Zone", "components": [
            {"type": "BoxCollider", "m_isTrigger": true, "m_size": [2, 1, 2]}]}]}]})");
    // The scene exists and loads as JSON; its fault is reported against the level list that uses
    // it as a stage, not against this file.
    Write("scenes/Rootless.json", R"({"objects": [{"name": "Site"}]})");

    // Each pair is a label for the reader and the full line the check must give. Only the line is
    // compared, so its wording and the object path have to match to the letter.
    const std::vector<std::pair<const char*, std::string>> expected = {
        {"clip fails to parse",
         "animations/clips/wobble.json: track 0: unknown property \"wobble\"; skipped"},
        {"controller names a clip with no file",
         "animations/controllers/dancer.json: state \"Idle\": clip \"gone\" not found"},
        {"data asset of an unknown type",
         "resources/Data/Alien.json: unknown data asset type \"NoSuchAsset\""},
        {"file is not JSON", "resources/Data/Broken.json: not valid JSON (error at byte 10)"},
        {"file nested too deep", "resources/Data/Deep.json: nested deeper than 64 levels"},
        {"RequiredResourcesArray not one per type",
         "resources/Data/Requirements.json: RequiredResourcesArray has 2 entries; it needs 3, one per "
         "resource type"},
        {"unknown data asset field", "resources/Data/Typo.json: CcData has no field \"m_valeu\""},
        {"unknown field of a nested record", "resources/Data/Typo.json: m_records[1].m_nn is not a field"},
        {"stage scene missing",
         "resources/Levels/Order.json: levels[0].scenes[1]: names scene \"Lost\", which does not exist"},
        {"stage scene without a root", "resources/Levels/Order.json: levels[0].scenes[2]: scene \"Rootless\" "
                                       "has no SceneRoot on a root object, so it is "
                                       "never unloaded"},
        {"level without stages", "resources/Levels/Order.json: levels[1]: has no stages"},
        {"level without a name", "resources/Levels/Order.json: levels[1]: has no display name (its "
                                 "m_customData is no ClientLevelData with m_levelNames)"},
        {"two levels of one name",
         "resources/Levels/Order.json: levels[2]: is named \"Dune\", as levels[0] is"},
        {"helper lists a state its controller lacks",
         "resources/Prefabs/Dancer.json: Dancer: AnimatorHelper: state \"Spin\" is not in controller "
         "\"dancer\""},
        {"state played through a helper that does not list it",
         "resources/Prefabs/Dancer.json: Dancer/Remote: CcBower plays state \"Bow\" through its "
         "AnimatorHelper, whose "
         "m_animStates lacks it"},
        {"state played through a referenced animator that lacks it",
         "resources/Prefabs/Dancer.json: Dancer/Remote: CcBower plays state \"Bow\", which controller "
         "\"dancer\" does not "
         "hold on layer 0"},
        {"state played on the object's animator that lacks it",
         "resources/Prefabs/Dancer.json: Dancer/Solo: CcBower plays state \"Bow\", which controller "
         "\"dancer\" does not "
         "hold on layer 0"},
        {"states played with no animator", "resources/Prefabs/Dancer.json: Dancer/Mute: CcDancer plays "
                                           "animator states, but the object has no Animator"},
        {"template field names no template", "resources/Prefabs/Keeper.json: Keeper: CcKeeper: field m_item "
                                             "names template \"Prefabs/Nowhere\", which does not "
                                             "exist"},
        {"data asset field names no asset", "resources/Prefabs/Keeper.json: Keeper: CcKeeper: field m_data "
                                            "names data asset \"Data/Nope\", which does not "
                                            "exist"},
        {"animator controller missing",
         "resources/Prefabs/Keeper.json: Keeper/Lid: Animator: controller \"ghost\" does not exist"},
        {"unknown component type", "scenes/Main.json: Broken: unknown component type \"NoSuchThing\""},
        {"unknown component field", "scenes/Main.json: Broken: CcKeeper has no field \"m_kye\""},
        {"missing template", "scenes/Main.json: Ghost: template \"Prefabs/Missing\" not found"},
        {"data asset field names an asset of another type",
         "scenes/Main.json: Broken: CcKeeper: field m_data names \"Levels/Order\", a MultiSceneListData, "
         "which does "
         "not fit; left empty"},
        {"unresolved reference",
         "scenes/Main.json: Broken: CcKeeper: field m_peer: reference \"nowhere\" does not resolve"},
        {"duplicate data key in a stage", "scenes/Stage1.json: B: CcKeeper field m_key: data key \"crate\" "
                                          "is also the key of A (CcKeeper field m_key)"},
        {"input that no machine consumes",
         "scenes/Stage1.json: Input: storage input is no machine's input: goods handed to it could never be "
         "taken out"},
        {"a second one, beside an output",
         "scenes/Stage1.json: FarInput: storage input is no machine's input: goods handed to it could never "
         "be taken out"},
        {"data key ending in a digit", "scenes/Stage1.json: C: CcKeeper field m_key: data key \"crate2\" "
                                       "ends in a digit; records are stored under key + "
                                       "level number"},
        {"a number its field cannot hold",
         "scenes/Stage1.json: Rock: SphereCollider: field m_radius should be a number from 0 to 1000; "
         "default kept"},
        {"an output reaching into an input's zone",
         "scenes/Stage1.json: Output: the output's slots reach into the input zone of Input: what is picked "
         "up there goes straight into that input"},
    };
    std::vector<std::string> want;
    for (const auto& [fault, line] : expected) {
        want.push_back(line);
    }
    std::vector<std::string> got = Check();
    // Both lists are sorted, so the order of the report is not tested, but the number of lines is:
    // a fault reported twice, or a line for sound content, makes the lists differ.
    std::sort(want.begin(), want.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, want);
}

// Three ways to end up without a level, each checked alone. SetUp has already written
// ConfigParams.json, so the line about levels is the only one expected each time.
TEST_F(ContentCheckerTest, WithoutLevelsTheGameCannotStart) {
    Write("scenes/Main.json",
          R"({"objects": [{"name": "Levels", "components": [{"type": "LevelDataLocal"}]}]})");
    EXPECT_EQ(Check(),
              (std::vector<std::string>{
                  "scenes/Main.json: Levels: LevelDataLocal has no m_multiList, so the game has no levels"}));

    // Now the list exists and the scene names it, but it is empty, so the line moves from the
    // scene's object to the list's file.
    Write("resources/Levels/Order.json", R"({"type": "MultiSceneListData", "levels": []})");
    Write("scenes/Main.json", R"({"objects": [{"name": "Levels", "components": [
        {"type": "LevelDataLocal", "m_multiList": "Levels/Order"}]}]})");
    EXPECT_EQ(
        Check(),
        (std::vector<std::string>{
            "resources/Levels/Order.json: has no levels; the game needs at least one level with one stage"}));

    // The empty Order.json stays in place, yet its line is no longer expected: with no
    // LevelDataLocal to name the list, the missing holder is the one thing to report. The line
    // starts with the scenes folder, as there is no single file to blame.
    fs::remove(m_dir / "scenes/Main.json");
    EXPECT_EQ(Check(), (std::vector<std::string>{
                           "scenes: no scene holds a LevelDataLocal, so the game has no levels"}));
}
