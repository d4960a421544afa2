/*
 * A recording is turned into poses and events for a controller, with Step doing the work for both
 * the fixed and the per-frame update. Step advances the time, turns it into a frame position,
 * fires the events passed and then hands over one interpolated pose. Calls to the controller may
 * change this player's state in return, so Step updates its own fields before making them.
 */
#include "game/meta/competition/ghosts/GhostPlayer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/meta/competition/ghosts/GhostManager.h"
#include "game/meta/competition/ghosts/IGhostPlayer.h"

#include <algorithm>
#include <cmath>

namespace TQGameplay {

WC_REGISTER_COMPONENT(GhostPlayer);

namespace {

// The normalised straight blend of two rotations, taking the short way round.
engine::Quat Nlerp(const engine::Quat& a, engine::Quat b, float t) {
    // A quaternion and its negation are the same rotation. A negative dot product means the two
    // lie on opposite sides, so b is negated to keep the blend off the long way.
    if (engine::Quat::Dot(a, b) < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    const engine::Quat q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                         a.w + (b.w - a.w) * t};
    return q.Normalized();
}

} // namespace

void GhostPlayer::Fields(engine::FieldSet& f) {
    f.Field("m_lerpTime", m_lerpTime);
    f.Field("m_useFixedStep", m_useFixedStep);
    f.Field("m_topSpeedModifier", m_topSpeedModifier);
}

void GhostPlayer::Awake() {
    SubscribeGhostReset(GameplayDelegate<>::Bind(this, &GhostPlayer::GhostPlayer_GhostReset));
}

void GhostPlayer::OnDestroy() {
    // The event is static and outlives this component, so the subscription made in Awake is taken
    // back here.
    UnsubscribeGhostReset(GameplayDelegate<>::Bind(this, &GhostPlayer::GhostPlayer_GhostReset));
}

void GhostPlayer::Start() {
    ResetPlayback();
}

void GhostPlayer::ResetPlayback() {
    m_time = 0;
    m_lastFrame = 0;
    m_initialPos = GetTransform()->GetLocalPosition();
    m_doRubberBanding = GhostManager::RubberBandingOnPlay();
}

void GhostPlayer::Rewind(float timeToRewind) {
    m_time = std::max(0.0f, m_time - timeToRewind);
}

void GhostPlayer::FixedUpdate() {
    if (m_useFixedStep) {
        Step(engine::Time::FixedDeltaTime());
    }
}

void GhostPlayer::LateUpdate() {
    if (!m_useFixedStep) {
        Step(engine::Time::DeltaTime());
    }
}

void GhostPlayer::Step(float delta) {
    IGhostPlayer* ai = m_aiController.Get();
    if (!m_ghostData || !ai || !ai->IsMoving()) {
        return;
    }
    m_rubberBandSpeedControl = (m_doRubberBanding ? ai->RubberBandingValue() : 1.0f) * m_topSpeedModifier;
    // A controller's factor cannot run the recording backwards past its start.
    m_time = std::max(0.0f, m_time + m_rubberBandSpeedControl * delta);
    // std::max has already turned NaN into 0, so this catches infinity, which would otherwise end
    // the recording at once.
    if (!std::isfinite(m_time)) {
        m_time = 0;
    }
    const std::vector<GhostFrame>& frames = m_ghostData->m_frames;
    const double t = static_cast<double>(m_time) * static_cast<double>(m_ghostData->m_frameRate);
    const int count = static_cast<int>(frames.size());
    // Stopping at the last frame keeps b + 1 below inside the list. Recordings with no frame or
    // just one end on their first step.
    if (t >= static_cast<double>(count - 1)) {
        // Dropped before Finish() is called, so a recording the controller starts from there is
        // kept.
        m_ghostData.reset();
        ++m_generation;
        ai->Finish();
        return;
    }
    const int b = static_cast<int>(t);
    const std::vector<GhostMetadata>* passed = nullptr;
    if (m_lastFrame < b) {
        const int from = m_lastFrame + 1;
        // Stored before the events fire, so a reset made by the controller is not overwritten.
        // Going from frame 4 to 7 fires frames 5, 6 and 7 and passes on the values of 7.
        m_lastFrame = b;
        const unsigned generation = m_generation;
        for (int i = from; i <= b; ++i) {
            for (int n = 0; n < 32; ++n) {
                if (frames[i].events & (1u << n)) {
                    ai->TriggerEvent(n, frames[i].metadata);
                    // The controller gave a new recording (or took this one away): this step is over.
                    if (generation != m_generation || !m_ghostData) {
                        return;
                    }
                }
            }
        }
        passed = &frames[b].metadata;
    }
    // At 30 frames per second, 1.55 s gives t = 46.5: halfway between frames 46 and 47.
    const float s = static_cast<float>(t - b);
    engine::Vec3 position = engine::Vec3::Lerp(frames[b].position, frames[b + 1].position, s);
    const engine::Quat rotation = Nlerp(frames[b].rotation, frames[b + 1].rotation, s);
    // Only the position is blended in; the rotation follows the recording from the start. With a
    // lerp time of 3 s, the rival is a quarter of the way over at 0.75 s.
    if (m_lerpTime > 0 && m_time < m_lerpTime) {
        position = engine::Vec3::Lerp(m_initialPos, position, m_time / m_lerpTime);
    }
    ai->SetRecordData(position, rotation, passed);
}

} // namespace TQGameplay
