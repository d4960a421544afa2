/*
 * Sends pooled pulses along a rope at a fixed interval. EnablePulse builds the pool, samples the
 * path and arms the timer; Update then counts time and SendPulse hands a pulse the stored path.
 * Nothing is sent before EnablePulse, and the path is not sampled again unless it is called again,
 * so the rope should have come to rest by then.
 */
#include "game/machines/rope/RopeSizePulser.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/rope/RopeComponent.h"
#include "game/machines/rope/RopeTravelObject.h"
#include "game/resources/Pool.h"

#include <algorithm>
#include <cmath>

WC_REGISTER_COMPONENT(RopeSizePulser);

RopeSizePulser::RopeSizePulser() = default;
RopeSizePulser::~RopeSizePulser() = default;

void RopeSizePulser::Fields(engine::FieldSet& f) {
    f.Field("m_rope", m_rope);
    f.Field("m_pulseObject", m_pulseObject);
    f.Field("m_initialPoolSize", m_initialPoolSize);
    f.Field("m_normalColor", m_normalColor);
    f.Field("m_positionResolution", m_positionResolution);
    f.Field("m_pulseFrequency", m_pulseFrequency);
    f.Field("m_speed", m_speed);
}

void RopeSizePulser::SetPulse(engine::TemplateRef pulse, float frequency, float speed, int initialPoolSize) {
    m_pulseObject = std::move(pulse);
    m_pulseFrequency = frequency;
    m_speed = speed;
    m_initialPoolSize = initialPoolSize;
}

void RopeSizePulser::Start() {
    if (!m_rope) {
        m_rope = GetGameObject()->GetComponentInChildren<engine::RopeComponent>(true);
    }
    if (engine::RopeComponent* rope = m_rope.Get(); rope && rope->GetRope()) {
        rope->GetRope()->SetColor(m_normalColor);
    }
}

void RopeSizePulser::OnDestroy() {
    if (m_travelObjectPool) {
        m_travelObjectPool->Clear();
    }
}

// A length of 3.2 at resolution 0.5 gives 6.4, so n = 6 and seven points; 1.25 gives 2.5, which
// rounds to 2 and yields three points. A length or resolution that is zero or negative, or a
// length that is not finite, leaves n at 1: just the two ends.
std::vector<engine::Vec3> RopeSizePulser::SamplePath(float length, float resolution,
                                                     const std::function<engine::Vec3(float)>& sampleAt) {
    int n = 1;
    if (resolution > 0 && std::isfinite(length) && length > 0) {
        // Halves round to even, as everywhere else in the game.
        n = std::max(1, static_cast<int>(std::nearbyint(length / resolution)));
    }
    std::vector<engine::Vec3> points;
    points.reserve(static_cast<size_t>(n) + 1);
    for (int i = 0; i < n; ++i) {
        points.push_back(sampleAt(static_cast<float>(i) / static_cast<float>(n)));
    }
    points.push_back(sampleAt(1.0f));
    return points;
}

void RopeSizePulser::EnablePulse() {
    // The pool is built once, so a later SetPulse changes the interval and speed but not the
    // template or size of an existing pool.
    if (!m_travelObjectPool) {
        m_travelObjectPool = std::make_unique<TQGameplay::Pool<RopeTravelObject>>(
            true, m_pulseObject, m_initialPoolSize, GetTransform());
    }
    if (const engine::RopeComponent* rope = m_rope.Get(); rope && rope->GetRope()) {
        m_particlePositions = SamplePath(rope->GetCurrentLength(), m_positionResolution,
                                         [rope](float fraction) { return rope->SamplePath(fraction); });
    }
    m_isPulsing = true;
    m_pulseSpawnTimer = m_pulseFrequency; // the first pulse leaves on the next frame
}

void RopeSizePulser::Update() {
    if (!m_isPulsing) {
        return;
    }
    m_pulseSpawnTimer += engine::Time::DeltaTime();
    if (m_pulseSpawnTimer >= m_pulseFrequency) {
        SendPulse();
        // Reset to zero rather than reduced by the interval: at most one pulse leaves per frame,
        // and the overshoot of a long frame is dropped.
        m_pulseSpawnTimer = 0;
    }
}

void RopeSizePulser::SendPulse() {
    if (!m_travelObjectPool || m_particlePositions.empty()) {
        return;
    }
    if (RopeTravelObject* pulse = m_travelObjectPool->GetElement()) {
        // The nodes are taken by value, so each pulse travels its own copy and a new sampling does
        // not disturb those under way.
        pulse->Config(m_speed, m_particlePositions, m_normalColor, m_travelObjectPool.get(), this);
    }
}

void RopeSizePulser::SetRope(engine::RopeComponent* rope) {
    m_rope = rope;
}
