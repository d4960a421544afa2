/*
 * Owns the game objects and drives them through each frame. Frame() advances the static clocks,
 * then runs pending scene loads, input, fixed steps, queued Starts, Update, routines, animation,
 * LateUpdate, rendering and end-of-frame routines in that order, and then frees what was
 * destroyed. Components enter the per-frame lists through RefreshCallbacks and the start queue
 * through QueueStart. Destroy only queues the freeing, which ProcessDestroyQueue carries out at
 * the end of the frame, or earlier through DestroyImmediate. Systems are borrowed pointers, called
 * in the order they were added.
 */
#include "engine/core/World.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace engine {

namespace {
// Worlds stack: each remembers the one that was current before it and restores it when destroyed,
// so they must be destroyed in reverse order of creation.
World* g_current = nullptr;
constexpr int MAX_FIXED_STEPS_PER_FRAME = 8;
} // namespace

World::World() : m_previous(g_current) {
    g_current = this;
    // The clocks are static, so without this a new world would carry on from the previous one's
    // time and frame count.
    Time::s = Time::State{};
    m_scenes = std::make_unique<SceneManager>(*this);
}

World::~World() {
    // Objects go while this world is still the current one, so their OnDestroy can reach it
    // through Current().
    DestroyAllObjects();
    g_current = m_previous;
}

void World::DestroyAllObjects() {
    m_quitting = true;
    m_scenes->DestroyAll();
    ProcessDestroyQueue();
}

// Needs a current world; ask HasCurrent() first where there may be none.
World& World::Current() {
    return *g_current;
}
bool World::HasCurrent() {
    return g_current != nullptr;
}

void World::AddSystem(ISystem* system) {
    if (std::find(m_systems.begin(), m_systems.end(), system) == m_systems.end()) {
        m_systems.push_back(system);
    }
}

void World::RemoveSystem(ISystem* system) {
    m_systems.erase(std::remove(m_systems.begin(), m_systems.end(), system), m_systems.end());
}

// A root joins the active scene. A child keeps its local values under the parent and has no scene
// of its own, as SetParent clears that field.
GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = go.get();
    // Lets FreeObject find the owning slot without a search, so it must be updated whenever the
    // object changes slot.
    raw->m_worldIndex = m_objects.size();
    m_objects.push_back(std::move(go));
    if (parent) {
        raw->m_transform->SetParent(parent, false);
    } else {
        raw->m_scene = m_scenes->GetActiveScene();
    }
    return raw;
}

void World::OnComponentAdded(Component* c) {
    c->m_worldSeq = m_nextSeq++;
    m_components.push_back(c);
}

// m_listed remembers whether the component is in its lists, so repeated calls neither insert twice
// nor erase twice. Erasing picks the lists by the same m_callbacks bits as inserting, so those
// bits must not change while the component is listed.
void World::RefreshCallbacks(Component* c) {
    const bool live = c->m_callbacks != 0 && c->IsLiveForCallbacks();
    if (live == c->m_listed) {
        return;
    }
    c->m_listed = live;
    const std::pair<uint8_t, CallbackList*> lists[] = {{Component::CALLS_UPDATE, &m_updates},
                                                       {Component::CALLS_LATE_UPDATE, &m_lateUpdates},
                                                       {Component::CALLS_FIXED_UPDATE, &m_fixedUpdates}};
    for (const auto& [bit, list] : lists) {
        if (c->m_callbacks & bit) {
            live ? list->Insert(c) : list->Erase(c);
        }
    }
}

void World::QueueStart(Component* c) {
    // Keeps a component to one queue entry, however often it is queued before its Start.
    if (!c->m_started && !c->m_startQueued) {
        c->m_startQueued = true;
        m_startQueue.push_back(c);
    }
}

void World::OnDeactivated(Component* c) {
    m_scheduler.StopAllOwnedBy(c);
}

// Scans the objects in slot order and passes over inactive ones. With duplicate names the result
// can change after a free, because FreeObject reorders the slots.
GameObject* World::Find(const std::string& name) const {
    for (const auto& go : m_objects) {
        if (!go->m_destroyPending && go->m_activeInHierarchy && go->GetName() == name) {
            return go.get();
        }
    }
    return nullptr;
}

void World::Frame(double realDelta) {
    if (!std::isfinite(realDelta) || realDelta < 0) {
        realDelta = 0;
    }
    Time::State& t = Time::s;
    ++t.frameCount;
    // The cap applies before the scale. With the default cap, a stall of 0.5 s advances scaled
    // time by 0.1 s, or by 0.2 s at a scale of 2, while the real clock gets the full 0.5 s.
    const double scaled = std::min(realDelta, static_cast<double>(t.maximumDeltaTime)) * t.timeScale;
    t.unscaledDeltaTime = static_cast<float>(realDelta);
    t.deltaTime = static_cast<float>(scaled);
    t.time += scaled;
    t.realtime += realDelta;

    m_scenes->ProcessPending();
    for (ISystem* s : m_systems) {
        s->OnInput();
    }
    RunFixedSteps(scaled);
    RunStarts();
    // Components added during a pass wait for their Start.
    m_updates.Run(m_nextSeq - 1, [](Component* c) { c->Update(); });
    // Routines resume after Update and before animation, so LateUpdate sees the results of all
    // three.
    m_scheduler.ResumeFrame();
    for (ISystem* s : m_systems) {
        s->OnAnimate(t.deltaTime);
    }
    m_lateUpdates.Run(m_nextSeq - 1, [](Component* c) { c->LateUpdate(); });
    for (ISystem* s : m_systems) {
        s->OnRender();
    }
    // Runs before the destroy queue, so whatever these routines destroy is still freed in this
    // frame.
    m_scheduler.ResumeEndOfFrame();
    ProcessDestroyQueue();
    m_scenes->ProcessUnloaded();
    for (ISystem* s : m_systems) {
        s->OnFrameEnd();
    }
}

