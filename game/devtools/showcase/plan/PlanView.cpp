/*
 * Mirrors a ground in world space as interface elements. Each refresh first drops the pairs that
 * have lost their object or their element, then walks the ground's markers and line renderers,
 * finds or makes the element paired with each, and copies place, size and colour across through
 * ToView. The pairs in m_shown and m_drawn are held by handles that are tested before use, which
 * is how a destroyed object is noticed.
 */
#include "game/devtools/showcase/plan/PlanView.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/IconShapes.h"
#include "engine/render/components/LineRendererComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/devtools/showcase/plan/PlanLine.h"
#include "game/devtools/showcase/plan/PlanMarker.h"

#include <algorithm>
#include <cmath>

WC_REGISTER_COMPONENT(PlanView);

void PlanView::Fields(engine::FieldSet& f) {
    f.Field("m_ground", m_ground);
    f.Field("m_centre", m_centre);
    f.Field("m_scale", m_scale);
    f.Field("m_lineWidth", m_lineWidth);
}

void PlanView::Awake() {
    // World positions on the ground are then its own: the kits work in world space.
    if (engine::Transform* ground = m_ground.Get()) {
        ground->SetParent(nullptr, false);
        ground->SetLocalPosition({});
        ground->SetLocalRotation(engine::Quat::Identity());
        ground->SetLocalScale({1, 1, 1});
    }
}

// After Awake the ground is no longer a child of the view, so its active state has to be passed on
// by hand.
void PlanView::OnEnable() {
    if (engine::Transform* ground = m_ground.Get()) {
        ground->GetGameObject()->SetActive(true);
    }
}

void PlanView::OnDisable() {
    if (engine::Transform* ground = m_ground.Get()) {
        ground->GetGameObject()->SetActive(false);
    }
}

// Being outside the view's hierarchy, the ground would otherwise outlive it.
void PlanView::OnDestroy() {
    if (engine::Transform* ground = m_ground.Get()) {
        engine::Destroy(ground->GetGameObject());
    }
}

// Height is dropped. With a scale of 40 and a centre of (2, 3), the world point (3, 0, 5) lands at
// (40, 80).
engine::Vec2 PlanView::ToView(const engine::Vec3& world) const {
    return {(world.x - m_centre.x) * m_scale, (world.z - m_centre.y) * m_scale};
}

// Undoes ToView except for the height, which comes back as 0: (40, 80) gives (3, 0, 5) again. The
// scale must not be zero.
engine::Vec3 PlanView::ToGround(engine::Vec2 view) const {
    return {view.x / m_scale + m_centre.x, 0, view.y / m_scale + m_centre.y};
}

engine::GameObject* PlanView::MakeElement(const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name, GetTransform());
    go->SetLayer(GetGameObject()->GetLayer());
    auto* rect = go->AddComponent<engine::ui::RectTransform>();
    // Centred anchors and pivot put ToView's (0, 0), which is the point m_centre, in the middle of
    // the view.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    return go;
}

// Returns the marker's image, making it on first sight. Refresh clears dead pairs before calling
// this, so a pair found here still has its image and the caller uses the result unchecked.
engine::ui::Image* PlanView::ImageFor(PlanMarker* marker) {
    for (const Shown& s : m_shown) {
        if (s.marker.Get() == marker) {
            return s.image.Get();
        }
    }
    engine::GameObject* go = MakeElement("Marker");
    auto* image = go->AddComponent<engine::ui::Image>();
    image->SetIcon(engine::IconShapes::Find(marker->GetIcon(), engine::IconShape::Circle));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    m_shown.push_back({marker, image});
    // Higher orders draw later.
    std::stable_sort(m_shown.begin(), m_shown.end(), [](const Shown& a, const Shown& b) {
        // The sort is stable, so markers of equal order stay in the order they were added.
        return (a.marker ? a.marker->GetOrder() : 0) < (b.marker ? b.marker->GetOrder() : 0);
    });
    // Sending each image to the end in sorted order leaves the highest on top: orders 0, 2, 1 end
    // up as 0, 1, 2.
    for (const Shown& s : m_shown) {
        if (engine::ui::Image* shown = s.image.Get()) {
            shown->GetTransform()->SetAsLastSibling();
        }
    }
    return image;
}

