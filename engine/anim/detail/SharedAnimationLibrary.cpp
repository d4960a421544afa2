/*
 * Keeps one animation library per process and replaces it when the assets root has changed, which
 * leaves references from earlier calls dangling.
 */
#include "engine/anim/detail/SharedAnimationLibrary.h"

#include "engine/core/Resources.h"

#include <memory>

namespace engine {

AnimationLibrary& SharedAnimationLibrary() {
    static std::unique_ptr<AnimationLibrary> library;
    const std::string root = Resources::GetRoot() + "/animations";
    if (!library || library->RootFolder() != root) {
        library = std::make_unique<AnimationLibrary>(root);
    }
    return *library;
}

} // namespace engine
