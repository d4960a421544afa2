/*
 * Writes a small content folder to disk, points Resources at it and checks what the engine builds
 * from it. A "type" in the JSON picks a registered class, Fields fills the new object, references
 * are linked, and Awake comes after that. The fixture holds the folder and the collected log
 * lines; mistakes in content are expected to show up as log lines while loading goes on or returns
 * null. The resource root and the log sink are set through static calls, so SetUp and TearDown
 * must stay paired.
 */
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {
// An asset with one number. TYPE_NAME equals the "type" written in the Data files.
class Speed : public Asset {
public:
    static constexpr const char* TYPE_NAME = "Speed";
    const char* GetTypeName() const override { return TYPE_NAME; }
    float value = 0;
    void Fields(FieldSet& f) override { f.Field("value", value); }
};
WC_REGISTER_ASSET(Speed);

// A plain struct becomes a list element by having its own Fields. A key left out keeps its
// default, as offset does in the second slot of Machine.json.
struct Slot {
    Vec3 offset;
    int capacity = 0;
    void Fields(FieldSet& f) {
        f.Field("offset", offset);
        f.Field("capacity", capacity);
    }
};

// Holds one field for each kind of link content can make: to an object, a component, a transform
// and an asset, plus a list of structs.
class Linker : public Component {
    WC_TYPE_NAME(Linker)
public:
    Handle<GameObject> target;
    Handle<Linker> peer;
    Handle<Transform> socket;
    std::vector<Slot> slots;
    Speed* speed = nullptr;
    float weight = 1;
    bool sawPeerInAwake = false;
    void Fields(FieldSet& f) override {
        f.Field("m_target", target);
        f.Field("m_peer", peer);
        f.Field("m_socket", socket);
        f.StructList("m_slots", slots);
        f.Field("m_speed", speed);
        f.Field("m_weight", weight);
    }
    // Noted during Awake, because after loading the peer is set whatever the order was.
    void Awake() override { sawPeerInAwake = static_cast<bool>(peer); }
};
WC_REGISTER_COMPONENT(Linker);

// COUNT marks the end of the valid values: 2 is refused below, while 0 is accepted.
enum class Size { SMALL, LARGE, COUNT };

// One field of each number kind, each with a value its field cannot hold in the test below.
class Gauge : public Component {
    WC_TYPE_NAME(Gauge)
public:
    // The defaults differ from the numbers in the test files, so a kept default can be told from
    // an accepted value.
    float m_float = 1;
    int m_int = 2;
    std::vector<int> m_ints{3};
    std::vector<float> m_floats{4};
    Size m_size = Size::LARGE;
    float m_ranged = 5;
    Vec3 m_rangedVec{6, 6, 6};
    void Fields(FieldSet& f) override {
        f.Field("m_float", m_float);
        f.Field("m_int", m_int);
        f.Field("m_ints", m_ints);
        f.Field("m_floats", m_floats);
        f.Field("m_size", m_size);
        f.Field("m_ranged", m_ranged, FieldRange{0, 10});
        // The range holds for each component of the vector and includes its ends: [-10, 0, 10]
        // passes, [0, 11, 0] does not.
        f.Field("m_rangedVec", m_rangedVec, FieldRange{-10, 10});
    }
};
WC_REGISTER_COMPONENT(Gauge);

class ScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        m_dir = fs::temp_directory_path() / ("wc_scenes_" + std::to_string(::getpid()));
        fs::create_directories(m_dir / "resources/Prefabs");
        fs::create_directories(m_dir / "resources/Data");
        fs::create_directories(m_dir / "scenes");
        Write("resources/Data/Fast.json", R"({"type": "Speed", "value": 4.5})");
        Write("resources/Data/Slow.json", R"({"type": "Speed", "value": 1.5})");
        // References start at the root's id and go down by child name: "m/Output/Socket" is the
        // grandchild.
        Write("resources/Prefabs/Machine.json", R"({"root": {"name": "Machine", "id": "m",
            "components": [{"type": "Linker", "m_target": "m/Output", "m_socket": "m/Output/Socket",
                            "m_speed": "Data/Fast", "m_slots": [{"offset": [1,0,0], "capacity": 3}, {"capacity": 5}]}],
            "children": [{"name": "Output", "children": [{"name": "Socket", "position": [0, 1, 0]}]}]}})");
        // A refers to b, which is listed after it and is inactive, so linking has to wait until
        // both exist. "Broken" carries three mistakes on purpose: an unknown type, an unknown
        // field and a reference to nothing.
        Write("scenes/Yard.json", R"({"objects": [
            {"template": "Prefabs/Machine", "id": "a", "name": "A", "position": [5, 0, 0],
             "overrides": {"Linker": {"m_peer": "b", "m_weight": 2}}},
            {"template": "Prefabs/Machine", "id": "b", "name": "B", "active": false},
            {"name": "Broken", "components": [{"type": "NoSuchThing"}, {"type": "Linker", "m_typo": 1, "m_peer": "nowhere"}]}
        ]})");
        Resources::SetRoot(m_dir.string());
        SetLogSink([this](const std::string& l) { m_log.push_back(l); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to be removed before the fixture is gone.
        SetLogSink({});
        Resources::Clear();
        fs::remove_all(m_dir);
    }
    // The folder must already exist, as ofstream creates none. The temporary stream closes at the
    // end of the statement, so the file is complete before anything loads it.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(m_dir / rel) << text; }
    bool Logged(const std::string& part) const {
        for (const auto& l : m_log) {
            if (l.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    fs::path m_dir;
    std::vector<std::string> m_log;
};
} // namespace

TEST_F(ScenesTest, TemplatesResolveLocalReferencesAndFieldsBeforeAwake) {
    World world;
    GameObject* go = Instantiate("Prefabs/Machine");
    ASSERT_NE(go, nullptr);
    auto* l = go->GetComponent<Linker>();
    ASSERT_NE(l, nullptr);
    // The reference leads to this instance's own child, not to some shared template object.
    EXPECT_EQ(l->target.Get(), go->GetTransform()->Find("Output")->GetGameObject());
    EXPECT_EQ(l->socket.Get(), go->GetTransform()->Find("Output/Socket"));
    ASSERT_NE(l->speed, nullptr);
    EXPECT_FLOAT_EQ(l->speed->value, 4.5f);
    ASSERT_EQ(l->slots.size(), 2u);
    EXPECT_EQ(l->slots[0].offset, (Vec3{1, 0, 0}));
    EXPECT_EQ(l->slots[1].capacity, 5);

    GameObject* hidden = Instantiate("Prefabs/Machine", go->GetTransform(), false);
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->IsActiveSelf());
    EXPECT_EQ(hidden->GetTransform()->GetParent(), go->GetTransform());
}

TEST_F(ScenesTest, AdditiveSceneAppearsNextFrameAndUnloadReportsCompletion) {
    World world;
    bool loaded = false, unloaded = false;
    world.GetScenes().LoadSceneAdditive("Yard", [&](Scene* s) { loaded = s != nullptr; });
    // The call only queues the load; the objects and the callback come with the next frame.
    EXPECT_EQ(world.Find("A"), nullptr);
    world.Frame(0.016f);
    ASSERT_TRUE(loaded);
    GameObject* a = world.Find("A");
    ASSERT_NE(a, nullptr);
    auto* la = a->GetComponent<Linker>();
    EXPECT_TRUE(la->sawPeerInAwake) << "scene references are linked before Awake";
    EXPECT_FLOAT_EQ(la->weight, 2);
    EXPECT_EQ(la->peer->GetGameObject()->GetName(), "B");
    EXPECT_FALSE(la->peer->GetGameObject()->IsActiveSelf());
    EXPECT_FLOAT_EQ(a->GetTransform()->GetPosition().x, 5);
    // The mistakes in "Broken" are reported and the rest of the scene still loads.
    EXPECT_TRUE(Logged("NoSuchThing"));
    EXPECT_TRUE(Logged("m_typo"));
    EXPECT_TRUE(Logged("nowhere"));

    Handle<GameObject> ha(a);
    world.GetScenes().UnloadScene("Yard", [&](Scene*) { unloaded = true; });
    // The first frame removes the objects, the second runs the callback.
    world.Frame(0.016f);
    EXPECT_FALSE(ha);
    EXPECT_FALSE(unloaded) << "completion is reported the frame after";
    world.Frame(0.016f);
    EXPECT_TRUE(unloaded);
    EXPECT_FALSE(world.GetScenes().IsLoaded("Yard"));
}

TEST_F(ScenesTest, LoadAllFindsEveryAssetOfATypeUnderAFolder) {
    auto all = Resources::LoadAll<Speed>("Data");
    ASSERT_EQ(all.size(), 2u);
    // The order counts here: Fast comes before Slow.
    EXPECT_FLOAT_EQ(all[0]->value, 4.5f);
    EXPECT_FLOAT_EQ(all[1]->value, 1.5f);
    // Loading by path gives the same pointer as LoadAll, so an asset exists once however it is
    // reached.
    EXPECT_EQ(Resources::Load<Speed>("Data/Fast"), all[0]);
}

TEST_F(ScenesTest, MissingAndMalformedContentIsReportedNotFatal) {
    Write("resources/Prefabs/Bad.json", "{ not json");
    // Objects nested a hundred thousand deep: building them would overflow the stack.
    std::string deep = R"({"root": )";
    for (int i = 0; i < 100000; ++i) {
        deep += R"({"name": "a", "children": [)";
    }
    // The innermost object, followed by one closing pair for each level opened. The text is valid
    // JSON, so it is refused for its depth and not for its syntax.
    deep += "{}";
    for (int i = 0; i < 100000; ++i) {
        deep += "]}";
    }
    deep += "}";
    Write("resources/Prefabs/Deep.json", deep);
    // Found by the scene fuzzer: a name that is not text threw out of the builder.
    Write("resources/Prefabs/Numbered.json", R"({"root": {"name": 5, "children": [{"name": [1]},
        {"name": {"a": 1}, "template": "Prefabs/Machine"}]}})");
    World world;
    EXPECT_EQ(Instantiate("Prefabs/Bad"), nullptr);
    EXPECT_EQ(Instantiate("Prefabs/Deep"), nullptr);
    EXPECT_TRUE(Logged("\"resources/Prefabs/Deep.json\" is nested deeper than 64 levels"));
    // A name of the wrong kind is reported, but the object is still built.
    EXPECT_NE(Instantiate("Prefabs/Numbered"), nullptr);
    EXPECT_TRUE(Logged("\"name\" should be text"));
    EXPECT_EQ(Instantiate("Prefabs/Missing"), nullptr);
    // A path that climbs out of the resource root gives null, as a missing one does.
    EXPECT_EQ(Instantiate("../../etc/passwd"), nullptr);
    bool called = false;
    world.GetScenes().LoadSceneAdditive("NoScene", [&](Scene*) { called = true; });
    world.Frame(0.016f);
    EXPECT_TRUE(called) << "a flow waiting on a load is never left stuck";
    EXPECT_TRUE(Logged("not valid JSON"));
}