PlanLine* PlanView::LineFor(engine::LineRendererComponent* source) {
    for (const Drawn& d : m_drawn) {
        if (d.source.Get() == source) {
            return d.line.Get();
        }
    }
    engine::GameObject* go = MakeElement("Line");
    // The line is drawn from its own points, so the element needs no size.
    go->GetComponent<engine::ui::RectTransform>()->SetSizeDelta({0, 0});
    auto* line = go->AddComponent<PlanLine>();
    line->SetRaycastTarget(false);
    // A new line goes behind everything already there, which keeps lines beneath the marker icons.
    go->GetTransform()->SetAsFirstSibling();
    m_drawn.push_back({source, line});
    return line;
}

void PlanView::LateUpdate() {
    Refresh();
}

void PlanView::Refresh() {
    engine::Transform* ground = m_ground.Get();
    if (!ground) {
        return;
    }
    // What left the ground goes from the view.
    std::erase_if(m_shown, [](const Shown& s) {
        // If the marker has gone, its image is destroyed here. If only the image has gone, the
        // pair is dropped and ImageFor makes a new one below.
        if (!s.marker && s.image) {
            engine::Destroy(s.image->GetGameObject());
        }
        return !s.marker || !s.image;
    });
    std::erase_if(m_drawn, [](const Drawn& d) {
        if (!d.source && d.line) {
            engine::Destroy(d.line->GetGameObject());
        }
        return !d.source || !d.line;
    });

    std::vector<PlanMarker*> markers;
    // Inactive markers are gathered too, because their images have to be switched off below.
    ground->GetGameObject()->GetComponentsInChildren(markers, true);
    for (PlanMarker* marker : markers) {
        engine::ui::Image* image = ImageFor(marker);
        const bool shown = marker->IsActiveAndEnabled();
        image->GetGameObject()->SetActive(shown);
        if (!shown) {
            continue;
        }
        engine::Transform* at = marker->GetTransform();
        auto* rect = image->GetGameObject()->GetComponent<engine::ui::RectTransform>();
        rect->SetAnchoredPosition(ToView(at->GetPosition()));
        rect->SetSizeDelta({marker->GetSize(), marker->GetSize()});
        image->SetColor(marker->GetColor());
        if (marker->GetTurn()) {
            // The arrow icon points along +x; on the plan, world forward (+z) is up.
            const engine::Vec3 forward = at->Forward();
            // The factor turns radians into degrees. A forward of (0, 0, 1) gives atan2(1, 0), or
            // 90 degrees, which turns the arrow from right to up.
            const float degrees = std::atan2(forward.z, forward.x) * 57.29578f;
            image->GetTransform()->SetLocalRotation(engine::Quat::Euler(0, 0, degrees));
        }
    }

    std::vector<engine::LineRendererComponent*> lines;
    ground->GetGameObject()->GetComponentsInChildren(lines, true);
    std::vector<engine::Vec3> world;
    for (engine::LineRendererComponent* source : lines) {
        PlanLine* line = LineFor(source);
        line->GetGameObject()->SetActive(source->IsActiveAndEnabled());
        // The points are fetched anew at each refresh, so a line that moves or changes its shape
        // is followed.
        source->WorldPositions(world);
        std::vector<engine::Vec2> points;
        points.reserve(world.size());
        for (const engine::Vec3& p : world) {
            points.push_back(ToView(p));
        }
        line->SetPoints(std::move(points));
        // Only the start colour and start width are used, so the whole line has one look. At a
        // scale of 40, a width of 0.5 m gives 20 units, while 0.1 m gives 4 and is raised to an
        // m_lineWidth of 10.
        line->SetColor(source->Style().startColor);
        // As wide as the line is on the ground, but never thinner than the view's own width.
        line->SetWidth(std::max(m_lineWidth, source->Style().startWidth * m_scale));
    }
}
