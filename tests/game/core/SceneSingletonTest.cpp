/*
 * Exercises two lifetime rules against a real World: a scene singleton resolves to one live
 * instance, and an event hub skips listeners whose component has been destroyed. Both tests
 * destroy objects and then step a frame before looking, so removal is judged after World::Frame
 * has run. The singleton test is one sequence in which each stage relies on the state left by the
 * stage before it.
 */
#include "game/core/SceneSingleton.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class Manager : public SceneSingleton<Manager> {
    WC_TYPE_NAME(Manager)
public:
    int inits = 0;

protected:
    void Init() override { ++inits; }
};
} // namespace

TEST(SceneSingleton, InstanceTakesTheSceneCopyOrCreatesOneAndASecondRemovesItself) {
    World world;
    EXPECT_FALSE(Manager::Exist());
    GameObject* authored = GameObject::Create("Authored");
    Manager* first = authored->AddComponent<Manager>();
    EXPECT_TRUE(Manager::Exist());
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(authored->GetScene(), world.GetScenes().GetPersistentScene()) << "kept across scene loads";

    GameObject* other = GameObject::Create("Second");
    // Held as a Handle rather than a raw pointer, because the component is expected to be gone
    // after the frame and only the handle can be tested for that.
    Handle<Manager> second(other->AddComponent<Manager>());
    world.Frame(0.016);
    EXPECT_FALSE(second) << "a second manager removes itself";
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(first->inits, 1);

    Destroy(authored);
    world.Frame(0.016);
    EXPECT_FALSE(Manager::Exist());
    Manager* created = Manager::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetGameObject()->GetName(), "Manager");
    EXPECT_EQ(created->inits, 1);

    Destroy(created->GetGameObject());
    world.Frame(0.016);
    // Quitting is set after the last instance is gone, so Instance() has nothing to find and the
    // null result shows that creation was refused.
    world.SetQuitting();
    EXPECT_EQ(Manager::Instance(), nullptr) << "nothing is created while quitting";
}

#include "game/core/events/GameplayEvents.h"

namespace {
class Listener : public Component {
    WC_TYPE_NAME(Listener)
public:
    static inline int calls = 0;
    void GameplayEvents_GameStarted() { ++calls; }
};
} // namespace

TEST(GameplayEventsOwners, ADestroyedListenerThatNeverUnsubscribedIsSkipped) {
    World world;
    GameObject* go = GameObject::Create("listener");
    auto* l = go->AddComponent<Listener>();
    // The counter is static so that it can still be read once the listener is gone; it also
    // outlives the test, hence the reset.
    Listener::calls = 0;
    auto cb = GameplayEvents::BasicDelegate::Bind(l, &Listener::GameplayEvents_GameStarted);
    GameplayEvents::SubscribeGameStarted(cb);
    GameplayEvents::SendGameStartedEvent();
    EXPECT_EQ(Listener::calls, 1);
    Destroy(go);
    world.Frame(0.016);
    GameplayEvents::SendGameStartedEvent();
    EXPECT_EQ(Listener::calls, 1) << "the freed listener was called";
    GameplayEvents::UnsubscribeGameStarted(cb);
}