void World::RunFixedSteps(double scaledDelta) {
    Time::State& t = Time::s;
    m_fixedAccumulator += scaledDelta;
    int steps = 0;
    // Time short of a full step carries over: 0.05 s at a step of 0.02 runs two steps and leaves
    // 0.01. The small tolerance lets a step run when rounding leaves the sum just below it.
    while (m_fixedAccumulator >= t.fixedDeltaTime - 1e-7 && steps < MAX_FIXED_STEPS_PER_FRAME) {
        m_fixedAccumulator -= t.fixedDeltaTime;
        ++steps;
        t.inFixedStep = true;
        for (ISystem* s : m_systems) {
            s->OnPhysicsStep(t.fixedDeltaTime);
        }
        for (ISystem* s : m_systems) {
            s->OnTriggerDispatch();
        }
        m_fixedUpdates.Run(m_nextSeq - 1, [](Component* c) { c->FixedUpdate(); });
        // Advanced after FixedUpdate, so the callbacks read the time at which the step began.
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = false;
    }
    if (steps == MAX_FIXED_STEPS_PER_FRAME) {
        // Drops the backlog down to one step, so a slow frame does not burden the next ones: 0.3 s
        // at a step of 0.02 runs 8 steps, leaves 0.14 and keeps 0.02.
        m_fixedAccumulator = std::min(m_fixedAccumulator, static_cast<double>(t.fixedDeltaTime));
    }
}

void World::RunStarts() {
    // Starts may enable more components; those start in this pass too.
    for (size_t i = 0; i < m_startQueue.size(); ++i) {
        // Read by index, since a Start may grow the queue and move its storage. A null entry is a
        // component that was freed while it waited.
        Component* c = m_startQueue[i];
        if (!c) {
            continue;
        }
        if (c->m_destroyPending || c->m_started) {
            c->m_startQueued = false;
            continue;
        }
        if (!c->IsActiveAndEnabled()) {
            // Started when it is next enabled.
            c->m_startQueued = false;
            continue;
        }
        c->m_startQueued = false;
        // Set before the call, so switching the component off and on inside its own Start does not
        // queue it again. Refreshing first lets this frame's Update pass reach it.
        c->m_started = true;
        RefreshCallbacks(c);
        c->Start();
    }
    m_startQueue.clear();
}

void World::Destroy(GameObject* go) {
    if (!go || go->m_destroyPending) {
        return;
    }
    // Inactive at once; the whole subtree goes with it.
    go->SetActive(false);
    // The whole subtree is marked but only its top is queued. Descendants are looked up again when
    // the queue runs, so a child attached in the meantime goes too.
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->m_destroyPending = true;
        for (Transform* c : g->m_transform->GetChildren()) {
            stack.push_back(c->GetGameObject());
        }
    }
    m_destroyObjects.push_back(go);
}

void World::Destroy(Component* c) {
    if (!c || c->m_destroyPending) {
        return;
    }
    // An object cannot do without its transform, so destroying that destroys the object.
    if (dynamic_cast<Transform*>(c)) {
        Destroy(c->GetGameObject());
        return;
    }
    if (c->m_destroyQueued) {
        return;
    }
    // Separate from m_destroyPending, which is set only once OnDestroy has run and makes the later
    // steps skip the component.
    c->m_destroyQueued = true;
    c->GetTransform()->MarkTreeChanged();
    RefreshCallbacks(c);
    m_destroyComponents.push_back(c);
}

void World::DestroyImmediate(GameObject* go) {
    if (!go) {
        return;
    }
    Destroy(go);
    // Drains the whole queue, so everything destroyed earlier in the frame is freed here as well.
    ProcessDestroyQueue();
}

void World::DestroyTree(GameObject* go, std::vector<GameObject*>& doomed,
                        std::unordered_set<GameObject*>& seen) {
    // A child destroyed on its own and then with its parent is listed once.
    if (!seen.insert(go).second) {
        return;
    }
    doomed.push_back(go);
    for (Transform* c : go->m_transform->GetChildren()) {
        DestroyTree(c->GetGameObject(), doomed, seen);
    }
}

