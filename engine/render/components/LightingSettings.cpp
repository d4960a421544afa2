/*
 * Keeps the enabled lighting components in a shared list whose last entry is the active one.
 * Values from fields and from code both pass through SetLighting, which brings them into range
 * before they replace the stored lighting.
 */
#include "engine/render/components/LightingSettings.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/render/detail/EnabledList.h"

namespace engine {

WC_REGISTER_COMPONENT(LightingSettings);

namespace {
EnabledList<LightingSettings>& List() {
    static EnabledList<LightingSettings> list;
    return list;
}
} // namespace

LightingSettings::~LightingSettings() {
    List().Remove(this);
}

void LightingSettings::Fields(FieldSet& f) {
    // Reading goes into a copy, so unchecked values never reach m_lighting.
    SceneLighting l = m_lighting;
    f.Field("m_sunDirection", l.sunDirection);
    f.Field("m_sunColor", l.sunColor);
    f.Field("m_sunIntensity", l.sunIntensity);
    f.Field("m_skyAmbient", l.skyAmbient);
    f.Field("m_groundAmbient", l.groundAmbient);
    f.Field("m_ambientIntensity", l.ambientIntensity);
    f.Field("m_clearColor", l.clearColor);
    f.Field("m_shadows", l.shadows);
    f.Field("m_shadowStrength", l.shadowStrength);
    f.Field("m_shadowDistance", l.shadowDistance);
    f.Field("m_shadowMapSize", l.shadowMapSize);
    f.Field("m_shadowBias", l.shadowBias);
    SetLighting(l);
}

void LightingSettings::SetLighting(const SceneLighting& lighting) {
    SceneLighting l = lighting;
    Vec3 d = l.sunDirection.Normalized();
    // A unit vector has squared length 1 and a zero one 0, so 0.5 tells them apart despite
    // rounding. NaN fails the comparison too and gives straight down.
    l.sunDirection = d.SqrLength() > 0.5f ? d : Vec3{0, -1, 0};
    l.sunIntensity = std::max(0.0f, l.sunIntensity);
    l.ambientIntensity = std::max(0.0f, l.ambientIntensity);
    l.shadowStrength = Clamp01(l.shadowStrength);
    l.shadowDistance = std::max(1.0f, l.shadowDistance);
    // Only the range is enforced: 100 becomes 256 and 10000 becomes 4096, but 1000 stays 1000.
    l.shadowMapSize = std::clamp(l.shadowMapSize, 256, 4096);
    l.shadowBias = std::clamp(l.shadowBias, 0.0f, 0.05f);
    m_lighting = l;
}

void LightingSettings::OnEnable() {
    // Re-enabling makes it the active one again.
    List().Remove(this);
    List().Add(this);
}

void LightingSettings::OnDisable() {
    List().Remove(this);
}

void LightingSettings::OnDestroy() {
    List().Remove(this);
}

LightingSettings* LightingSettings::Active() {
    const auto& l = List().Items();
    // The back is the latest enabled; when it is removed, the one enabled before it takes over.
    return l.empty() ? nullptr : l.back();
}

} // namespace engine
