#pragma once
// A particle effect on an object; the emitter follows the object's world position and rotation
// (cones and circles point along its +Y). Authored settings, for example:
//     {"type": "ParticleSystemComponent", "m_rateOverTime": 7, "m_startLifetime": [2.4, 3.4],
//      "m_startColorA": "#FFFFFF", "m_startColorB": "#C5CFD8", "m_shape": "Cone",
//      "m_sizeOverLifetime": [0, 0.6, 1, 2.2], "m_bursts": [{"m_time": 0, "m_count": 14}]}
// Ranges are [min, max]; curves are flat lists of time, value pairs over the normalised lifetime.
#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/render/components/RendererComponent.h"
#include "engine/render/mesh/MeshShape.h"

namespace engine {

class ParticleSystemComponent final : public RendererComponent {
    WC_TYPE_NAME(ParticleSystemComponent)
public:
    void Fields(FieldSet& f) override;
    void Awake() override;
    void LateUpdate() override;
    void AppendTo(RenderFrame& frame, RenderResources& resources) override;

    // Starts from the beginning of the cycle; nothing while already playing.
    void Play();
    // Stops emitting; the live particles finish their lives.
    void Stop();
    // Stops and removes every particle at once.
    void StopAndClear();
    void Clear() { m_system.Clear(); }
    void Emit(int count);

    bool IsPlaying() const { return m_system.IsPlaying(); }
    bool IsAlive() const { return m_system.IsAlive(); }
    size_t ParticleCount() const { return m_system.ParticleCount(); }

    // Each new particle takes a random mix of the two.
    void SetStartColor(const Color& a, const Color& b);
    void SetStartColor(const Color& c) { SetStartColor(c, c); }

    ParticleSettings& Settings() { return m_system.Settings(); }
    const ParticleSystem& System() const { return m_system; }
    bool GetPlayOnEnable() const { return m_playOnEnable; }
    void SetPlayOnEnable(bool v) { m_playOnEnable = v; }

private:
    void OnRendererEnable() override;
    void OnRendererDisable() override;
    void SyncPose();

    ParticleSystem m_system;
    bool m_playOnEnable = true;
    MeshShape m_meshShape;
    std::string m_material;
    RenderResources* m_resolvedIn = nullptr;
};

} // namespace engine
