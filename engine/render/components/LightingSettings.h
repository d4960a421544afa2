#pragma once
// The scene's sun, ambient light, shadows and clear colour. The most recently enabled one lights
// the frame; without any, the defaults of SceneLighting apply.
//     {"type": "LightingSettings", "m_sunDirection": [0.35, -1, 0.45], "m_shadows": true,
//      "m_clearColor": "#8FD3F4", "m_shadowStrength": 0.55}
#include "engine/core/Component.h"
#include "engine/render/SceneLighting.h"

namespace engine {

class LightingSettings final : public Component {
    WC_TYPE_NAME(LightingSettings)
public:
    ~LightingSettings() override;
    void Fields(FieldSet& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static LightingSettings* Active();

    const SceneLighting& Lighting() const { return m_lighting; }
    // Keeps the sun direction unit length (straight down when zero) and the numbers in range.
    void SetLighting(const SceneLighting& lighting);

private:
    SceneLighting m_lighting;
};

} // namespace engine
