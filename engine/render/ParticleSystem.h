#pragma once
// CPU particle simulation with billboard or small-mesh drawing. The emitter's pose is set by its
// owner each frame; cone and circle shapes point along the emitter's local +Y.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class QuadBatch;
class DrawList;
struct Camera;

struct MinMax {
    float min = 0, max = 0;
    constexpr MinMax() = default;
    constexpr MinMax(float v) : min(v), max(v) {}
    constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}
};

// Piecewise-linear curve over normalised lifetime; empty means constant 1.
struct ParticleCurve {
    struct Key {
        float time, value;
    };
    std::vector<Key> keys;
    float Evaluate(float t) const;
    static ParticleCurve Linear(float from, float to) { return ParticleCurve{{{0, from}, {1, to}}}; }
};

struct ParticleBurst {
    float time = 0;
    int count = 10;
    int cycles = 1;
    float interval = 0.1f;
};

enum class EmitterShape : uint8_t { Point, Sphere, Hemisphere, Cone, Circle, Box };
enum class ParticleStopBehavior : uint8_t { StopEmitting, StopEmittingAndClear };
enum class ParticleRenderMode : uint8_t { Billboard, Mesh };
enum class SimulationSpace : uint8_t { World, Local };

struct ParticleSettings {
    float duration = 1.0f;
    bool looping = true;
    float startDelay = 0;
    MinMax startLifetime{1.0f};
    MinMax startSpeed{2.0f};
    MinMax startSize{0.3f};
    MinMax startRotation{0.0f};         // degrees
    MinMax angularVelocity{0.0f};       // degrees per second
    Color startColorA = Color::White(); // each particle takes a random mix of the two
    Color startColorB = Color::White();
    Color endTint = Color::White(); // colour multiplier reached at the end of life
    float gravityModifier = 0;      // times 9.81 downwards
    float drag = 0;                 // fraction of velocity lost per second
    float rateOverTime = 10;        // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    int maxParticles = 500;
    EmitterShape shape = EmitterShape::Cone;
    float shapeAngle = 25;    // cone half-angle, degrees
    float shapeRadius = 0.3f; // sphere, cone base, circle
    Vec3 shapeBox{1, 1, 1};
    SimulationSpace space = SimulationSpace::World;
    ParticleCurve sizeOverLifetime;
    ParticleCurve alphaOverLifetime;
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    IconShape billboardShape = IconShape::SoftCircle;
    MeshHandle mesh;         // mesh mode
    MaterialHandle material; // mesh mode; tinted per particle through "_Color"
    uint32_t seed = 0x2545F491u;
};

struct Particle {
    Vec3 position; // world, or emitter-local in local space
    Vec3 velocity;
    float age = 0, lifetime = 1;
    float startSize = 1;
    float rotation = 0, angularVelocity = 0;
    Color color;
};

class ParticleSystem {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings) : m_settings(std::move(settings)) {}

    ParticleSettings& Settings() { return m_settings; }
    const ParticleSettings& Settings() const { return m_settings; }

    // Starts from the beginning of the cycle; does nothing while already playing.
    void Play();
    void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear() { m_particles.clear(); }
    // Spawns count particles now, playing or not.
    void Emit(int count);

    bool IsPlaying() const { return m_playing; }
    bool IsEmitting() const;
    // Playing or still showing particles.
    bool IsAlive() const { return m_playing || !m_particles.empty(); }
    size_t ParticleCount() const { return m_particles.size(); }
    const std::vector<Particle>& Particles() const { return m_particles; }
    float Time() const { return m_time; }

    void SetTransform(const Vec3& position, const Quat& rotation) {
        m_position = position;
        m_rotation = rotation;
    }
    void Update(float dt);

    // Particle colour and size at this moment, after the curves.
    Color CurrentColor(const Particle& p) const;
    float CurrentSize(const Particle& p) const;
    Vec3 WorldPosition(const Particle& p) const;

    void AppendTo(QuadBatch& world, DrawList& meshes, const Camera& camera) const;

private:
    float Random01();
    float Sample(const MinMax& r) { return Lerp(r.min, r.max, Random01()); }
    void Spawn();
    void EmitOverInterval(float from, float to);

    ParticleSettings m_settings;
    std::vector<Particle> m_particles;
    Vec3 m_position;
    Quat m_rotation;
    bool m_playing = false;
    float m_time = 0;  // within the current cycle, after the start delay
    float m_delay = 0; // start delay still to wait
    float m_emitCarry = 0;
    uint32_t m_rng = 0;
    mutable std::vector<uint32_t> m_order; // draw order, back to front, kept between frames
    mutable std::vector<float> m_depth;    // scratch: each particle's distance along the camera's view
};

} // namespace engine
