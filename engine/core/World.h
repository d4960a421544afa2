#pragma once
#include "engine/core/detail/CallbackList.h"
#include "engine/core/detail/RoutineScheduler.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

class GameObject;
class Component;
class Transform;
class Scene;
class SceneManager;

// A module that takes part in the frame: physics, animators, input, rendering.
class ISystem {
public:
    virtual ~ISystem() = default;
    virtual void OnInput() {}
    virtual void OnPhysicsStep(float /*fixedDelta*/) {}
    virtual void OnTriggerDispatch() {}
    virtual void OnAnimate(float /*deltaTime*/) {}
    virtual void OnRender() {}
    // After deferred destruction, when no object of the frame is left half-gone.
    virtual void OnFrameEnd() {}
};

// Owns every game object and runs the fixed frame order:
// input, fixed steps (physics, triggers, FixedUpdate), Start, Update, routines, animators, LateUpdate,
// render, end-of-frame routines, deferred destruction.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that objects are created in. One at a time; the newest constructed is current.
    // A global on purpose: components, routines, Instantiate and the systems' per-world tables all
    // need "the running scene graph" from code that has no world to hand, the way game code expects
    // one live scene. Set by a world's constructor and cleared by its destructor; a test that builds
    // its own world makes it current for as long as it lives. Current() on no world is a bug.
    static World& Current();
    static bool HasCurrent();

    // Advances the clocks by realDelta seconds of real time and runs one frame.
    void Frame(double realDelta);

    void AddSystem(ISystem* system);
    void RemoveSystem(ISystem* system);

    RoutineScheduler& GetScheduler() { return m_scheduler; }
    SceneManager& GetScenes() { return *m_scenes; }

    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    void Destroy(GameObject* go);
    void Destroy(Component* c);
    // Destroys now, callbacks included; for unloading and shutting down.
    void DestroyImmediate(GameObject* go);

    // First component of type T on an active object (or any object when includeInactive).
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : m_components) {
            if (auto* t = dynamic_cast<T*>(c)) {
                if (IsFindable(c, includeInactive)) {
                    return t;
                }
            }
        }
        return nullptr;
    }
    template <class T> void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (Component* c : m_components) {
            if (auto* t = dynamic_cast<T*>(c)) {
                if (IsFindable(c, includeInactive)) {
                    out.push_back(t);
                }
            }
        }
    }
    GameObject* Find(const std::string& name) const;
    const std::vector<std::unique_ptr<GameObject>>& GetObjects() const { return m_objects; }

    // Destroys every object now, callbacks included, and marks the world as quitting. Systems that
    // objects unregister from (physics, navigation) must still be alive; they may go afterwards.
    void DestroyAllObjects();

    // Set while the application shuts down; singletons stop creating themselves then.
    bool IsQuitting() const { return m_quitting; }
    void SetQuitting() { m_quitting = true; }
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();

    // Called by objects and components as they change; not for game code.
    void OnComponentAdded(Component* c);
    void QueueStart(Component* c);
    void OnDeactivated(Component* c);
    // Puts the component into or takes it out of the per-frame callback lists after any change to
    // what makes it live (started, enabled, its object's activity, destruction).
    void RefreshCallbacks(Component* c);

private:
    bool IsFindable(const Component* c, bool includeInactive) const {
        return !c->m_destroyPending && !c->m_destroyQueued && (includeInactive || c->IsActiveAndEnabled());
    }
    void RunFixedSteps(double scaledDelta);
    void RunStarts();
    void ProcessDestroyQueue();
    void DestroyTree(GameObject* go, std::vector<GameObject*>& doomed, std::unordered_set<GameObject*>& seen);
    void FreeObject(GameObject* go);

    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<Component*> m_components;
    CallbackList m_updates;
    CallbackList m_lateUpdates;
    CallbackList m_fixedUpdates;
    uint64_t m_nextSeq = 1;
    std::vector<Component*> m_startQueue;
    std::vector<GameObject*> m_destroyObjects;
    std::vector<Component*> m_destroyComponents;
    std::vector<ISystem*> m_systems;
    RoutineScheduler m_scheduler;
    std::unique_ptr<SceneManager> m_scenes;
    double m_fixedAccumulator = 0;
    bool m_quitting = false;
    bool m_componentsDirty = false;
    World* m_previous = nullptr;
};

} // namespace engine
