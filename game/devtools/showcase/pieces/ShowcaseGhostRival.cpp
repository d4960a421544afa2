/*
 * Takes recorded centre-line poses and shifts them sideways with the same InLane the live car
 * uses, so both cars keep to lanes of one line. A recorded event that matches m_boostEvent adds to
 * the boost count and starts a countdown, which Update turns into the marker's size.
 */
#include "game/devtools/showcase/pieces/ShowcaseGhostRival.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/devtools/showcase/pieces/ShowcaseRacer.h"
#include "game/devtools/showcase/plan/PlanMarker.h"

#include <algorithm>

WC_REGISTER_COMPONENT(ShowcaseGhostRival);

namespace {
constexpr float FLARE_GROWTH = 0.6f;
}

void ShowcaseGhostRival::Fields(engine::FieldSet& f) {
    f.Field("m_lane", m_lane);
    f.Field("m_boostEvent", m_boostEvent);
    f.Field("m_flareSeconds", m_flareSeconds);
}

void ShowcaseGhostRival::SetRecordData(const engine::Vec3& position, const engine::Quat& rotation,
                                       const std::vector<TQGameplay::GhostMetadata>*) {
    GetTransform()->SetLocalPosition(ShowcaseRacer::InLane(position, rotation, m_lane));
    GetTransform()->SetLocalRotation(rotation);
}

void ShowcaseGhostRival::TriggerEvent(int recordedEvent, const std::vector<TQGameplay::GhostMetadata>&) {
    if (recordedEvent == m_boostEvent) {
        ++m_boosts;
        // A boost during a flare starts the countdown afresh rather than adding to it.
        m_flare = m_flareSeconds;
    }
}

void ShowcaseGhostRival::Update() {
    PlanMarker* marker = GetComponent<PlanMarker>();
    if (!marker) {
        return;
    }
    // A negative base means the size has not been read yet. It is read once, before any flare
    // changes it; reading it every frame would compound the growth.
    if (m_baseSize < 0) {
        m_baseSize = marker->GetSize();
    }
    m_flare = std::max(0.0f, m_flare - engine::Time::DeltaTime());
    // With 0.2 s left of 0.4 the share is 0.5 and the marker is 1.3 times its base size. A flare
    // length of zero gives a share of zero.
    const float share = m_flareSeconds > 0 ? m_flare / m_flareSeconds : 0.0f;
    marker->SetSize(m_baseSize * (1.0f + FLARE_GROWTH * share));
}