// Runs at the end of the frame (and at unload). Each pass takes what was queued so far; callbacks of
// this pass may queue more, which the next pass takes, so the loop ends only when nothing is left.
void World::ProcessDestroyQueue() {
    while (!m_destroyObjects.empty() || !m_destroyComponents.empty()) {
        std::vector<Component*> comps;
        // Swapped out so that callbacks queue into fresh lists while these are walked.
        comps.swap(m_destroyComponents);
        std::vector<GameObject*> roots;
        roots.swap(m_destroyObjects);

        // 1. Components destroyed on their own: disable, stop their routines, OnDestroy. One whose
        //    object is going too is left to step 2, so it hears its callbacks once.
        for (Component* c : comps) {
            if (c->m_destroyPending || c->m_gameObject->m_destroyPending) {
                continue;
            }
            // A component that is switched off gets no OnDisable here, and one that never awoke
            // gets neither callback.
            if (c->m_awoken && c->m_enabled && c->m_gameObject->m_activeInHierarchy) {
                c->OnDisable();
            }
            m_scheduler.StopAllOwnedBy(c);
            if (c->m_awoken) {
                c->OnDestroy();
            }
            c->m_destroyPending = true;
        }
        // 2. Objects: every object under a queued root (once, however often it was queued), parents
        //    before children; each component hears OnDestroy (their OnDisable came when the object was
        //    switched off at Destroy time).
        std::vector<GameObject*> doomed;
        std::unordered_set<GameObject*> seen;
        for (GameObject* r : roots) {
            DestroyTree(r, doomed, seen);
        }
        for (GameObject* g : doomed) {
            // Index 0 is left out; the transform is marked by itself after the loop. The size is
            // read again each round, so a component added by an OnDestroy is covered too.
            for (size_t i = 1; i < g->m_components.size(); ++i) {
                Component* c = g->m_components[i].get();
                if (c->m_destroyPending) {
                    continue;
                }
                m_scheduler.StopAllOwnedBy(c);
                if (c->m_awoken) {
                    c->OnDestroy();
                }
                c->m_destroyPending = true;
            }
            g->m_transform->m_destroyPending = true;
        }

        // 3. Unlink before freeing: nothing may point at freed components (the world's list, the
        //    per-frame callback lists, the queue of pending Starts, a surviving object's own list).
        auto freed = [](Component* c) { return c->m_destroyPending; };
        m_components.erase(std::remove_if(m_components.begin(), m_components.end(), freed),
                           m_components.end());
        for (CallbackList* list : {&m_updates, &m_lateUpdates, &m_fixedUpdates}) {
            list->EraseIf(freed);
        }
        for (Component*& c : m_startQueue) {
            // Nulled rather than erased, because RunStarts may be walking this queue by index when
            // a Start calls DestroyImmediate.
            if (c && c->m_destroyPending) {
                c = nullptr;
            }
        }
        for (Component* c : comps) {
            GameObject* g = c->m_gameObject;
            // A doomed object still owns its components and frees them along with itself.
            if (g->m_destroyPending) {
                continue;
            }
            auto& list = g->m_components;
            // Dropping the owning pointer frees the component, so the lists above must have let go
            // of it first.
            list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }),
                       list.end());
        }
        // 4. Free: detach the roots from surviving parents, then free children before parents so no
        //    parent is freed under a live child.
        for (GameObject* r : roots) {
            // Needed for nested roots too. If child c was queued before its parent p, doomed holds
            // c, p and the reverse walk frees p first; by then c is no longer under it.
            r->m_transform->SetParent(nullptr, false);
        }
        for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
            FreeObject(*it);
        }
    }
}

void World::FreeObject(GameObject* go) {
    size_t idx = go->m_worldIndex;
    // Does nothing unless the slot really holds this object.
    if (idx >= m_objects.size() || m_objects[idx].get() != go) {
        return;
    }
    if (Transform* p = go->m_transform->GetParent()) {
        auto& siblings = p->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), go->m_transform), siblings.end());
    }
    go->m_transform->m_parent = nullptr;
    // Children still attached become roots, so none keeps a pointer to a freed parent.
    for (Transform* c : go->m_transform->m_children) {
        c->m_parent = nullptr;
    }
    go->m_transform->m_children.clear();
    // Swapping with the last slot avoids shifting the rest: freeing B from A, B, C, D leaves A, D,
    // C, with D's index now 1. The pop below then frees the object.
    if (idx != m_objects.size() - 1) {
        std::swap(m_objects[idx], m_objects.back());
        m_objects[idx]->m_worldIndex = idx;
    }
    m_objects.pop_back();
}

void World::BroadcastApplicationPause(bool paused) {
    // Walks a copy, as a callback may add components and so move the list's storage. Those added
    // now do not hear this call.
    std::vector<Component*> comps = m_components;
    for (Component* c : comps) {
        if (!c->m_destroyPending && c->m_awoken) {
            c->OnApplicationPause(paused);
        }
    }
}

void World::BroadcastApplicationQuit() {
    // Set before the callbacks, so they already run with the world marked as quitting.
    m_quitting = true;
    std::vector<Component*> comps = m_components;
    for (Component* c : comps) {
        if (!c->m_destroyPending && c->m_awoken) {
            c->OnApplicationQuit();
        }
    }
}

} // namespace engine
