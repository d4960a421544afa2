#pragma once
// Loads and unloads named groups of scenes (scenarios) additively, and lines up the root of each new
// scene with the end of the previous one.
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/core/SceneSingleton.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace TQGameplay {

class SceneRoot;

class SceneHandler : public SceneSingleton<SceneHandler> {
    WC_TYPE_NAME(SceneHandler)
public:
    using Callback = std::function<void()>;

    void LoadScenario(const std::string& key, const std::string& scene, Callback sceneLoaded,
                      bool resetPosition, bool keepSamePos);
    // scenarioLoaded runs one frame after the loads were started, when the scenes' objects exist.
    void LoadScenario(const std::string& key, const std::vector<std::string>& scenes, Callback scenarioLoaded,
                      bool resetPosition, bool keepSamePos);
    // A scenario whose scenes registered no root stays loaded; its bookkeeping goes all the same.
    // The callback runs one frame later, possibly while the scenes are still unloading.
    void UnloadScenario(const std::string& key, Callback callback);
    void UnloadAll(Callback callback);

    std::vector<SceneRoot*> GetAllRootsForScenario(const std::string& scenarioId) const;
    std::vector<std::string> GetScenesForScenario(const std::string& scenarioId) const;
    // Called by each scene root when it is created.
    void RegisterRoot(SceneRoot* newSceneRoot);

    engine::Vec3 OrientationForNextRoot() const { return m_nextRootForward; }
    engine::Vec3 PositionForNextRoot() const { return m_nextRootPosition; }
    engine::Vec3 LastScenarioStartlPosition() const { return m_lastScenarioStartPosition; }
    bool IsUsingOrientation() const { return m_useOrientation; }

    void Fields(engine::FieldSet& f) override;

protected:
    void Init() override {}

private:
    engine::Routine AfterLoad(Callback callback);
    engine::Routine Unload(std::vector<std::string> keys, Callback callback);
    void UnloadNow(const std::string& key);
    std::string ScenarioOf(const SceneRoot* root) const;

    engine::Vec3 m_sceneStartOffset;
    bool m_useOrientation = false;
    engine::Vec3 m_nextRootForward = engine::Vec3::Forward();
    engine::Vec3 m_nextRootPosition;
    engine::Vec3 m_lastScenarioStartPosition;
    std::map<std::string, std::vector<std::string>> m_loadedSceneNames;
    std::map<std::string, std::vector<engine::Handle<SceneRoot>>> m_loadedSceneRoots;
    std::string m_currentLoadingStage;
};

} // namespace TQGameplay
