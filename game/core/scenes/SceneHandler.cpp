/*
 * Loads scenarios additively and chains their scene roots end to start. LoadScenario sets the
 * position for the next root and records the scene names; each root then registers itself, is
 * moved into place and leaves its own end position and direction for the one after it. Roots and
 * names are kept per scenario key, which is how an unload finds what to remove. Callbacks run from
 * routines, one frame after the work was started.
 */
#include "game/core/scenes/SceneHandler.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneManager.h"
#include "game/core/scenes/SceneRoot.h"

#include <algorithm>

namespace TQGameplay {

WC_REGISTER_COMPONENT(SceneHandler);

namespace {
// Compared with squared lengths, so a direction shorter than 0.001 counts as zero.
constexpr float MIN_DIRECTION = 1e-6f;
}

void SceneHandler::Fields(engine::FieldSet& f) {
    f.Field("m_sceneStartOffset", m_sceneStartOffset);
    f.Field("m_useOrientation", m_useOrientation);
}

void SceneHandler::LoadScenario(const std::string& key, const std::string& scene, Callback sceneLoaded,
                                bool resetPosition, bool keepSamePos) {
    LoadScenario(key, std::vector<std::string>{scene}, std::move(sceneLoaded), resetPosition, keepSamePos);
}

void SceneHandler::LoadScenario(const std::string& key, const std::vector<std::string>& scenes,
                                Callback scenarioLoaded, bool resetPosition, bool keepSamePos) {
    m_currentLoadingStage = key;
    engine::Vec3 start;
    // keepSamePos wins over resetPosition. It reuses the start of the last scenario, reset goes to
    // the origin, and otherwise the new scenario continues where the last registered root ended.
    if (keepSamePos) {
        start = m_lastScenarioStartPosition;
        m_nextRootPosition = start;
    } else if (resetPosition) {
        start = engine::Vec3();
        m_lastScenarioStartPosition = start;
    } else {
        start = m_nextRootPosition;
        m_lastScenarioStartPosition = start;
    }
    // The offset goes only into the next root position, not into the remembered start, so repeated
    // loads with keepSamePos do not drift: a start at z 30 with an offset of 2 places the root at
    // 32 every time.
    m_nextRootPosition = start + m_sceneStartOffset;
    auto& names = m_loadedSceneNames[key];
    for (const std::string& scene : scenes) {
        // Recorded before the load starts, because ScenarioOf matches a registering root by these
        // names. Loading again under the same key appends to the list.
        names.push_back(scene);
        engine::World::Current().GetScenes().LoadSceneAdditive(scene);
    }
    StartRoutine(AfterLoad(std::move(scenarioLoaded)));
}

engine::Routine SceneHandler::AfterLoad(Callback callback) {
    co_await engine::NextFrame{};
    if (callback) {
        callback();
    }
    // Cleared so that the first root of the next scenario keeps its authored facing instead of
    // turning to the end of this one.
    m_nextRootForward = engine::Vec3();
}

void SceneHandler::RegisterRoot(SceneRoot* newSceneRoot) {
    if (!newSceneRoot) {
        return;
    }
    engine::Transform* t = newSceneRoot->GetTransform();
    // A zero direction (the one left after a load) keeps the authored facing.
    if (m_useOrientation && m_nextRootForward.SqrLength() > MIN_DIRECTION) {
        // The rotation comes before the start and end points are read, so that they can reflect
        // the final facing.
        t->SetRotation(engine::Quat::LookRotation(m_nextRootForward.Normalized()));
    }
    // Puts the root's start point, not its origin, on the target. With the target at z 20, a start
    // point of -5 and an end point of 5, the root lands at 25 and the next target is 30.
    t->SetPosition(m_nextRootPosition - newSceneRoot->StartPoint());
    const engine::Vec3 forward = newSceneRoot->EndPointForward();
    m_nextRootForward = forward.SqrLength() > MIN_DIRECTION ? forward.Normalized() : engine::Vec3();
    m_nextRootPosition = t->GetPosition() + newSceneRoot->EndPoint();
    m_loadedSceneRoots[ScenarioOf(newSceneRoot)].emplace_back(newSceneRoot);
}

std::string SceneHandler::ScenarioOf(const SceneRoot* root) const {
    // Two scenarios started in one frame load together; a root belongs to the one that named its scene.
    const engine::Scene* scene = root->GetGameObject()->GetScene();
    const std::string sceneName = scene ? scene->GetName() : std::string();
    auto names = [&](const std::string& key) {
        auto it = m_loadedSceneNames.find(key);
        return it != m_loadedSceneNames.end() &&
               std::find(it->second.begin(), it->second.end(), sceneName) != it->second.end();
    };
    // The latest scenario is tried first, so it wins when two scenarios list the same scene name.
    // The others are tried in key order, and a root whose scene nobody listed falls to the latest
    // one.
    if (names(m_currentLoadingStage)) {
        return m_currentLoadingStage;
    }
    for (const auto& [key, scenes] : m_loadedSceneNames) {
        if (names(key)) {
            return key;
        }
    }
    return m_currentLoadingStage;
}

void SceneHandler::UnloadNow(const std::string& key) {
    auto roots = m_loadedSceneRoots.find(key);
    if (roots != m_loadedSceneRoots.end() && !roots->second.empty()) {
        for (const auto& root : roots->second) {
            // A handle can be empty if its root was destroyed earlier, so each one is checked.
            if (root) {
                engine::Destroy(root->GetGameObject());
            }
        }
        auto& scenes = engine::World::Current().GetScenes();
        for (const std::string& name : m_loadedSceneNames[key]) {
            scenes.UnloadScene(name);
        }
    }
    // Both records go last, since the loops above read them; an unknown key simply erases nothing.
    m_loadedSceneRoots.erase(key);
    m_loadedSceneNames.erase(key);
}

// The keys and callback are taken by value because the routine outlives the call that started it.
engine::Routine SceneHandler::Unload(std::vector<std::string> keys, Callback callback) {
    for (const std::string& key : keys) {
        UnloadNow(key);
    }
    co_await engine::NextFrame{};
    if (callback) {
        callback();
    }
}

void SceneHandler::UnloadScenario(const std::string& key, Callback callback) {
    StartRoutine(Unload({key}, std::move(callback)));
}

void SceneHandler::UnloadAll(Callback callback) {
    // The keys are collected first, as UnloadNow erases from both maps. The second loop adds keys
    // that have roots but no recorded names, without repeating any.
    std::vector<std::string> keys;
    for (const auto& [key, names] : m_loadedSceneNames) {
        keys.push_back(key);
    }
    for (const auto& [key, roots] : m_loadedSceneRoots) {
        if (!m_loadedSceneNames.count(key)) {
            keys.push_back(key);
        }
    }
    StartRoutine(Unload(std::move(keys), std::move(callback)));
}

std::vector<SceneRoot*> SceneHandler::GetAllRootsForScenario(const std::string& scenarioId) const {
    std::vector<SceneRoot*> out;
    if (auto it = m_loadedSceneRoots.find(scenarioId); it != m_loadedSceneRoots.end()) {
        for (const auto& root : it->second) {
            if (root) {
                out.push_back(root.Get());
            }
        }
    }
    return out;
}

std::vector<std::string> SceneHandler::GetScenesForScenario(const std::string& scenarioId) const {
    auto it = m_loadedSceneNames.find(scenarioId);
    return it == m_loadedSceneNames.end() ? std::vector<std::string>{} : it->second;
}

} // namespace TQGameplay
