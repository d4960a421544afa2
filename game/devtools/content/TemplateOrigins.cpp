/*
 * Climbs from an object through its parents to the nearest recorded instance root, gathering the
 * names passed on the way.
 */
#include "game/devtools/content/TemplateOrigins.h"

#include "engine/core/GameObject.h"

namespace devtools {

TemplateOrigins::Origin TemplateOrigins::Of(const engine::GameObject* go) const {
    std::string below;
    for (const engine::GameObject* o = go; o;) {
        if (auto it = m_roots.find(o); it != m_roots.end()) {
            return {it->second, below};
        }
        // Names go in front: "B" first, then "A/B".
        below = below.empty() ? o->GetName() : o->GetName() + "/" + below;
        engine::Transform* parent = o->GetTransform()->GetParent();
        o = parent ? parent->GetGameObject() : nullptr;
    }
    return {};
}

} // namespace devtools
