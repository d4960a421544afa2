/*
 * Builds small object trees in a World, changes them, steps the world with Frame and checks what
 * callbacks, handles, routines and transforms show afterwards. GameObject::Create takes no world
 * argument, so each test declares its World first. Counters and logs belong to the test and are
 * written through raw pointers, so they can still be read once the objects are gone. Activation,
 * routine starts and transform versions are checked right after the call; Start, Update and
 * destruction are checked after a frame.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {
struct Counts {
    int awake = 0, enable = 0, disable = 0, start = 0, update = 0, destroy = 0;
};

// Each callback dereferences counts without a check, so the pointer has to be set before Awake can
// run.
class Counter : public Component {
    WC_TYPE_NAME(Counter)
public:
    Counts* counts = nullptr;
    void Awake() override { ++counts->awake; }
    void OnEnable() override { ++counts->enable; }
    void OnDisable() override { ++counts->disable; }
    void Start() override { ++counts->start; }
    void Update() override { ++counts->update; }
    void OnDestroy() override { ++counts->destroy; }
};

// Sets its counter before Awake: components attached to an inactive object wait for activation.
Counter* AddCounter(GameObject* go, Counts& c) {
    // The object's own flag is remembered, so an object that was already inactive stays so and its
    // Awake keeps waiting.
    bool wasActive = go->IsActiveSelf();
    go->SetActive(false);
    Counter* k = go->AddComponent<Counter>();
    k->counts = &c;
    // For an object that was active under active parents, this call runs Awake and OnEnable, now
    // with counts in place.
    go->SetActive(wasActive);
    return k;
}
} // namespace

TEST(ObjectModel, HandlesReadNullOnceTheTargetIsDestroyed) {
    World world;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->GetTransform());
    Counts c;
    Handle<Counter> comp(AddCounter(child, c));
    Handle<GameObject> childHandle(child);
    Handle<Transform> childTransform(child->GetTransform());
    // Only the parent is named here. The child, its transform and its component must go with it,
    // which the three handles and the single OnDestroy show.
    Destroy(parent);
    world.Frame(0.016f);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(comp);
    EXPECT_FALSE(childTransform);
    EXPECT_EQ(c.destroy, 1);
    EXPECT_TRUE(world.GetObjects().empty());
}

TEST(ObjectModel, DestroyingAComponentLeavesItsObject) {
    World world;
    GameObject* go = GameObject::Create("go");
    Counts c;
    Handle<Counter> comp(AddCounter(go, c));
    Destroy(comp.Get());
    world.Frame(0.016f);
    EXPECT_FALSE(comp);
    EXPECT_EQ(go->GetComponent<Counter>(), nullptr);
    // The component was enabled when it was destroyed, so it gets its OnDisable as well as its
    // OnDestroy.
    EXPECT_EQ(c.disable, 1);
    EXPECT_EQ(c.destroy, 1);
}

TEST(ObjectModel, SetActiveRunsEnableAndDisableInsideTheCallAndStartsOnce) {
    World world;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->GetTransform());
    Counts c;
    AddCounter(child, c);
    // No frame has run yet: both callbacks came from the SetActive inside AddCounter.
    EXPECT_EQ(c.awake, 1);
    EXPECT_EQ(c.enable, 1);
    // Switching the parent off reaches the child's component, while the child's own flag stays on.
    // That flag is what lets the child come back with its parent.
    parent->SetActive(false);
    EXPECT_EQ(c.disable, 1);
    EXPECT_TRUE(child->IsActiveSelf());
    EXPECT_FALSE(child->IsActiveInHierarchy());
    world.Frame(0.016f);
    EXPECT_EQ(c.start, 0) << "an inactive component does not start";
    EXPECT_EQ(c.update, 0);
    parent->SetActive(true);
    EXPECT_EQ(c.enable, 2);
    // First frame with the component active: it runs Start and the first Update. The off and on
    // that follows brings another OnDisable and OnEnable but no second Awake or Start, so the last
    // frame adds one Update, giving start 1 and update 2.
    world.Frame(0.016f);
    parent->SetActive(false);
    parent->SetActive(true);
    world.Frame(0.016f);
    EXPECT_EQ(c.awake, 1);
    EXPECT_EQ(c.start, 1);
    EXPECT_EQ(c.update, 2);
}

TEST(ObjectModel, AwakeWaitsForTheFirstActivation) {
    World world;
    GameObject* go = GameObject::Create("go");
    // With the object inactive, AddComponent runs no Awake, which would otherwise meet a null
    // counts.
    go->SetActive(false);
    Counts c;
    go->AddComponent<Counter>()->counts = &c;
    EXPECT_EQ(c.awake, 0);
    go->SetActive(true);
    EXPECT_EQ(c.awake, 1);
    EXPECT_EQ(c.enable, 1);
}

TEST(ObjectModel, TransformHierarchyComposesAndKeepsWorldPoseOnReparent) {
    World world;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    a->GetTransform()->SetPosition({10, 0, 0});
    a->GetTransform()->SetRotation(Quat::Euler(0, 90, 0));
    a->GetTransform()->SetLocalScale({2, 2, 2});
    b->GetTransform()->SetPosition({10, 0, 2});
    // With true the world pose is kept and the local one is worked out: (10,0,2) less the parent's
    // (10,0,0) is (0,0,2), which the parent's yaw and scale of 2 turn into a local x of -1.
    b->GetTransform()->SetParent(a->GetTransform(), true);
    Vec3 p = b->GetTransform()->GetPosition();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.z, 2, 1e-4);
    Vec3 local = b->GetTransform()->GetLocalPosition();
    EXPECT_NEAR(local.x, -1, 1e-4) << "(0,0,2) rotated back by -90 yaw and halved";
    // The local offset, scaled and turned by the parent, is (0,0,2) again, so world x follows the
    // parent to 0.
    a->GetTransform()->SetPosition({0, 0, 0});
    EXPECT_NEAR(b->GetTransform()->GetPosition().x, 0, 1e-4);
    EXPECT_EQ(a->GetTransform()->Find("b"), b->GetTransform());
    // With false the local values are kept instead, so the object jumps in the world: its local x
    // of -1 is now its world x.
    b->GetTransform()->SetParent(nullptr, false);
    EXPECT_NEAR(b->GetTransform()->GetPosition().x, -1, 1e-4) << "local values kept";
}

TEST(ObjectModel, FindObjectOfTypeSkipsInactiveUnlessAsked) {
    World world;
    GameObject* go = GameObject::Create("go");
    Counts c;
    Counter* k = AddCounter(go, c);
    go->SetActive(false);
    EXPECT_EQ(world.FindObjectOfType<Counter>(), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Counter>(true), k);
}

namespace {
class RoutineOwner : public Component {
    WC_TYPE_NAME(RoutineOwner)
public:
    // Counts before it waits, so starting it already gives one tick. It has no end of its own and
    // touches nothing of its owner, so whatever stops it has to come from outside.
    static Routine Tick(int* ticks) {
        for (;;) {
            ++*ticks;
            co_await NextFrame();
        }
    }
};

Routine Steps(std::vector<std::string>* log) {
    log->push_back("a");
    co_await WaitFrames{2};
    log->push_back("b");
    co_await WaitSeconds{0.5f};
    log->push_back("c");
}

Routine Outer(std::vector<std::string>* log) {
    log->push_back("outer-start");
    co_await Steps(log);
    log->push_back("outer-end");
}
} // namespace

TEST(Routines, ARoutineDoesNotOutliveItsOwner) {
    World world;
    GameObject* go = GameObject::Create("go");
    auto* owner = go->AddComponent<RoutineOwner>();
    int ticks = 0;
    RoutineHandle h = owner->StartRoutine(RoutineOwner::Tick(&ticks));
    world.Frame(0.016f);
    world.Frame(0.016f);
    // One tick from StartRoutine, which runs to the first wait, and one from each of the two
    // frames.
    EXPECT_EQ(ticks, 3);
    Destroy(go);
    world.Frame(0.016f);
    world.Frame(0.016f);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(world.GetScheduler().IsRunning(h));
    // The routine has left the scheduler; it is not merely skipped while its owner is gone.
    EXPECT_EQ(world.GetScheduler().RunningCount(), 0u);
}

TEST(Routines, DeactivatingTheOwnerStopsItsRoutines) {
    World world;
    GameObject* go = GameObject::Create("go");
    auto* owner = go->AddComponent<RoutineOwner>();
    int ticks = 0;
    RoutineHandle h = owner->StartRoutine(RoutineOwner::Tick(&ticks));
    go->SetActive(false);
    EXPECT_FALSE(world.GetScheduler().IsRunning(h));
    go->SetActive(true);
    world.Frame(0.016f);
    // The one tick dates from StartRoutine. Activating the object again does not bring a stopped
    // routine back.
    EXPECT_EQ(ticks, 1);
}

TEST(Routines, WaitsForFramesScaledSecondsAndNestedRoutines) {
    World world;
    std::vector<std::string> log;
    RoutineHandle h = world.GetScheduler().Start(Outer(&log), nullptr);
    // Start runs the routine at once, through the nested one, up to its first wait.
    EXPECT_EQ(log, (std::vector<std::string>{"outer-start", "a"}));
    world.Frame(0.1f);
    EXPECT_EQ(log.size(), 2u);
    world.Frame(0.1f);
    EXPECT_EQ(log.back(), "b");
    Time::SetTimeScale(0);
    // Twenty frames of 0.1 s are 2 s of unscaled time, four times the wait, so a wait that ignored
    // the scale would end here.
    for (int i = 0; i < 20; ++i) {
        world.Frame(0.1f);
    }
    EXPECT_EQ(log.back(), "b") << "scaled waits stand still at time scale 0";
    Time::SetTimeScale(1);
    // Five frames of 0.1 s make up the 0.5 s wait. The outer routine has not yet gone on when "c"
    // is logged; the next frame resumes it.
    for (int i = 0; i < 5; ++i) {
        world.Frame(0.1f);
    }
    EXPECT_EQ(log.back(), "c");
    world.Frame(0.1f);
    EXPECT_EQ(log.back(), "outer-end");
    EXPECT_FALSE(world.GetScheduler().IsRunning(h));
}

TEST(Routines, StoppingARoutineFromInsideItselfIsSafe) {
    World world;
    RoutineScheduler& s = world.GetScheduler();
    // Static, because the lambda captures nothing and the handle is known only once Start has
    // returned.
    static RoutineHandle self;
    static int after = 0;
    // A static keeps its value if the test is repeated in one process, so it is reset here.
    after = 0;
    auto body = [](RoutineScheduler* sched) -> Routine {
        // This wait lets Start return and self be assigned before Stop reads it.
        co_await NextFrame();
        sched->Stop(self);
        // The body still reaches this wait after stopping itself but is not resumed from it, so
        // after stays 0.
        co_await NextFrame();
        ++after;
    };
    self = s.Start(body(&s), nullptr);
    world.Frame(0.016f);
    world.Frame(0.016f);
    world.Frame(0.016f);
    EXPECT_FALSE(s.IsRunning(self));
    EXPECT_EQ(after, 0);
}

namespace {
// Changes another component's enabled state from inside its own OnDisable, while the object is
// still being switched off.
class SwitchesSiblingOff : public Component {
    WC_TYPE_NAME(SwitchesSiblingOff)
public:
    Component* sibling = nullptr;
    void OnDisable() override { sibling->SetEnabled(false); }
};
} // namespace

TEST(ObjectModel, EveryEnabledComponentGetsItsDisableWhenTheObjectGoesInactive) {
    World world;
    GameObject* go = GameObject::Create("go");
    go->SetActive(false);
    // Added before the counter, so that the sibling is switched off ahead of its own turn.
    auto* first = go->AddComponent<SwitchesSiblingOff>();
    Counts c;
    Counter* second = go->AddComponent<Counter>();
    second->counts = &c;
    first->sibling = second;
    go->SetActive(true);
    go->SetActive(false);
    // Exactly one: 0 would mean the sibling was passed over because it was already off, 2 that
    // both the switch and the object's deactivation reported it.
    EXPECT_EQ(c.disable, 1);
    EXPECT_FALSE(second->IsEnabled());
}

TEST(ObjectModel, DestroyingAChildAndThenItsParentInOneFrameFreesEachOnce) {
    World world;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->GetTransform());
    Counts c;
    AddCounter(child, c);
    Handle<GameObject> h(child);
    Destroy(child);
    // The child is now due twice, by itself and as part of its parent's tree, yet OnDestroy may
    // run once.
    Destroy(parent);
    world.Frame(0.016);
    EXPECT_FALSE(h);
    EXPECT_EQ(c.destroy, 1);
    EXPECT_TRUE(world.GetObjects().empty());
}

namespace {
// Logs its Update by name; may switch another component on or off from inside its own Update.
class Switcher : public Component {
    WC_TYPE_NAME(Switcher)
public:
    // Update uses log unchecked, so it must be set before the first frame; target may stay null.
    std::vector<std::string>* log = nullptr;
    std::string name;
    Component* target = nullptr;
    bool targetOn = false;
    void Update() override {
        log->push_back(name);
        if (target) {
            target->SetEnabled(targetOn);
        }
    }
};

// Overrides no per-frame callback; counts what reaches it through the base.
class Quiet : public Component {
    WC_TYPE_NAME(Quiet)
public:
    int starts = 0;
    void Start() override { ++starts; }
};
} // namespace

// The per-frame lists follow every change at once: a component switched on by an earlier one in
// the same pass is updated in that pass, one switched off before its turn is not, and the order
// stays the order of joining the world.
TEST(ObjectModel, UpdatesFollowSwitchesMadeDuringThePass) {
    World world;
    std::vector<std::string> log;
    GameObject* go = GameObject::Create("go");
    // The object is active, so Awake and OnEnable have passed before log is set. That works
    // because Switcher overrides only Update, which waits for a frame.
    auto add = [&](const char* name) {
        auto* s = go->AddComponent<Switcher>();
        s->log = &log;
        s->name = name;
        return s;
    };
    Switcher* a = add("a");
    Switcher* b = add("b");
    Switcher* c = add("c");
    Switcher* d = add("d");
    // Even on an active object, Start has not run when AddComponent returns.
    EXPECT_EQ(go->AddComponent<Quiet>()->starts, 0);
    world.Frame(1.0 / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "d"}));

    c->SetEnabled(false);
    a->target = c; // a switches c back on before c's turn
    a->targetOn = true;
    b->target = d; // b switches d off before d's turn
    log.clear();
    world.Frame(1.0 / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));

    // Off with its object, back in its old place when the object comes back.
    a->target = b->target = nullptr;
    // b left d switched off in the last pass, so d needs its own flag back before the object goes
    // off and on.
    d->SetEnabled(true);
    go->SetActive(false);
    log.clear();
    world.Frame(1.0 / 60);
    EXPECT_TRUE(log.empty());
    go->SetActive(true);
    world.Frame(1.0 / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "d"}));

    Destroy(b);
    // The log is cleared after Destroy, so the next check covers the frame that follows it, in
    // which b must not update.
    log.clear();
    world.Frame(1.0 / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "d"}));
}

// Versions tell readers (physics, navigation) that a world pose may have moved: any write that
// changes a value of the transform or of an ancestor, or a new parent. A write of the same value
// is no change. World matrices stay right however the subtree was read in between.
TEST(ObjectModel, TransformVersionsAndMatricesFollowRealChangesOnly) {
    World world;
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", root->GetTransform());
    GameObject* leaf = GameObject::Create("leaf", mid->GetTransform());
    Transform* r = root->GetTransform();
    Transform* m = mid->GetTransform();
    Transform* l = leaf->GetTransform();
    m->SetLocalPosition({1, 0, 0});
    l->SetLocalPosition({0, 0, 2});

    uint32_t v = l->GetVersion();
    // These writes repeat the values in place: the leaf's own position, and the unit scale and
    // identity rotation a new transform starts with.
    l->SetLocalPosition({0, 0, 2});
    r->SetLocalScale({1, 1, 1});
    m->SetLocalRotation(Quat::Identity());
    EXPECT_EQ(l->GetVersion(), v) << "writes of the same values";

    // Reads the leaf before the root moves, so a world matrix worked out now has to be replaced
    // later.
    EXPECT_NEAR(l->GetPosition().z, 2, 1e-5f);
    r->SetLocalPosition({0, 5, 0});
    EXPECT_NE(l->GetVersion(), v) << "an ancestor moved";
    // The middle is read first, then the root moves again: the leaf must still see both moves.
    EXPECT_NEAR(m->GetPosition().y, 5, 1e-5f);
    // The version is taken again after the reads, so the second move has to change it on its own.
    v = l->GetVersion();
    r->SetLocalPosition({0, 7, 0});
    EXPECT_NE(l->GetVersion(), v);
    EXPECT_NEAR(l->GetPosition().y, 7, 1e-5f);
    EXPECT_NEAR(l->GetPosition().x, 1, 1e-5f);

    v = l->GetVersion();
    GameObject* other = GameObject::Create("other");
    other->GetTransform()->SetLocalPosition({3, 0, 0});
    // The leaf keeps its local (0,0,2), so under the new parent x is 3, and the old root's height
    // of 7 must be gone.
    l->SetParent(other->GetTransform(), false);
    EXPECT_NE(l->GetVersion(), v) << "a new parent";
    EXPECT_NEAR(l->GetPosition().x, 3, 1e-5f);
    EXPECT_NEAR(l->GetPosition().y, 0, 1e-5f);
}
