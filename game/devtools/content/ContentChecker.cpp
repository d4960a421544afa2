/*
 * Drives one pass over an assets folder: it parses the JSON files, loads animations and data
 * assets, then builds templates and scenes in temporary worlds and gathers the faults found on
 * their objects. Reading comes first because it sorts the files into the scene, template and asset
 * lists that the later steps walk. Engine log lines collect in m_log; Flush turns them into report
 * lines, and a plain clear drops those that would repeat something. Object faults travel as Found
 * records, which keep the template origin so that a scene does not list again what its template
 * already showed.
 */
#include "game/devtools/content/ContentChecker.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ContentValidation.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/characters/ConfigParams.h"
#include "game/devtools/content/AnimatorUsageCheck.h"
#include "game/devtools/content/DataKeyCheck.h"
#include "game/devtools/content/RequiredResourcesCheck.h"
#include "game/devtools/content/StageReachCheck.h"
#include "game/devtools/content/StageSupplyCheck.h"
#include "game/devtools/content/StorageInputCheck.h"
#include "game/devtools/content/TutorialCheck.h"
#include "game/devtools/content/ZoneOverlapCheck.h"

#include <filesystem>
#include <nlohmann/json.hpp>

namespace devtools {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
std::string SceneFile(const std::string& name) {
    return "scenes/" + name + ".json";
}
std::string ResourceFile(const std::string& path) {
    return "resources/" + path + ".json";
}
// Everything below the first name of an object path: where a template puts the object.
std::string BelowRoot(const std::string& path) {
    // "Pump/Arm/Tip" gives "Arm/Tip"; a path without a slash is the root itself and gives an empty
    // string.
    const size_t slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(slash + 1);
}
} // namespace

// m_dir is declared before the other two members, so it already holds the moved path when they are
// built from it.
ContentChecker::ContentChecker(std::string assetsDir)
    : m_dir(std::move(assetsDir)), m_report(m_dir), m_animations(m_dir + "/animations") {}

// Files the gathered lines under the given file, unless AddLogLine finds that a line names another
// one, then empties the buffer so that the next file starts clear of them.
void ContentChecker::Flush(const std::string& file) {
    for (const std::string& line : m_log) {
        m_report.AddLogLine(file, line);
    }
    m_log.clear();
}

const ContentReport& ContentChecker::Run() {
    std::error_code ec;
    // This exit comes before the log sink and validation are set up, so there is nothing to undo.
    // The error_code overload makes a failed lookup count as "not a folder" instead of throwing.
    if (!fs::is_directory(m_dir, ec)) {
        m_report.Add(m_dir, "", "not a folder");
        return m_report;
    }
    engine::Resources::SetRoot(m_dir);
    engine::SetLogSink([this](const std::string& line) { m_log.push_back(line); });
    engine::ContentValidation::Begin(&m_origins);

    ReadFiles();
    m_animations.LoadAll();
    // Lines that name a clip or controller file go to that file; the rest are listed under
    // "animations".
    Flush("animations");
    for (const std::string& path : m_assets) {
        engine::Resources::LoadAsset(path);
        Flush(ResourceFile(path));
    }
    // Characters would run on built-in values without it.
    if (!ConfigParams::Find()) {
        m_report.Add(
            ResourceFile(ConfigParams::TYPE_NAME), "",
            "missing: the game's ConfigParams asset (looked for " + ResourceFile(ConfigParams::TYPE_NAME) +
                " and " +
                ResourceFile(std::string(ConfigParams::CONFIG_LOCATION_OLD) + "/" + ConfigParams::TYPE_NAME) +
                ")");
    }
    // Drops what the ConfigParams lookup logged, so it is not filed under the first template built
    // below.
    m_log.clear();
    // Templates go before scenes because RepeatsTemplate needs m_templateProblems filled. The
    // level verdict goes last because CheckScenes is what feeds m_levels, and it must precede
    // Resources::Clear since it still loads the lists and their assets.
    CheckTemplates();
    CheckScenes();
    m_levels.Finish(m_report, m_scenes);

    engine::ContentValidation::End();
    // The sink captures this checker by pointer, so it must not stay installed after the run.
    engine::SetLogSink({});
    engine::Resources::Clear();
    return m_report;
}

