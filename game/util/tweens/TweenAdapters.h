#pragma once
// Tween targets over the engine's own components, which cannot implement the game's target
// interfaces. Each holds a weak handle to its component and names that component as its owner, so a
// tween stops at the component's destruction and never writes to it afterwards.
//
// Game code does not make these: the component forms of RoutineUtils and AutoExtensions make one per
// tween and keep it exactly as long as that tween runs.
#include "engine/core/Object.h"
#include "game/util/tweens/TweenTargets.h"

namespace engine {
class MeshRenderer;
}
namespace engine::ui {
class CanvasGroup;
class Graphic;
} // namespace engine::ui

namespace TQCore {

// An image's or a text's colour.
class GraphicColourTarget final : public IColourTarget {
public:
    explicit GraphicColourTarget(engine::ui::Graphic* graphic);
    engine::Color GetColour() const override;
    void SetColour(engine::Color colour) override;
    engine::Object* GetOwner() const override;

private:
    engine::Handle<engine::ui::Graphic> m_graphic;
};

// A mesh renderer's main colour ("_Color"), as its own override; the shared material is untouched.
class RendererColourTarget final : public IColourTarget {
public:
    explicit RendererColourTarget(engine::MeshRenderer* renderer);
    engine::Color GetColour() const override;
    void SetColour(engine::Color colour) override;
    engine::Object* GetOwner() const override;

private:
    engine::Handle<engine::MeshRenderer> m_renderer;
};

// An interface group's overall alpha.
class CanvasGroupAlphaTarget final : public IAlphaTarget {
public:
    explicit CanvasGroupAlphaTarget(engine::ui::CanvasGroup* group);
    float GetAlpha() const override;
    void SetAlpha(float alpha) override;
    engine::Object* GetOwner() const override;

private:
    engine::Handle<engine::ui::CanvasGroup> m_group;
};

} // namespace TQCore
