#pragma once
// A bird's-eye view of a patch of ground, drawn on the interface: the showcase's world pages run
// their objects on the ground plane (x, z) the way the game does, and this shows them from above.
// Every PlanMarker under m_ground is drawn as an icon where its object stands, and every line
// renderer under it as a line as wide as on the ground (m_lineWidth at least); world x runs right and world z
// up, m_scale canvas units to a metre, with m_centre (x, z) in the middle.
//
// The ground is taken out to the world's root when the view wakes (so world positions are its own),
// and is switched on and off and destroyed with the view.
//
// Authored: "m_ground", "m_centre" ([x, z]), "m_scale" (canvas units per metre, 40), "m_lineWidth" (10).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class LineRendererComponent;
namespace ui {
class Image;
class RectTransform;
} // namespace ui
} // namespace engine

class PlanLine;
class PlanMarker;

class PlanView : public engine::Component {
    WC_TYPE_NAME(PlanView)
public:
    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    engine::Transform* GetGround() const { return m_ground.Get(); }
    // Canvas point of this element (from its pivot) for a world point, and back (on the ground).
    engine::Vec2 ToView(const engine::Vec3& world) const;
    engine::Vec3 ToGround(engine::Vec2 view) const;
    float GetScale() const { return m_scale; }
    // Draws what is on the ground now (LateUpdate does it every frame).
    void Refresh();

private:
    struct Shown {
        engine::Handle<PlanMarker> marker;
        engine::Handle<engine::ui::Image> image;
    };
    struct Drawn {
        engine::Handle<engine::LineRendererComponent> source;
        engine::Handle<PlanLine> line;
    };
    engine::ui::Image* ImageFor(PlanMarker* marker);
    PlanLine* LineFor(engine::LineRendererComponent* source);
    engine::GameObject* MakeElement(const char* name);

    engine::Handle<engine::Transform> m_ground;
    engine::Vec2 m_centre{0, 0};
    float m_scale = 40;
    float m_lineWidth = 10;
    std::vector<Shown> m_shown;
    std::vector<Drawn> m_drawn;
};
