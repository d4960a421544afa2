/*
 * Builds an object's path by climbing its parents and putting each name in front; a root gives
 * just its own name.
 */
#include "game/devtools/content/ObjectProblem.h"

#include "engine/core/GameObject.h"

namespace devtools {

std::string ObjectPath(const engine::GameObject* go) {
    std::string path = go->GetName();
    for (engine::Transform* t = go->GetTransform()->GetParent(); t; t = t->GetParent()) {
        path = t->GetGameObject()->GetName() + "/" + path;
    }
    return path;
}

} // namespace devtools
