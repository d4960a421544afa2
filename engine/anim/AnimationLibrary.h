#pragma once
// Loads authored clips and controllers by name from one folder and keeps them, so every animator of
// a kind shares one controller: "<root>/clips/<name>.json", "<root>/controllers/<name>.json".
// A missing or broken file is logged once and answers an empty clip or controller (never null).
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AnimationLibrary {
public:
    explicit AnimationLibrary(std::string rootFolder);

    std::shared_ptr<const AnimationClip> GetClip(std::string_view name);
    std::shared_ptr<const AnimatorController> GetController(std::string_view name);
    // Resolves clip names of controllers through this library.
    AnimationClipResolver Resolver();

    const std::string& RootFolder() const { return m_root; }

private:
    bool SafeName(std::string_view name) const;

    std::string m_root;
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> m_clips;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> m_controllers;
};

} // namespace engine
