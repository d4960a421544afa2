/*
 * Once a frame, gives the x-ray colour to the meshes below this object and remembers them through
 * handles, so that the next pass can tell which have left and clear those. Disabling the component
 * clears the remembered ones too.
 */
#include "game/characters/player/SeeThroughOutline.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/components/MeshRenderer.h"

#include <algorithm>

WC_REGISTER_COMPONENT(SeeThroughOutline);

void SeeThroughOutline::Fields(engine::FieldSet& f) {
    f.Field("m_color", m_color);
}

void SeeThroughOutline::LateUpdate() {
    std::vector<engine::MeshRenderer*> now;
    GetGameObject()->GetComponentsInChildren(now);
    // Goods that have left the stack (delivered, used, pooled) show through no more.
    for (const engine::Handle<engine::MeshRenderer>& handle : m_marked) {
        engine::MeshRenderer* renderer = handle.Get();
        if (renderer && std::find(now.begin(), now.end(), renderer) == now.end()) {
            renderer->SetXRayColor({0, 0, 0, 0});
        }
    }
    // Rebuilt from nothing on each pass, so the list holds just the meshes found this frame; those
    // marked before are coloured again, which also carries over a changed m_color.
    m_marked.clear();
    for (engine::MeshRenderer* renderer : now) {
        renderer->SetXRayColor(m_color);
        m_marked.emplace_back(renderer);
    }
}

void SeeThroughOutline::OnDisable() {
    ClearMarked();
}

void SeeThroughOutline::ClearMarked() {
    for (const engine::Handle<engine::MeshRenderer>& handle : m_marked) {
        if (engine::MeshRenderer* renderer = handle.Get()) {
            renderer->SetXRayColor({0, 0, 0, 0});
        }
    }
    m_marked.clear();
}
