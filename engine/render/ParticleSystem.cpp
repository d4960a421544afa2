/*
 * Simulates particles on the CPU and turns the living ones into billboards or mesh draws. Update
 * ages and moves them, drops the expired, then walks the emission clock and spawns through
 * EmitOverInterval, Emit and Spawn. AppendTo leaves the simulation alone and writes only the
 * cached draw order and depths. Random draws share one generator state, so adding or reordering a
 * draw changes what a given seed produces. World-space particles take the emitter's pose at birth,
 * so SetTransform belongs before Update.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/QuadBatch.h"

namespace engine {

namespace {
constexpr float GRAVITY = 9.81f;
}

// Expects keys sorted by time and holds the end values outside their range. With keys (0, 1) and
// (1, 0), t = 0.25 gives 0.75.
float ParticleCurve::Evaluate(float t) const {
    if (keys.empty()) {
        return 1.0f;
    }
    if (t <= keys.front().time) {
        return keys.front().value;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            float span = b.time - a.time;
            // Nearly coincident keys would divide by almost zero, so the later value is taken.
            return span > EPSILON ? Lerp(a.value, b.value, (t - a.time) / span) : b.value;
        }
    }
    return keys.back().value;
}

// Restarts the clock but keeps living particles and the random state. A one-shot system counts as
// playing until its last particle dies, so calls before then are ignored.
void ParticleSystem::Play() {
    if (m_playing) {
        return;
    }
    m_playing = true;
    m_time = 0;
    m_emitCarry = 0;
    m_delay = std::max(0.0f, m_settings.startDelay);
}

void ParticleSystem::Stop(ParticleStopBehavior behavior) {
    // Particles left alive still move and expire, because Update ages them before it looks at this
    // flag.
    m_playing = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
        m_particles.clear();
    }
}

bool ParticleSystem::IsEmitting() const {
    return m_playing && (m_settings.looping || m_time < m_settings.duration);
}

void ParticleSystem::Emit(int count) {
    // The cap is tested for each spawn, so any excess is dropped silently; a zero or negative
    // count does nothing.
    for (int i = 0; i < count; ++i) {
        Spawn();
    }
}

float ParticleSystem::Random01() {
    // Zero is a fixed point of the xorshift below, so it doubles as the "not seeded yet" mark.
    // Once seeded the state never returns to zero, and a later change of the seed setting has no
    // effect.
    if (m_rng == 0) {
        m_rng = m_settings.seed != 0 ? m_settings.seed : 1u;
    }
    m_rng ^= m_rng << 13;
    m_rng ^= m_rng >> 17;
    m_rng ^= m_rng << 5;
    // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216 and 1 is
    // never returned.
    return static_cast<float>(m_rng >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Spawn() {
    const ParticleSettings& s = m_settings;
    // Tested before any random draw, so a refused spawn leaves the sequence untouched.
    if (static_cast<int>(m_particles.size()) >= std::max(0, s.maxParticles)) {
        return;
    }
    Vec3 pos, dir{0, 1, 0};
    float angle = Random01() * 2 * PI;
    switch (s.shape) {
    case EmitterShape::Point:
    case EmitterShape::Sphere:
    case EmitterShape::Hemisphere: {
        // A uniform height plus a uniform angle spreads directions evenly over the sphere; max
        // absorbs rounding below zero.
        float z = Random01() * 2 - 1, r = std::sqrt(std::max(0.0f, 1 - z * z));
        dir = {r * std::cos(angle), z, r * std::sin(angle)};
        if (s.shape == EmitterShape::Hemisphere) {
            dir.y = std::fabs(dir.y);
        }
        if (s.shape != EmitterShape::Point) {
            // The cube root fills the volume evenly: a draw of 0.125 lands at half the radius,
            // which encloses an eighth of the volume.
            pos = dir * (s.shapeRadius * std::cbrt(Random01()));
        }
        break;
    }
    case EmitterShape::Cone: {
        // Further out on the base tilts further, so the spray widens like a cone.
        float f = std::sqrt(Random01());
        // One factor drives both offset and tilt. With a shapeAngle of 25, a draw of 0.25 gives f
        // = 0.5: half the base radius and a tilt of 12.5 degrees.
        float tilt = std::clamp(s.shapeAngle, 0.0f, 89.0f) * DEG2RAD * f;
        Vec3 radial{std::cos(angle), 0, std::sin(angle)};
        pos = radial * (s.shapeRadius * f);
        dir = radial * std::sin(tilt) + Vec3{0, std::cos(tilt), 0};
        break;
    }
    case EmitterShape::Circle: {
        Vec3 radial{std::cos(angle), 0, std::sin(angle)};
        pos = radial * s.shapeRadius;
        dir = radial;
        break;
    }
    case EmitterShape::Box:
        // Braces evaluate left to right, which fixes the order of the three draws.
        pos = {(Random01() - 0.5f) * s.shapeBox.x, (Random01() - 0.5f) * s.shapeBox.y,
               (Random01() - 0.5f) * s.shapeBox.z};
        break;
    }
    Particle p;
    float speed = Sample(s.startSpeed);
    // World particles bake in the pose and stay behind when the emitter moves; local ones follow
    // it through WorldPosition.
    if (s.space == SimulationSpace::World) {
        p.position = m_position + m_rotation * pos;
        p.velocity = m_rotation * dir * speed;
    } else {
        p.position = pos;
        p.velocity = dir * speed;
    }
    // The floor keeps age / lifetime from dividing by zero.
    p.lifetime = std::max(0.001f, Sample(s.startLifetime));
    p.startSize = std::max(0.0f, Sample(s.startSize));
    p.rotation = Sample(s.startRotation);
    p.angularVelocity = Sample(s.angularVelocity);
    p.color = Color::Lerp(s.startColorA, s.startColorB, Random01());
    m_particles.push_back(p);
}

void ParticleSystem::EmitOverInterval(float from, float to) {
    // The fraction carries over between steps. At 10 per second and steps of 0.016, each adds
    // 0.16; the seventh reaches 1.12, spawns one and keeps 0.12.
    m_emitCarry += std::max(0.0f, m_settings.rateOverTime) * (to - from);
    auto n = static_cast<int>(m_emitCarry);
    m_emitCarry -= static_cast<float>(n);
    Emit(n);
    for (const ParticleBurst& b : m_settings.bursts) {
        for (int c = 0; c < std::max(1, b.cycles); ++c) {
            float t = b.time + static_cast<float>(c) * b.interval;
            // The range is half-open, so a burst on the border of two steps fires only in the
            // later one.
            if (t >= from && t < to) {
                Emit(b.count);
            }
        }
    }
}

void ParticleSystem::Update(float dt) {
    // The negated test also rejects NaN; an infinite dt would keep the emission loop below from
    // finishing.
    if (!(dt > 0) || !std::isfinite(dt)) {
        return;
    }
    // Age the living first, so particles born this step start at age zero.
    Vec3 gravity{0, -GRAVITY * m_settings.gravityModifier, 0};
    if (m_settings.space == SimulationSpace::Local) {
        // Local velocities are rotated on output, so gravity is rotated the opposite way here to
        // keep pointing down in the world.
        gravity = m_rotation.Conjugate() * gravity;
    }
    // Clamped so strong drag stops a particle instead of reversing it: drag 20 with dt 0.1 would
    // otherwise give -1.
    float keep = std::max(0.0f, 1.0f - m_settings.drag * dt);
    for (Particle& p : m_particles) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!m_playing) {
        return;
    }
    float remaining = dt;
    if (m_delay > 0) {
        m_delay -= remaining;
        if (m_delay > 0) {
            return;
        }
        // Time left after the delay still emits: a delay of 0.05 and a dt of 0.08 leave 0.03.
        remaining = -m_delay;
        m_delay = 0;
    }
    // A zero duration would make every step zero and a looping system would never leave the loop.
    float duration = std::max(m_settings.duration, 0.01f);
    while (remaining > 0) {
        if (m_time >= duration) {
            if (!m_settings.looping) {
                break;
            }
            m_time -= duration;
        }
        // Steps stop at the cycle's end so bursts repeat correctly. With duration 1, m_time 0.9
        // and dt 0.3, the calls cover 0.9 to 1, then 0 to 0.2.
        float step = std::min(remaining, duration - m_time);
        EmitOverInterval(m_time, m_time + step);
        m_time += step;
        remaining -= step;
    }
    if (!m_settings.looping && m_time >= duration && m_particles.empty()) {
        m_playing = false;
    }
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
    float t = Clamp01(p.age / p.lifetime);
    const Color& e = m_settings.endTint;
    Color tint = Color::Lerp(Color::White(), e, t);
    Color c{p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a};
    c.a *= Clamp01(m_settings.alphaOverLifetime.Evaluate(t));
    return c;
}

float ParticleSystem::CurrentSize(const Particle& p) const {
    return p.startSize * std::max(0.0f, m_settings.sizeOverLifetime.Evaluate(Clamp01(p.age / p.lifetime)));
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    return m_settings.space == SimulationSpace::World ? p.position : m_position + m_rotation * p.position;
}

void ParticleSystem::AppendTo(QuadBatch& world, DrawList& meshes, const Camera& camera) const {
    if (m_particles.empty()) {
        return;
    }
    if (m_settings.renderMode == ParticleRenderMode::Mesh) {
        for (const Particle& p : m_particles) {
            float size = CurrentSize(p);
            MeshDrawItem& item = meshes.Add(
                m_settings.mesh, m_settings.material,
                Mat4::TRS(WorldPosition(p), Quat::AngleAxis(p.rotation, {0, 1, 0}), {size, size, size}));
            item.properties.SetColor(ColorProperty(), CurrentColor(p));
            item.castShadows = false;
        }
        return;
    }
    // Back to front, so blended billboards overlap correctly. The last frame's order is kept unless
    // the camera or the particles moved enough to change it (or particles came or went).
    Vec3 fwd = camera.Forward();
    m_depth.resize(m_particles.size());
    for (size_t i = 0; i < m_particles.size(); ++i) {
        // Indexed by particle, not by draw position, because the comparator looks depths up
        // through m_order.
        m_depth[i] = Vec3::Dot(WorldPosition(m_particles[i]) - camera.position, fwd);
    }
    auto farther = [&](uint32_t a, uint32_t b) { return m_depth[a] > m_depth[b]; };
    // After a count change the old indices may be out of range or incomplete, so they are rebuilt.
    // With an equal count they remain a valid permutation, and a linear check can spare the sort.
    if (m_order.size() != m_particles.size()) {
        m_order.resize(m_particles.size());
        for (uint32_t i = 0; i < m_order.size(); ++i) {
            m_order[i] = i;
        }
        std::sort(m_order.begin(), m_order.end(), farther);
    } else if (!std::is_sorted(m_order.begin(), m_order.end(), farther)) {
        std::sort(m_order.begin(), m_order.end(), farther);
    }
    Vec3 right = camera.Right(), up = camera.Up();
    QuadVertex params{};
    params.mode = static_cast<uint8_t>(QuadMode::Icon);
    params.shape = static_cast<uint8_t>(m_settings.billboardShape);
    params.fillAmount = 1;
    for (uint32_t idx : m_order) {
        const Particle& p = m_particles[idx];
        float h = CurrentSize(p) * 0.5f;
        if (h <= 0) {
            continue;
        }
        float s = std::sin(p.rotation * DEG2RAD), c = std::cos(p.rotation * DEG2RAD);
        // Turns the camera axes by the particle's rotation and scales them to half the size. At 90
        // degrees r becomes up and u becomes -right, an anticlockwise quarter turn.
        Vec3 r = (right * c + up * s) * h, u = (up * c - right * s) * h;
        Vec3 centre = WorldPosition(p);
        const Vec3 corners[4] = {centre - r - u, centre + r - u, centre + r + u, centre - r + u};
        params.color = PackColor(CurrentColor(p));
        params.sizeX = params.sizeY = h * 2;
        world.AddQuad(corners, params);
    }
}

} // namespace engine