// Parses the text here to learn the nesting and the byte of a syntax error, then returns the
// engine's own copy from LoadJson rather than the local one, which ends with the try block. The
// result is null when the text cannot be read or the engine does not accept it, and callers must
// test for that.
const json* ContentChecker::ReadJson(const std::string& file) {
    std::string text;
    const json* cached = nullptr;
    if (engine::Resources::ReadText(file, text)) {
        try {
            bool tooDeep = false;
            // The guard is a parser callback that signals through tooDeep, so the flag means
            // something only once the parse has returned.
            const json parsed =
                json::parse(text, engine::JsonDepthGuard(engine::Resources::MAX_JSON_DEPTH, tooDeep));
            if (tooDeep) {
                m_report.Add(file, "",
                             "nested deeper than " + std::to_string(engine::Resources::MAX_JSON_DEPTH) +
                                 " levels");
            }
        } catch (const json::exception& e) {
            // Only a parse_error carries a byte position; other JSON exceptions get the message
            // without one.
            const auto* parse = dynamic_cast<const json::parse_error*>(&e);
            m_report.Add(file, "",
                         "not valid JSON" +
                             (parse ? " (error at byte " + std::to_string(parse->byte) + ")" : ""));
        }
        // The engine's cache now remembers the failure, so files naming this one do not report it again.
        cached = engine::Resources::LoadJson(file);
    }
    // Anything LoadJson logged would say again what was just added to the report.
    m_log.clear();
    if (cached) {
        CheckRequiredResources(*cached, file, m_report);
    }
    return cached;
}

// Registers every scene and resource name before any log line is flushed, since a line about a
// file can appear while another one is being loaded. Then it reads each file and sorts the
// resources into m_templates and m_assets.
void ContentChecker::ReadFiles() {
    engine::World world; // the scene list comes from a world's scene manager
    for (const std::string& name : world.GetScenes().GetBuildScenes()) {
        m_scenes.insert(name);
        m_report.KnowScene(name);
    }
    const std::vector<std::string> resources = engine::Resources::ListFolder("");
    for (const std::string& path : resources) {
        m_report.KnowResource(path);
    }
    for (const std::string& name : m_scenes) {
        ReadJson(SceneFile(name));
    }
    for (const std::string& path : resources) {
        const std::string file = ResourceFile(path);
        const json* j = ReadJson(file);
        if (!j) {
            continue;
        }
        auto type = j->is_object() ? j->find("type") : j->end();
        // "root" is tested before "type", so a file that has both counts as a template and is
        // never loaded as a data asset.
        if (j->is_object() && j->contains("root")) {
            m_templates.push_back(path);
        } else if (type != j->end() && type->is_string()) {
            if (engine::ComponentRegistry::HasAsset(type->get<std::string>())) {
                m_assets.push_back(path);
            } else {
                m_report.Add(file, "", "unknown data asset type " + type->dump());
                engine::Resources::LoadAsset(path); // cached as failed, so users do not report it again
                m_log.clear();
            }
        }
        // Anything else is a plain record that some asset reads by path; being valid JSON is all it needs.
    }
}

// Uses new checkers on each call, so DataKeyCheck compares keys within one built file only. The
// problems hold raw object pointers; they are turned into paths and origins here, while the world
// still exists.
std::vector<ContentChecker::Found> ContentChecker::CheckObjects(engine::World& world) const {
    AnimatorUsageCheck animators(m_animations);
    DataKeyCheck keys;
    TutorialCheck tutorial;
    ObjectProblems problems;
    for (const auto& go : world.GetObjects()) {
        animators.Check(*go, problems);
        keys.Check(*go, problems);
        tutorial.Check(*go, problems);
    }
    CheckZoneOverlaps(world, problems);
    std::vector<Found> found;
    for (const ObjectProblem& p : problems) {
        found.push_back({ObjectPath(p.at), p.what, m_origins.Of(p.at)});
    }
    return found;
}

