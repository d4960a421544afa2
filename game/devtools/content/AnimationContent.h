#pragma once
// Every clip and controller under <assets>/animations, parsed once for the content check. A
// controller naming a clip that has no file is reported against the controller (the game's library
// would quietly play an empty clip).
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace devtools {

class AnimationContent {
public:
    explicit AnimationContent(std::string animationsFolder);

    // Parses every file; problems go to the animation log, each line led by the file's full path.
    void LoadAll();

    // Null when controllers/<name>.json does not exist.
    const engine::AnimatorController* Controller(const std::string& name) const;
    // The state exists on layer (ANY_LAYER: on some layer).
    static bool HasState(const engine::AnimatorController& controller, const std::string& state, int layer);

    // Names (paths below the folder, without .json) of every file of a kind.
    std::vector<std::string> ClipNames() const { return List("clips"); }
    std::vector<std::string> ControllerNames() const { return List("controllers"); }
    std::string ClipFile(const std::string& name) const { return m_folder + "/clips/" + name + ".json"; }
    std::string ControllerFile(const std::string& name) const {
        return m_folder + "/controllers/" + name + ".json";
    }

private:
    std::vector<std::string> List(const std::string& kind) const;
    std::shared_ptr<const engine::AnimationClip> Clip(const std::string& name);

    std::string m_folder;
    std::map<std::string, std::shared_ptr<const engine::AnimationClip>> m_clips;
    std::map<std::string, engine::AnimatorController> m_controllers;
};

} // namespace devtools
