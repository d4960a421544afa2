/*
 * Runs asset loading, template instantiation and additive scene loading against real JSON files.
 * The fixture writes a small content tree to a temporary directory, makes it the resource root and
 * collects log lines, so tests can check both the resulting objects and the reported problems. The
 * Linker component declares handles, a struct list, an asset pointer and a number as fields, and
 * notes in Awake whether its peer was already linked. Scene loads and unloads are requested first
 * and take effect while World::Frame runs, so those tests step the world before looking.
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
class Speed : public Asset {
public:
    // Matches the "type" string in Fast.json and Slow.json, so the two must change together.
    static constexpr const char* TYPE_NAME = "Speed";
    const char* GetTypeName() const override { return TYPE_NAME; }
    float value = 0;
    // The key is the JSON name: 4.5 in Fast.json reaches the member through "value".
    void Fields(FieldSet& f) override { f.Field("value", value); }
};
WC_REGISTER_ASSET(Speed);

// A plain struct, neither asset nor component, that describes its own fields so it can be an
// element of a list. The second slot in Machine.json gives just a capacity, so an element need not
// name both keys.
struct Slot {
    Vec3 offset;
    int capacity = 0;
    void Fields(FieldSet& f) {
        f.Field("offset", offset);
        f.Field("capacity", capacity);
    }
};

class Linker : public Component {
    WC_TYPE_NAME(Linker)
public:
    // Written in JSON as a path that starts at the id of the template's root: "m/Output" is the
    // child Output below the object with id "m".
    Handle<GameObject> target;
    // Left unset by the template and filled by the override in Yard.json, where "b" is the id of
    // another object in the scene.
    Handle<Linker> peer;
    Handle<Transform> socket;
    std::vector<Slot> slots;
    // Points at a shared asset, named by its resource path "Data/Fast". Linker does not free it.
    Speed* speed = nullptr;
    // The default of 1 differs from the override's 2, so reading 2 proves the override was
    // applied.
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
    // The state has to be recorded here: a check made after loading could not tell whether the
    // link came before or after Awake.
    void Awake() override { sawPeerInAwake = static_cast<bool>(peer); }
};
WC_REGISTER_COMPONENT(Linker);

class ScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's
        // directories.
        m_dir = fs::temp_directory_path() / ("wc_scenes_" + std::to_string(::getpid()));
        fs::create_directories(m_dir / "resources/Prefabs");
        fs::create_directories(m_dir / "resources/Data");
        fs::create_directories(m_dir / "scenes");
        Write("resources/Data/Fast.json", R"({"type": "Speed", "value": 4.5})");
        Write("resources/Data/Slow.json", R"({"type": "Speed", "value": 1.5})");
        Write("resources/Prefabs/Machine.json", R"({"root": {"name": "Machine", "id": "m",
            "components": [{"type": "Linker", "m_target": "m/Output", "m_socket": "m/Output/Socket",
                            "m_speed": "Data/Fast", "m_slots": [{"offset": [1,0,0], "capacity": 3}, {"capacity": 5}]}],
            "children": [{"name": "Output", "children": [{"name": "Socket", "position": [0, 1, 0]}]}]}})");
        // A names B before B is listed, so links must wait until both objects exist. Broken holds
        // three separate faults, an unknown component type, an unknown field and an unknown id,
        // and the scene test looks for a log line about each.
        Write("scenes/Yard.json", R"({"objects": [
            {"template": "Prefabs/Machine", "id": "a", "name": "A", "position": [5, 0, 0],
             "overrides": {"Linker": {"m_peer": "b", "m_weight": 2}}},
            {"template": "Prefabs/Machine", "id": "b", "name": "B", "active": false},
            {"name": "Broken", "components": [{"type": "NoSuchThing"}, {"type": "Linker", "m_typo": 1, "m_peer": "nowhere"}]}
        ]})");
        Resources::SetRoot(m_dir.string());
        // The sink captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        SetLogSink([this](const std::string& l) { m_log.push_back(l); });
    }
    void TearDown() override {
        SetLogSink({});
        // Resources is reached through static calls and outlives the fixture, so it is cleared
        // between tests.
        Resources::Clear();
        fs::remove_all(m_dir);
    }
    // The temporary stream is closed at the end of the statement, so the file is fully written
    // when the call returns. Parent directories must exist already.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(m_dir / rel) << text; }
    // Searches for a fragment, so the tests do not depend on the full wording of a message.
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
    // The reference must lead to the child of this very instance, which is why it is compared with
    // a lookup from the new root.
    EXPECT_EQ(l->target.Get(), go->GetTransform()->Find("Output")->GetGameObject());
    EXPECT_EQ(l->socket.Get(), go->GetTransform()->Find("Output/Socket"));
    ASSERT_NE(l->speed, nullptr);
    EXPECT_FLOAT_EQ(l->speed->value, 4.5f);
    ASSERT_EQ(l->slots.size(), 2u);
    EXPECT_EQ(l->slots[0].offset, (Vec3{1, 0, 0}));
    EXPECT_EQ(l->slots[1].capacity, 5);

    // The second argument is the parent and the third the active flag, so the copy starts hidden
    // under the first machine.
    GameObject* hidden = Instantiate("Prefabs/Machine", go->GetTransform(), false);
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->IsActiveSelf());
    EXPECT_EQ(hidden->GetTransform()->GetParent(), go->GetTransform());
}

TEST_F(ScenesTest, AdditiveSceneAppearsNextFrameAndUnloadReportsCompletion) {
    World world;
    bool loaded = false, unloaded = false;
    world.GetScenes().LoadSceneAdditive("Yard", [&](Scene* s) { loaded = s != nullptr; });
    // The request alone creates nothing; the objects and the callback come with the next Frame.
    EXPECT_EQ(world.Find("A"), nullptr);
    world.Frame(0.016f);
    ASSERT_TRUE(loaded);
    GameObject* a = world.Find("A");
    ASSERT_NE(a, nullptr);
    auto* la = a->GetComponent<Linker>();
    EXPECT_TRUE(la->sawPeerInAwake) << "scene references are linked before Awake";
    EXPECT_FLOAT_EQ(la->weight, 2);
    // Following the handle also shows that an inactive object can be linked to.
    EXPECT_EQ(la->peer->GetGameObject()->GetName(), "B");
    EXPECT_FALSE(la->peer->GetGameObject()->IsActiveSelf());
    EXPECT_FLOAT_EQ(a->GetTransform()->GetPosition().x, 5);
    EXPECT_TRUE(Logged("NoSuchThing"));
    EXPECT_TRUE(Logged("m_typo"));
    EXPECT_TRUE(Logged("nowhere"));

    // A handle turns false when its object is gone, where the raw pointer would dangle.
    Handle<GameObject> ha(a);
    world.GetScenes().UnloadScene("Yard", [&](Scene*) { unloaded = true; });
    // Unloading takes two frames: the first destroys the objects, the second runs the callback.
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
    // The indexes rely on Fast coming before Slow in the result.
    EXPECT_FLOAT_EQ(all[0]->value, 4.5f);
    EXPECT_FLOAT_EQ(all[1]->value, 1.5f);
    // Comparing pointers shows that Load hands out the object LoadAll already returned, not a
    // second copy.
    EXPECT_EQ(Resources::Load<Speed>("Data/Fast"), all[0]);
}

TEST_F(ScenesTest, MissingAndMalformedContentIsReportedNotFatal) {
    Write("resources/Prefabs/Bad.json", "{ not json");
    World world;
    EXPECT_EQ(Instantiate("Prefabs/Bad"), nullptr);
    EXPECT_EQ(Instantiate("Prefabs/Missing"), nullptr);
    EXPECT_EQ(Instantiate("../../etc/passwd"), nullptr);
    bool called = false;
    // The callback has to run for a scene that does not exist too; here it just notes the call and
    // ignores its argument.
    world.GetScenes().LoadSceneAdditive("NoScene", [&](Scene*) { called = true; });
    world.Frame(0.016f);
    EXPECT_TRUE(called) << "a flow waiting on a load is never left stuck";
    EXPECT_TRUE(Logged("not valid JSON"));
}
