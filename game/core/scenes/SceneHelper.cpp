/*
 * Reloads, loads, unloads and looks up scenes by name through the current world's scene manager.
 * Name checks go against the build's scene list, while unloading in bulk or for a reload is
 * limited to scenes that IsFileScene accepts. It keeps no state of its own.
 */
#include "game/core/scenes/SceneHelper.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

#include <algorithm>

namespace TQGameplay {

namespace {
engine::SceneManager& Scenes() {
    return engine::World::Current().GetScenes();
}

// Scenes built from files: not the world's own start scene or the persistent one.
bool IsFileScene(const engine::Scene& scene) {
    // The world's start scene is recognised by being first in the list, so this relies on that
    // order and on the list not being empty.
    return scene.IsLoaded() && &scene != Scenes().GetPersistentScene() &&
           &scene != Scenes().GetScenes().front().get();
}
} // namespace

void SceneHelper::ReloadScene() {
    const auto& all = Scenes().GetScenes();
    // Walks backwards because the newest scene is at the end of the list.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (IsFileScene(**it)) {
            const std::string name = (*it)->GetName();
            // The name is captured by value, since the callback may run after this function has
            // returned, and the load waits for the unload to report back.
            Scenes().UnloadScene(name, [name](engine::Scene*) { Scenes().LoadSceneAdditive(name); });
            return;
        }
    }
}

bool SceneHelper::LoadSceneByName(const std::string& m_name, LoadSceneMode mode) {
    // Checked before anything is unloaded, so an unknown name leaves the current scenes alone.
    if (!IsSceneValid(m_name)) {
        return false;
    }
    if (mode == LoadSceneMode::SINGLE) {
        // Names are gathered first so that unloading cannot disturb the list while it is being
        // walked.
        std::vector<std::string> others;
        for (const auto& scene : Scenes().GetScenes()) {
            if (IsFileScene(*scene)) {
                others.push_back(scene->GetName());
            }
        }
        for (const std::string& name : others) {
            Scenes().UnloadScene(name);
        }
    }
    Scenes().LoadSceneAdditive(m_name);
    return true;
}

bool SceneHelper::IsSceneValid(const std::string& m_name) {
    const std::vector<std::string> names = GetAllSceneNamesInBuildIndex();
    return std::find(names.begin(), names.end(), m_name) != names.end();
}

bool SceneHelper::UnloadScene(const std::string& m_name) {
    if (!Scenes().IsLoaded(m_name)) {
        return false;
    }
    Scenes().UnloadScene(m_name);
    return true;
}

std::vector<std::string> SceneHelper::GetAllSceneNamesInBuildIndex() {
    return Scenes().GetBuildScenes();
}

} // namespace TQGameplay
