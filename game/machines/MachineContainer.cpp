/*
 * Holds the parts of one machine model as handles and hands them out as plain pointers, null for a
 * part the model does not have. Fields binds the handles by name, and setters can fill some of
 * them for a model put together in code. Station types add effects of their own; two of them list
 * these through GetProcessingEffects, so a caller can reach them without knowing the station.
 */
#include "game/machines/MachineContainer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/render/components/ParticleSystemComponent.h"
#include "game/machines/MachineProcessAnimator.h"
#include "game/machines/extensions/MachineExtensionConnectorArea.h"
#include "game/util/animation/AnimatorHelper.h"

WC_REGISTER_COMPONENT(MachineContainer);
WC_REGISTER_COMPONENT(MachineContainerCentralOilStation);
WC_REGISTER_COMPONENT(MachineContainerDistillationPlant);
WC_REGISTER_COMPONENT(MachineContainerFurnaceStation);
WC_REGISTER_COMPONENT(MachineContainerGemStation);

void MachineContainer::Fields(engine::FieldSet& f) {
    f.Field("m_resourceSpawnPoint", m_resourceSpawnPoint);
    f.Field("m_processAnimator", m_processAnimator);
    f.Field("m_ftueAnimator", m_ftueAnimator);
    f.Field("m_extensionConnectorArea", m_extensionConnectorArea);
    f.Field("m_extensionConnect", m_extensionConnect);
    f.Field("m_extensionConnected", m_extensionConnected);
    f.Field("m_speedBoostParticle", m_speedBoostParticle);
}

engine::Transform* MachineContainer::GetResourceSpawnPoint() const {
    return m_resourceSpawnPoint.Get();
}

engine::Vec3 MachineContainer::GetResourceSpawnPosition() const {
    const engine::Transform* point = m_resourceSpawnPoint.Get();
    // Falls back to the container itself, so a product still gets a position when the model has no
    // spawn point.
    return point ? point->GetPosition() : GetTransform()->GetPosition();
}

void MachineContainerCentralOilStation::Fields(engine::FieldSet& f) {
    // Without this call the spawn point, animators and shared effects would not be bound for this
    // station.
    MachineContainer::Fields(f);
    f.Field("m_fire", m_fire);
    f.Field("m_drill", m_drill);
}

// Appends without clearing, so one vector can gather the effects of several containers. A handle
// that points at nothing is added as a null entry, so test each one before use.
void MachineContainerCentralOilStation::GetProcessingEffects(
    std::vector<engine::ParticleSystemComponent*>& out) const {
    out.push_back(m_fire.Get());
    out.push_back(m_drill.Get());
}

void MachineContainerFurnaceStation::GetProcessingEffects(
    std::vector<engine::ParticleSystemComponent*>& out) const {
    out.push_back(m_fire.Get());
    out.push_back(m_smoke.Get());
}

void MachineContainerFurnaceStation::Fields(engine::FieldSet& f) {
    MachineContainer::Fields(f);
    f.Field("m_fire", m_fire);
    f.Field("m_smoke", m_smoke);
}

// The dust is bound here but not listed by GetProcessingEffects, whose base version leaves the
// vector as it is; code that wants the dust has to call GetDust.
void MachineContainerGemStation::Fields(engine::FieldSet& f) {
    MachineContainer::Fields(f);
    f.Field("m_dust", m_dust);
}

MachineProcessAnimator* MachineContainer::GetProcessAnimator() const {
    return m_processAnimator.Get();
}

TQCore::AnimatorHelper* MachineContainer::GetFtueAnimator() const {
    return m_ftueAnimator.Get();
}

engine::ParticleSystemComponent* MachineContainer::GetExtensionConnect() const {
    return m_extensionConnect.Get();
}

engine::ParticleSystemComponent* MachineContainer::GetExtensionConnected() const {
    return m_extensionConnected.Get();
}

engine::ParticleSystemComponent* MachineContainer::GetSpeedBoostParticle() const {
    return m_speedBoostParticle.Get();
}

void MachineContainer::SetProcessAnimator(MachineProcessAnimator* animator) {
    m_processAnimator = animator;
}

void MachineContainer::SetExtensionConnectorArea(MachineExtensionConnectorArea* area) {
    m_extensionConnectorArea = area;
}

// Passing null brings back the fallback to the container's own position in
// GetResourceSpawnPosition.
void MachineContainer::SetResourceSpawnPoint(engine::Transform* point) {
    m_resourceSpawnPoint = point;
}

engine::ParticleSystemComponent* MachineContainerCentralOilStation::GetFire() const {
    return m_fire.Get();
}

engine::ParticleSystemComponent* MachineContainerCentralOilStation::GetDrill() const {
    return m_drill.Get();
}

engine::ParticleSystemComponent* MachineContainerFurnaceStation::GetFire() const {
    return m_fire.Get();
}

engine::ParticleSystemComponent* MachineContainerFurnaceStation::GetSmoke() const {
    return m_smoke.Get();
}

engine::ParticleSystemComponent* MachineContainerGemStation::GetDust() const {
    return m_dust.Get();
}

MachineExtensionConnectorArea* MachineContainer::GetExtensionConnectorArea() const {
    return m_extensionConnectorArea.Get();
}
