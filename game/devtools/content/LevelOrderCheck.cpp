/*
 * Gathers facts from each built scene, then judges the level lists once all scenes are in.
 * NoteScene stores names and paths as text, because the worlds it reads are gone by the time
 * Finish runs. Finish follows each level source to its list, and CheckList goes through that list
 * level by level, testing scene names, display names and save data keys against what was noted.
 */
#include "game/devtools/content/LevelOrderCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/characters/player/Player.h"
#include "game/core/levels/ClientLevelData.h"
#include "game/devtools/content/ContentReport.h"
#include "game/devtools/content/DataKeyCheck.h"
#include "game/devtools/content/FieldReader.h"
#include "game/devtools/content/ObjectProblem.h"

#include <nlohmann/json.hpp>

namespace devtools {

using nlohmann::json;

namespace {
// Compares the type name as text and exactly, so a component that reports another type name does
// not count even if it is derived from this one.
bool HasComponentNamed(const engine::GameObject& go, const char* type) {
    for (const auto& c : go.GetComponentList()) {
        if (std::string(c->GetTypeName()) == type) {
            return true;
        }
    }
    return false;
}

// Gives an empty string for anything but an object with a string m_name, so callers treat a
// malformed reference like one that names no scene.
std::string SceneName(const json& reference) {
    auto n = reference.is_object() ? reference.find("m_name") : reference.end();
    return reference.is_object() && n != reference.end() && n->is_string() ? n->get<std::string>() : "";
}
} // namespace

void LevelOrderCheck::NoteScene(const std::string& name, engine::World& world) {
    bool hasRoot = false;
    std::vector<KeyUse>& keys = m_keys[name];
    for (const auto& go : world.GetObjects()) {
        // Skips just the object that carries Player; keys on its child objects are still noted.
        if (!go->GetComponent<Player>()) {
            for (const DataKeyCheck::KeyField& field : DataKeyCheck::Read(*go)) {
                if (!field.key.empty()) {
                    keys.push_back({field.key, ObjectPath(go.get()), field.where});
                }
            }
        }
        if (!go->GetTransform()->GetParent() && HasComponentNamed(*go, SCENE_ROOT_TYPE)) {
            hasRoot = true;
        }
        for (const auto& c : go->GetComponentList()) {
            if (std::string(c->GetTypeName()) == LEVEL_SOURCE_TYPE) {
                auto values = ReadStringFields(*c, {"m_multiList"});
                // If the field was not heard, operator[] yields an empty string, which Finish
                // reports as an unset list.
                m_sources.push_back({name, ObjectPath(go.get()), values["m_multiList"]});
            }
        }
    }
    m_hasSceneRoot[name] = hasRoot;
}

void LevelOrderCheck::Finish(ContentReport& report, const std::set<std::string>& scenes) const {
    if (m_sources.empty()) {
        report.Add("scenes", "",
                   std::string("no scene holds a ") + LEVEL_SOURCE_TYPE + ", so the game has no levels");
    }
    // Several sources may point at the same list, and it is judged only once; a source without a
    // list is reported each time.
    std::set<std::string> checked;
    for (const Source& s : m_sources) {
        if (s.listPath.empty()) {
            report.Add("scenes/" + s.scene + ".json", s.object,
                       std::string(LEVEL_SOURCE_TYPE) + " has no m_multiList, so the game has no levels");
        } else if (checked.insert(s.listPath).second) {
            CheckList(s.listPath, report, scenes);
        }
    }
}

void LevelOrderCheck::CheckList(const std::string& listPath, ContentReport& report,
                                const std::set<std::string>& scenes) const {
    const std::string file = "resources/" + listPath + ".json";
    const json* list = engine::Resources::LoadJson(file);
    if (!list || !list->is_object()) {
        return; // reported with the file itself
    }
    // Tests one scene name. The extra scenes pass stage as false: they may stay unnamed and need
    // no scene root. A scene that exists but was never noted, because its file could not be
    // loaded, has no entry in m_hasSceneRoot and gets no complaint about its root.
    auto sceneProblem = [&](const std::string& where, const std::string& scene, bool stage) {
        if (scene.empty()) {
            if (stage) {
                report.Add(file, where, "names no scene");
            }
        } else if (!scenes.count(scene)) {
            report.Add(file, where, "names scene \"" + scene + "\", which does not exist");
        } else if (auto root = m_hasSceneRoot.find(scene);
                   stage && root != m_hasSceneRoot.end() && !root->second) {
            report.Add(file, where,
                       "scene \"" + scene + "\" has no " + SCENE_ROOT_TYPE +
                           " on a root object, so it is never unloaded");
        }
    };
    for (const char* extra : {"startScene", "inbetweenScene", "finalScene"}) {
        if (auto e = list->find(extra); e != list->end()) {
            sceneProblem(extra, SceneName(*e), false);
        }
    }
    auto levels = list->find("levels");
    if (levels == list->end() || !levels->is_array() || levels->empty()) {
        report.Add(file, "", "has no levels; the game needs at least one level with one stage");
        return;
    }
    // Shared by all levels of this list, so a name is compared with those of the levels before it.
    std::map<std::string, std::string> namedBy; // display name -> level that has it
    for (size_t l = 0; l < levels->size(); ++l) {
        const std::string where = "levels[" + std::to_string(l) + "]";
        const json& level = (*levels)[l];
        // Comes before the stage test, so a level without stages still has its name checked.
        CheckNames(file, where, level, namedBy, report);
        auto stages = level.is_object() ? level.find("scenes") : level.end();
        if (!level.is_object() || stages == level.end() || !stages->is_array() || stages->empty()) {
            report.Add(file, where, "has no stages");
            continue;
        }
        std::vector<std::string> names;
        for (size_t s = 0; s < stages->size(); ++s) {
            // An empty name is kept as well; CheckSharedKeys finds no noted keys for it and moves
            // on.
            names.push_back(SceneName((*stages)[s]));
            sceneProblem(where + ".scenes[" + std::to_string(s) + "]", names.back(), true);
        }
        CheckSharedKeys(file, where, names, report);
    }
}

void LevelOrderCheck::CheckNames(const std::string& file, const std::string& where, const json& level,
                                 std::map<std::string, std::string>& namedBy, ContentReport& report) const {
    auto data = level.is_object() ? level.find("m_customData") : level.end();
    const std::string path = data != level.end() && data->is_string() ? data->get<std::string>() : "";
    // dynamic_cast passes null through, so an asset that failed to load and one of another type
    // both end in the report below.
    const auto* custom =
        path.empty() ? nullptr : dynamic_cast<const ClientLevelData*>(engine::Resources::LoadAsset(path));
    if (!custom || custom->GetLevelNames().empty()) {
        report.Add(file, where,
                   "has no display name (its m_customData is no ClientLevelData with m_levelNames)");
        return;
    }
    for (const std::string& name : custom->GetLevelNames()) {
        // emplace leaves an existing entry alone, so the first level keeps the name. If levels[0]
        // and levels[2] both hold "Docks", the fault is put on levels[2] and points to levels[0].
        // The same name twice within one level is allowed, since where is then equal.
        auto [first, fresh] = namedBy.emplace(name, where);
        if (!fresh && first->second != where) {
            report.Add(file, where, "is named \"" + name + "\", as " + first->second + " is");
        }
    }
}

// Walks the stages in play order, so the fault falls on the later stage, the one that would find
// the other's records.
void LevelOrderCheck::CheckSharedKeys(const std::string& file, const std::string& where,
                                      const std::vector<std::string>& stages, ContentReport& report) const {
    std::map<std::string, std::string> firstStage; // key -> stage that used it first
    for (const std::string& stage : stages) {
        auto keys = m_keys.find(stage);
        if (keys == m_keys.end()) {
            continue;
        }
        for (const KeyUse& use : keys->second) {
            // If Stage1 and Stage3 both use "pump", the insert fails at Stage3 and first still
            // says Stage1. A key repeated inside one scene passes here, because DataKeyCheck
            // reports that while the scene is checked.
            auto [first, fresh] = firstStage.emplace(use.key, stage);
            if (!fresh && first->second != stage) {
                report.Add(
                    "scenes/" + stage + ".json", use.object,
                    use.where + ": data key \"" + use.key + "\" is also used in " + first->second +
                        ", an earlier stage of " + where + " in " + file +
                        "; records are kept per level, so this stage would start with what that one left");
            }
        }
    }
}

} // namespace devtools
