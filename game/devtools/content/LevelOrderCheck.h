#pragma once
// The level order: some scene holds a LevelDataLocal whose m_multiList (a MultiSceneListData) has at
// least one level, every level at least one stage, and every stage scene exists and has a SceneRoot
// on one of its root objects (the scene handler unloads a stage through its roots). No two stages of
// a level share a save data key: records are kept per level, so the later stage would start with what
// the earlier one left (the player's own key is shared on purpose: it is one person). Every level has
// a display name of its own. Scenes are
// noted while they are built; the verdict comes once every scene has been seen.
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace devtools {

class ContentReport;

class LevelOrderCheck {
public:
    static constexpr const char* LEVEL_SOURCE_TYPE = "LevelDataLocal";
    static constexpr const char* SCENE_ROOT_TYPE = "SceneRoot";

    // Records what the built scene holds: its level sources and whether a root carries a SceneRoot.
    void NoteScene(const std::string& name, engine::World& world);
    void Finish(ContentReport& report, const std::set<std::string>& scenes) const;

private:
    struct KeyUse {
        std::string key;
        std::string object;
        std::string where;
    };
    struct Source {
        std::string scene;
        std::string object;
        std::string listPath; // resource path of the multi list; empty when unset
    };
    void CheckList(const std::string& listPath, ContentReport& report,
                   const std::set<std::string>& scenes) const;

    std::vector<Source> m_sources;
    std::map<std::string, bool> m_hasSceneRoot;
    std::map<std::string, std::vector<KeyUse>> m_keys; // by scene
    // Every level has a display name, and no two levels share one.
    void CheckNames(const std::string& file, const std::string& where, const nlohmann::json& level,
                    std::map<std::string, std::string>& namedBy, ContentReport& report) const;
    void CheckSharedKeys(const std::string& file, const std::string& where,
                         const std::vector<std::string>& stages, ContentReport& report) const;
};

} // namespace devtools
