/*
 * Gives tweens a way to read and write the colour or alpha of engine components. Each call
 * resolves its weak handle afresh and forwards to the component it finds. Once that component is
 * gone, reads give a default colour or zero alpha, writes do nothing and the owner comes back
 * null, which the target interfaces count as destroyed.
 */
#include "game/util/tweens/TweenAdapters.h"

#include "engine/render/components/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace TQCore {

namespace {
constexpr const char* MAIN_COLOUR = "_Color";
}

GraphicColourTarget::GraphicColourTarget(engine::ui::Graphic* graphic) : m_graphic(graphic) {}

engine::Color GraphicColourTarget::GetColour() const {
    const engine::ui::Graphic* graphic = m_graphic.Get();
    return graphic ? graphic->GetColor() : engine::Color();
}

void GraphicColourTarget::SetColour(engine::Color colour) {
    if (engine::ui::Graphic* graphic = m_graphic.Get()) {
        graphic->SetColor(colour);
    }
}

engine::Object* GraphicColourTarget::GetOwner() const {
    return m_graphic.Get();
}

RendererColourTarget::RendererColourTarget(engine::MeshRenderer* renderer) : m_renderer(renderer) {}

engine::Color RendererColourTarget::GetColour() const {
    const engine::MeshRenderer* renderer = m_renderer.Get();
    if (!renderer) {
        return engine::Color();
    }
    // Without an override of its own the renderer shows its base colour.
    engine::Color colour = renderer->GetBaseColor();
    // The result can be ignored: without an override this has to leave colour as it is, so the
    // base colour read above stands.
    renderer->TryGetColor(MAIN_COLOUR, colour);
    return colour;
}

void RendererColourTarget::SetColour(engine::Color colour) {
    if (engine::MeshRenderer* renderer = m_renderer.Get()) {
        renderer->SetColor(MAIN_COLOUR, colour);
    }
}

engine::Object* RendererColourTarget::GetOwner() const {
    return m_renderer.Get();
}

CanvasGroupAlphaTarget::CanvasGroupAlphaTarget(engine::ui::CanvasGroup* group) : m_group(group) {}

float CanvasGroupAlphaTarget::GetAlpha() const {
    const engine::ui::CanvasGroup* group = m_group.Get();
    // Zero is also a real alpha, so only GetOwner tells a missing group from a fully transparent
    // one.
    return group ? group->GetAlpha() : 0.0f;
}

void CanvasGroupAlphaTarget::SetAlpha(float alpha) {
    if (engine::ui::CanvasGroup* group = m_group.Get()) {
        group->SetAlpha(alpha);
    }
}

engine::Object* CanvasGroupAlphaTarget::GetOwner() const {
    return m_group.Get();
}

} // namespace TQCore