// A number its field cannot hold is refused with a line naming the field, and the default stays:
// 1e39 is finite as a double but no float (casting it would be undefined behaviour).
TEST_F(ScenesTest, NumbersAFieldCannotHoldAreRefusedAndNamed) {
    // 3000000000 is above the int limit of 2147483647, 2 equals Size::COUNT, and 1e30 fits a float
    // but not the range 0 to 10. Each list has a good first element and a bad second one.
    Write("resources/Prefabs/Gauge.json", R"({"root": {"name": "Gauge", "components": [{"type": "Gauge",
        "m_float": 1e39, "m_int": 3000000000, "m_ints": [1, -1e20], "m_floats": [1, -1e39], "m_size": 2,
        "m_ranged": 1e30, "m_rangedVec": [0, 11, 0]}]}})");
    // The accepted side of the same limits: the lowest and highest int, a float just under the
    // maximum, a tiny one near zero, and both ends of the ranges.
    Write("resources/Prefabs/Fine.json", R"({"root": {"name": "Fine", "components": [{"type": "Gauge",
        "m_float": 3.4e38, "m_int": -2147483648, "m_ints": [2147483647], "m_floats": [-1e-45], "m_size": 0,
        "m_ranged": 10, "m_rangedVec": [-10, 0, 10]}]}})");
    World world;
    GameObject* go = Instantiate("Prefabs/Gauge");
    ASSERT_NE(go, nullptr);
    const Gauge* g = go->GetComponent<Gauge>();
    EXPECT_EQ(g->m_float, 1);
    EXPECT_EQ(g->m_int, 2);
    // One bad element refuses the whole list: it stays {3} and does not become {1}.
    EXPECT_EQ(g->m_ints, std::vector<int>{3});
    EXPECT_EQ(g->m_floats, std::vector<float>{4});
    EXPECT_EQ(g->m_size, Size::LARGE);
    EXPECT_EQ(g->m_ranged, 5);
    EXPECT_EQ(g->m_rangedVec.y, 6);
    for (const char* field :
         {"m_float", "m_int", "m_ints", "m_floats", "m_size", "m_ranged", "m_rangedVec"}) {
        // The words after the name matter: without them a line about m_floats would also count for
        // m_float.
        EXPECT_TRUE(Logged(std::string("field ") + field + " should be")) << field;
    }

    // Drops the lines of the first prefab, so an empty log speaks for the second alone.
    m_log.clear();
    const Gauge* fine = Instantiate("Prefabs/Fine")->GetComponent<Gauge>();
    // The message is evaluated only on failure, so front() is not called on an empty log.
    EXPECT_TRUE(m_log.empty()) << m_log.front();
    EXPECT_EQ(fine->m_float, 3.4e38f);
    // Written as a subtraction because 2147483648 does not fit an int before the minus is applied.
    EXPECT_EQ(fine->m_int, -2147483647 - 1);
    EXPECT_EQ(fine->m_ints, std::vector<int>{2147483647});
    EXPECT_EQ(fine->m_size, Size::SMALL);
    EXPECT_EQ(fine->m_ranged, 10);
    EXPECT_EQ(fine->m_rangedVec.z, 10);
}
