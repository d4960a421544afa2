/*
 * Turns scene load and unload requests into work done at fixed points of the frame. A load waits
 * in m_pendingLoads until ProcessPending builds it from JSON at the start of the next frame. An
 * unload hides the scene and destroys its roots at once, then moves from m_unloading to m_unloaded
 * in ProcessUnloaded, and the next ProcessPending frees the Scene and calls back. World must
 * therefore run ProcessUnloaded after its destroy queue, so that the objects are gone before the
 * scene is.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace engine {

// Returns a fresh list, so callers may destroy the objects while looping over it. Objects already
// waiting for destruction are left out.
std::vector<GameObject*> Scene::GetRootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& go : World::Current().GetObjects()) {
        if (!go->GetTransform()->GetParent() && go->GetScene() == this && !go->IsDestroyPending()) {
            out.push_back(go.get());
        }
    }
    return out;
}

SceneManager::SceneManager(World& world) : m_world(world) {
    m_active = CreateScene("Main");
    m_active->m_loaded = true;
    m_persistent = CreateScene("DontDestroyOnLoad");
    m_persistent->m_loaded = true;
}

SceneManager::~SceneManager() = default;

Scene* SceneManager::CreateScene(const std::string& name) {
    auto s = std::make_unique<Scene>();
    s->m_name = name;
    Scene* raw = s.get();
    m_scenes.push_back(std::move(s));
    return raw;
}

// Skips scenes being unloaded, so a new scene can take the same name before the old one is freed.
// With duplicate names the earliest created wins.
Scene* SceneManager::GetScene(const std::string& name) const {
    for (const auto& s : m_scenes) {
        if (s->m_name == name && !s->m_unloading) {
            return s.get();
        }
    }
    return nullptr;
}

bool SceneManager::IsLoaded(const std::string& name) const {
    Scene* s = GetScene(name);
    return s && s->m_loaded;
}

void SceneManager::SetActiveScene(Scene* s) {
    if (s) {
        m_active = s;
    }
}

// The scene is set on the root, because Transform::SetParent clears the scene of an object that
// gains a parent. Passing a child therefore keeps its whole tree.
void SceneManager::DontDestroyOnLoad(GameObject* go) {
    if (!go) {
        return;
    }
    Transform* root = go->GetTransform()->GetRoot();
    root->GetGameObject()->m_scene = m_persistent;
}

std::vector<std::string> SceneManager::GetBuildScenes() const {
    std::vector<std::string> out;
    std::error_code ec;
    std::filesystem::path dir(Resources::PathOf("scenes"));
    // The error_code overloads report failure without throwing, so a missing directory gives an
    // empty list.
    for (auto it = std::filesystem::directory_iterator(dir, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (it->path().extension() == ".json") {
            out.push_back(it->path().stem().string());
        }
    }
    // Directory iteration has no defined order; sorting keeps the list stable between runs.
    std::sort(out.begin(), out.end());
    return out;
}

void SceneManager::LoadSceneAdditive(const std::string& name, SceneCallback onLoaded) {
    m_pendingLoads.push_back({name, std::move(onLoaded)});
}

Scene* SceneManager::LoadSceneNow(const std::string& name) {
    Scene* scene = CreateScene(name);
    const nlohmann::json* file = Resources::LoadJson("scenes/" + name + ".json");
    if (file) {
        ObjectBuilder builder("scenes/" + name);
        builder.BuildScene(*file, scene);
    }
    scene->m_loaded = true;
    return scene;
}

void SceneManager::ProcessPending() {
    if (!m_pendingLoads.empty()) {
        std::vector<PendingLoad> loads;
        // Swapping first lets a callback request another load: it lands in the emptied member list
        // and is built next frame, not during this loop.
        loads.swap(m_pendingLoads);
        for (auto& l : loads) {
            Scene* s = LoadSceneNow(l.name);
            if (l.callback) {
                l.callback(s);
            }
        }
    }
    if (!m_unloaded.empty()) {
        std::vector<PendingUnload> done;
        done.swap(m_unloaded);
        for (auto& u : done) {
            std::string name = u.scene->m_name;
            m_scenes.erase(std::remove_if(m_scenes.begin(), m_scenes.end(),
                                          [&](const auto& s) { return s.get() == u.scene; }),
                           m_scenes.end());
            if (u.callback) {
                // The Scene was freed just above, so the callback gets null. An unload requested
                // during Update of frame 10 reports here in frame 11.
                u.callback(nullptr);
            }
        }
    }
}

void SceneManager::UnloadScene(const std::string& name, SceneCallback onUnloaded) {
    Scene* s = GetScene(name);
    // The persistent scene is refused as well. A load that is still queued has no Scene yet, so it
    // counts as not loaded and is not cancelled.
    if (!s || s == m_persistent || !s->m_loaded) {
        Log("scene \"" + name + "\" is not loaded; nothing to unload");
        if (onUnloaded) {
            onUnloaded(nullptr);
        }
        return;
    }
    s->m_unloading = true;
    for (GameObject* go : s->GetRootObjects()) {
        m_world.Destroy(go);
    }
    if (m_active == s) {
        m_active = m_scenes.front().get();
    }
    m_unloading.push_back({s, std::move(onUnloaded)});
}

void SceneManager::ProcessUnloaded() {
    // The scene's objects were destroyed this frame; report at the start of the next one.
    for (auto& u : m_unloading) {
        u.scene->m_loaded = false;
        m_unloaded.push_back(std::move(u));
    }
    m_unloading.clear();
}

// Takes in the roots of all scenes, the persistent one included. They are only queued here;
// World's destructor runs the destroy queue right after.
void SceneManager::DestroyAll() {
    std::vector<GameObject*> roots;
    for (const auto& go : m_world.GetObjects()) {
        if (!go->GetTransform()->GetParent()) {
            roots.push_back(go.get());
        }
    }
    for (GameObject* go : roots) {
        m_world.Destroy(go);
    }
}

} // namespace engine
