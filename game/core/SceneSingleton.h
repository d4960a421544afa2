#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

#include <type_traits>

// Base of the scene-wide managers. Instance finds the manager in the loaded scenes or creates it;
// the first instance of T survives scene loads and runs Init; any later T removes itself at once.
// A global per manager type, like any game's managers: the game manager, the screen stack and the
// like are reached from stage objects that are loaded and unloaded under them. The instance is a scene
// object (it lives in the world, is destroyed with it, and Exist() answers false afterwards); once
// the application is quitting, Instance() creates nothing, so shutdown never resurrects a manager.
// An abstract T is never created: Instance answers none until one of its concrete kinds exists.
template <class T> class SceneSingleton : public engine::Component {
public:
    static T* Instance() {
        if (T* t = s_instance.Get()) {
            return t;
        }
        if (!engine::World::HasCurrent() || engine::World::Current().IsQuitting()) {
            return nullptr;
        }
        engine::World& world = engine::World::Current();
        T* found = world.FindObjectOfType<T>();
        if constexpr (std::is_abstract_v<T>) {
            // An abstract manager (the bank) is only ever one of its authored variants.
            if (!found) {
                return nullptr;
            }
        } else if (!found) {
            // A run-time object of our own; nothing authored refers to it.
            engine::GameObject* go = engine::GameObject::Create(T::TYPE_NAME);
            found = go->template AddComponent<T>();
        }
        if (!s_instance) {
            // Through the base: a manager may have a Register of its own.
            static_cast<SceneSingleton*>(found)->Register();
        }
        return s_instance.Get();
    }
    static bool Exist() { return static_cast<bool>(s_instance); }
    static void Touch() { Instance(); }

    // Registration happens here; managers set themselves up in Init.
    void Awake() final {
        if (s_instance && s_instance.Get() != this) {
            engine::Destroy(this);
            return;
        }
        if (!s_instance) {
            Register();
        }
    }
    virtual bool PerisistBetweenScenes() const { return false; }

protected:
    virtual void Init() = 0;

private:
    void Register() {
        s_instance = static_cast<T*>(this);
        engine::World::Current().GetScenes().DontDestroyOnLoad(GetGameObject());
        Init();
    }
    inline static engine::Handle<T> s_instance;
};
