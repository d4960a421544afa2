#pragma once
// Validates a whole content folder the way the game reads it. Every scene and template is built in a
// throwaway world with nothing awake; every data asset is loaded; every clip and controller is parsed;
// then the animators, save data keys, stage tutorials and level order are checked. Whatever the engine logs
// meanwhile is a problem of the file being read (or of the file the line names).
#include "game/devtools/content/AnimationContent.h"
#include "game/devtools/content/ContentReport.h"
#include "game/devtools/content/LevelOrderCheck.h"
#include "game/devtools/content/TemplateOrigins.h"

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class World;
}

namespace devtools {

class ContentChecker {
public:
    explicit ContentChecker(std::string assetsDir);

    // Checks everything under the folder once. Points engine::Resources at it and takes over the
    // engine log while running; afterwards the log goes to stderr again.
    const ContentReport& Run();

private:
    // A problem on an object, with where its template put it (for dropping repeats of a template's own).
    struct Found {
        std::string path;
        std::string what;
        TemplateOrigins::Origin origin;
    };

    void ReadFiles();
    const nlohmann::json* ReadJson(const std::string& file);
    using WorldStep = std::function<void(engine::World&)>;
    // Builds one file in a throwaway world with nothing awake and checks its objects; inspect sees
    // the world before it goes.
    std::vector<Found> BuildAndCheck(const std::string& file, const WorldStep& build,
                                     const WorldStep& inspect = {});
    void CheckTemplates();
    void CheckScenes();
    std::vector<Found> CheckObjects(engine::World& world) const;
    bool RepeatsTemplate(const Found& f) const;
    void Flush(const std::string& file);

    std::string m_dir;
    ContentReport m_report;
    AnimationContent m_animations;
    TemplateOrigins m_origins;
    LevelOrderCheck m_levels;
    std::vector<std::string> m_log;
    std::set<std::string> m_scenes;
    std::vector<std::string> m_templates;
    std::vector<std::string> m_assets;
    // Per template: (path below its root, what) of every problem found on its objects.
    std::map<std::string, std::set<std::pair<std::string, std::string>>> m_templateProblems;
};

} // namespace devtools
