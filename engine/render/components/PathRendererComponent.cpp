/*
 * Draws a path whose control points are kept as given and handed to m_path in world space. The
 * setters and Fields store values and mark the path dirty; Sync does the conversion lazily, so
 * Length, Head and AppendTo each call it before they read m_path. The drawn fraction goes straight
 * to m_path and needs no rebuild.
 */
#include "engine/render/components/PathRendererComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/detail/LineStyleFields.h"

namespace engine {

WC_REGISTER_COMPONENT(PathRendererComponent);

void PathRendererComponent::Fields(FieldSet& f) {
    f.Field("m_controlPoints", m_controls);
    f.Field("m_useWorldSpace", m_useWorldSpace);
    f.Field("m_smooth", m_path.smooth);
    f.Field("m_samplesPerSegment", m_path.samplesPerSegment);
    f.Field("m_dotSpacing", m_path.dotSpacing);
    f.Field("m_dotSize", m_path.dotSize);
    // Goes through a local because m_path offers the fraction by getter and setter, not as a plain
    // field.
    float fraction = m_path.Fraction();
    f.Field("m_fraction", fraction);
    m_path.SetFraction(fraction);
    LineStyleFields::Read(f, m_path.style, f.GetContext());
    m_dirty = true;
}

void PathRendererComponent::SetControlPoints(std::vector<Vec3> points) {
    m_controls = std::move(points);
    m_dirty = true;
}

void PathRendererComponent::SetUseWorldSpace(bool v) {
    m_useWorldSpace = v;
    m_dirty = true;
}

void PathRendererComponent::Sync() {
    // Local paths follow the object; the version says whether it moved.
    uint32_t version = GetTransform()->GetVersion();
    // A world path ignores movement. A local one synced at version 7 is rebuilt once the transform
    // reports 8.
    if (!m_dirty && (m_useWorldSpace || version == m_syncedVersion)) {
        return;
    }
    m_dirty = false;
    m_syncedVersion = version;
    if (m_useWorldSpace) {
        m_path.SetControlPoints(m_controls);
        return;
    }
    // m_controls stays in local space; transforming it in place would apply the matrix again after
    // each move.
    const Mat4& m = GetTransform()->GetLocalToWorldMatrix();
    std::vector<Vec3> world;
    world.reserve(m_controls.size());
    for (const Vec3& p : m_controls) {
        world.push_back(m.MultiplyPoint(p));
    }
    m_path.SetControlPoints(std::move(world));
}

float PathRendererComponent::Length() {
    Sync();
    return m_path.Length();
}

Vec3 PathRendererComponent::Head() {
    Sync();
    return m_path.Head();
}

void PathRendererComponent::AppendTo(RenderFrame& frame, RenderResources&) {
    Sync();
    m_path.AppendWorld(frame.world, frame.camera);
}

} // namespace engine
