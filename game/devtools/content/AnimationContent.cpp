/*
 * Loads the animation clips and controllers below one folder into two maps keyed by name. LoadAll
 * must run before Controller can find anything: it reads the clips first, then parses the
 * controllers with a resolver that draws on the same clip map. HasState then searches a parsed
 * controller.
 */
#include "game/devtools/content/AnimationContent.h"

#include "engine/core/AnimationStateRequirements.h"

#include <algorithm>
#include <filesystem>

namespace devtools {

namespace fs = std::filesystem;

AnimationContent::AnimationContent(std::string animationsFolder) : m_folder(std::move(animationsFolder)) {}

std::vector<std::string> AnimationContent::List(const std::string& kind) const {
    std::vector<std::string> out;
    const fs::path base = fs::path(m_folder) / kind;
    std::error_code ec;
    if (!fs::is_directory(base, ec)) {
        return out;
    }
    for (auto it = fs::recursive_directory_iterator(base, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".json") {
            fs::path rel = fs::relative(it->path(), base, ec);
            rel.replace_extension();
            // clips/ui/Appear.json is listed as "ui/Appear", the form that ClipFile and
            // ControllerFile turn back into a path.
            out.push_back(rel.generic_string());
        }
    }
    // Directory iteration has no set order; sorting makes files load, and their problems appear,
    // in the same order on every run.
    std::sort(out.begin(), out.end());
    return out;
}

std::shared_ptr<const engine::AnimationClip> AnimationContent::Clip(const std::string& name) {
    if (auto it = m_clips.find(name); it != m_clips.end()) {
        return it->second;
    }
    std::error_code ec;
    std::shared_ptr<const engine::AnimationClip> clip;
    if (fs::is_regular_file(ClipFile(name), ec)) {
        clip = std::make_shared<const engine::AnimationClip>(
            engine::AnimationClip::LoadFromFile(ClipFile(name)));
    }
    // A missing file is cached as null as well, so further references to that name do not go back
    // to the disk.
    m_clips.emplace(name, clip);
    return clip;
}

void AnimationContent::LoadAll() {
    for (const std::string& name : ClipNames()) {
        Clip(name);
    }
    auto resolver = [this](std::string_view name) { return Clip(std::string(name)); };
    for (const std::string& name : ControllerNames()) {
        m_controllers.emplace(name, engine::AnimatorController::LoadFromFile(ControllerFile(name), resolver));
    }
}

const engine::AnimatorController* AnimationContent::Controller(const std::string& name) const {
    auto it = m_controllers.find(name);
    return it == m_controllers.end() ? nullptr : &it->second;
}

bool AnimationContent::HasState(const engine::AnimatorController& controller, const std::string& state,
                                int layer) {
    const auto& layers = controller.Layers();
    for (size_t l = 0; l < layers.size(); ++l) {
        // With layer 1 asked for, a state found only in layers[0] does not count, and an index
        // past the last layer matches nothing.
        if (layer != engine::AnimationStateRequirements::ANY_LAYER && static_cast<int>(l) != layer) {
            continue;
        }
        for (const engine::AnimatorState& s : layers[l].states) {
            if (s.name == state) {
                return true;
            }
        }
    }
    return false;
}

} // namespace devtools