// A fault is a repeat when the object's template has the same text at the same place below its
// root. For an object from Prefabs/Pump with below "Arm", the pair ("Arm", what) is looked up in
// that template's set; another text or another place is still reported.
bool ContentChecker::RepeatsTemplate(const Found& f) const {
    if (f.origin.templatePath.empty()) {
        return false;
    }
    auto it = m_templateProblems.find(f.origin.templatePath);
    return it != m_templateProblems.end() && it->second.count({f.origin.below, f.what});
}

std::vector<ContentChecker::Found>
ContentChecker::BuildAndCheck(const std::string& file, const WorldStep& build, const WorldStep& inspect) {
    std::vector<Found> found;
    {
        // The world lives in an inner scope so that it is destroyed before the log is cleared
        // below.
        engine::World world;
        m_origins.Clear();
        build(world);
        // Flushed before the checks run, so that only lines logged by building reach the report.
        Flush(file);
        found = CheckObjects(world);
        if (inspect) {
            inspect(world);
        }
    }
    // Origins are looked up by object, and those objects are gone now.
    m_origins.Clear();
    m_log.clear(); // reading fields back and tearing the world down may repeat what building said
    return found;
}

void ContentChecker::CheckTemplates() {
    std::map<std::string, std::vector<Found>> found;
    for (const std::string& path : m_templates) {
        found[path] = BuildAndCheck(ResourceFile(path), [&](engine::World&) {
            engine::ObjectBuilder builder(path);
            builder.Build(*engine::Resources::LoadTemplate(path), nullptr, nullptr, false);
        });
        for (const Found& f : found[path]) {
            // Kept without the root's name, to match the form of origin.below: a fault on
            // "Pump/Arm" is stored under "Arm".
            m_templateProblems[path].insert({BelowRoot(f.path), f.what});
        }
    }
    // Reported once every template is known, so a nested template's own faults are not repeated.
    for (const std::string& path : m_templates) {
        for (const Found& f : found[path]) {
            if (!RepeatsTemplate(f)) {
                m_report.Add(ResourceFile(path), f.path, f.what);
            }
        }
    }
}

void ContentChecker::CheckScenes() {
    for (const std::string& name : m_scenes) {
        const json* file = engine::Resources::LoadJson(SceneFile(name));
        m_log.clear();
        if (!file) {
            continue; // reported as not valid JSON
        }
        // Holds pointers into the world, so it is filled and read inside the inspect step and must
        // not be used after BuildAndCheck returns.
        ObjectProblems stage;
        const std::vector<Found> found = BuildAndCheck(
            SceneFile(name),
            [&](engine::World&) {
                // The same "scenes/<name>" form that KnowScene registers as a log context.
                engine::ObjectBuilder builder("scenes/" + name);
                builder.BuildScene(*file, nullptr, false);
            },
            [&](engine::World& world) {
                m_levels.NoteScene(name, world);
                // What the stage asks of the player; reported as found, since no template holds a stage.
                // Inputs are checked here too: an input's own template rightly has no machine around it.
                StageReachCheck::Check(world, stage);
                StageSupplyCheck::Check(world, stage);
                StorageInputCheck::Check(world, stage);
                for (const ObjectProblem& p : stage) {
                    m_report.Add(SceneFile(name), ObjectPath(p.at), p.what);
                }
            });
        for (const Found& f : found) {
            if (!RepeatsTemplate(f)) {
                m_report.Add(SceneFile(name), f.path, f.what);
            }
        }
    }
}

} // namespace devtools
