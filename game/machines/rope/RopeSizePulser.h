#pragma once
// Light pulses along a plugged-in rope: the path is sampled once when pulsing starts and a pooled
// pulse is sent along it every m_pulseFrequency seconds, for as long as the extension exists.
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class RopeComponent;
}
class RopeTravelObject;
namespace TQGameplay {
template <class T> class Pool;
}

class RopeSizePulser : public engine::Component {
    WC_TYPE_NAME(RopeSizePulser)
public:
    RopeSizePulser();
    ~RopeSizePulser() override;

    void Fields(engine::FieldSet& f) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void EnablePulse();
    bool IsPulsing() const { return m_isPulsing; }
    const std::vector<engine::Vec3>& GetPathPoints() const { return m_particlePositions; }

    // Points every `resolution` units along a path of `length`, both ends included: n = length /
    // resolution rounded half to even (at least 1), sampled at i / n for i = 0 .. n.
    static std::vector<engine::Vec3> SamplePath(float length, float resolution,
                                                const std::function<engine::Vec3(float)>& sampleAt);

    void SetRope(engine::RopeComponent* rope);
    void SetPulse(engine::TemplateRef pulse, float frequency, float speed, int initialPoolSize);

private:
    void SendPulse();

    engine::Handle<engine::RopeComponent> m_rope;
    engine::TemplateRef m_pulseObject;
    int m_initialPoolSize = 25;
    engine::Color m_normalColor = engine::Color::White();
    float m_positionResolution = 0.5f;
    float m_pulseFrequency = 1.0f;
    float m_speed = 1.0f;
    bool m_isPulsing = false;
    float m_pulseSpawnTimer = 0;
    std::vector<engine::Vec3> m_particlePositions;
    std::unique_ptr<TQGameplay::Pool<RopeTravelObject>> m_travelObjectPool;
};
