#pragma once
// Scene utilities over the engine's scene manager. The game itself does not call them.
#include <string>
#include <vector>

namespace TQGameplay {

class SceneHelper {
public:
    enum class LoadSceneMode { SINGLE, ADDITIVE };

    // Unloads the most recently loaded scene file and loads it again.
    static void ReloadScene();
    // SINGLE first unloads every other loaded scene file. False when no such scene file exists.
    static bool LoadSceneByName(const std::string& m_name, LoadSceneMode mode);
    static bool IsSceneValid(const std::string& m_name);
    // False when it was not loaded.
    static bool UnloadScene(const std::string& m_name);
    static std::vector<std::string> GetAllSceneNamesInBuildIndex();
};

} // namespace TQGameplay
