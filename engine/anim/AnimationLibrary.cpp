/*
 * Both getters look in their map first; on a miss they check the name, load the file and store the
 * result, and loading a controller comes back into GetClip through the resolver, so controllers
 * share cached clips.
 */
#include "engine/anim/AnimationLibrary.h"

#include "engine/anim/detail/AnimationLog.h"

namespace engine {

AnimationLibrary::AnimationLibrary(std::string rootFolder) : m_root(std::move(rootFolder)) {}

bool AnimationLibrary::SafeName(std::string_view name) const {
    // Subfolders pass ("hero/run" gives "<root>/clips/hero/run.json"), but two dots are refused
    // anywhere, even in "a..b".
    if (name.empty() || name.find("..") != std::string_view::npos || name.front() == '/') {
        AnimationLog("animation library: bad name \"" + std::string(name) + "\"");
        return false;
    }
    return true;
}

std::shared_ptr<const AnimationClip> AnimationLibrary::GetClip(std::string_view name) {
    if (auto it = m_clips.find(name); it != m_clips.end()) {
        return it->second;
    }
    auto clip = std::make_shared<const AnimationClip>(
        SafeName(name) ? AnimationClip::LoadFromFile(m_root + "/clips/" + std::string(name) + ".json")
                       : AnimationClip());
    // The empty clip of a refused name is stored too, so asking again neither logs nor touches the
    // disk.
    m_clips.emplace(std::string(name), clip);
    return clip;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::GetController(std::string_view name) {
    if (auto it = m_controllers.find(name); it != m_controllers.end()) {
        return it->second;
    }
    auto controller = std::make_shared<const AnimatorController>(
        SafeName(name) ? AnimatorController::LoadFromFile(
                             m_root + "/controllers/" + std::string(name) + ".json", Resolver())
                       : AnimatorController());
    m_controllers.emplace(std::string(name), controller);
    return controller;
}

AnimationClipResolver AnimationLibrary::Resolver() {
    // Captures this: the resolver must not outlive the library.
    return [this](std::string_view name) { return GetClip(name); };
}

} // namespace engine
