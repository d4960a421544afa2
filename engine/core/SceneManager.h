#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;
class GameObject;

class Scene {
public:
    const std::string& GetName() const { return m_name; }
    bool IsLoaded() const { return m_loaded; }
    // Root objects that belong to this scene.
    std::vector<GameObject*> GetRootObjects() const;

private:
    friend class SceneManager;
    std::string m_name;
    bool m_loaded = false;
    bool m_unloading = false;
};

// Scenes by name from scenes/<name>.json under the resource root. Loads are additive and finish at the
// start of the next frame; unloads destroy the scene's objects at the end of the frame and report next frame.
class SceneManager {
public:
    using SceneCallback = std::function<void(Scene*)>;
    explicit SceneManager(World& world);
    ~SceneManager();

    // Starts a load; the objects appear and onLoaded runs at the start of the next frame.
    // A missing or malformed file logs one line and still calls back with an empty scene.
    void LoadSceneAdditive(const std::string& name, SceneCallback onLoaded = {});
    // Unknown or unloaded names call back at once with null.
    void UnloadScene(const std::string& name, SceneCallback onUnloaded = {});
    Scene* GetScene(const std::string& name) const;
    bool IsLoaded(const std::string& name) const;
    Scene* GetActiveScene() const { return m_active; }
    void SetActiveScene(Scene* s);
    // Objects there survive every unload.
    Scene* GetPersistentScene() const { return m_persistent; }
    void DontDestroyOnLoad(GameObject* go);
    // The authored scene list (file names under scenes/).
    std::vector<std::string> GetBuildScenes() const;
    const std::vector<std::unique_ptr<Scene>>& GetScenes() const { return m_scenes; }
    int PendingLoads() const { return static_cast<int>(m_pendingLoads.size()); }

    // Frame hooks, called by the world.
    void ProcessPending();
    void ProcessUnloaded();
    void DestroyAll();

    // Builds a scene's objects now; for tests and the boot scene.
    Scene* LoadSceneNow(const std::string& name);

private:
    Scene* CreateScene(const std::string& name);
    struct PendingLoad {
        std::string name;
        SceneCallback callback;
    };
    struct PendingUnload {
        Scene* scene;
        SceneCallback callback;
    };
    World& m_world;
    std::vector<std::unique_ptr<Scene>> m_scenes;
    Scene* m_active = nullptr;
    Scene* m_persistent = nullptr;
    std::vector<PendingLoad> m_pendingLoads;
    std::vector<PendingUnload> m_unloading;
    std::vector<PendingUnload> m_unloaded;
};

} // namespace engine
