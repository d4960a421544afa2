#pragma once
// What one purchase-level model of a machine carries: where products appear, the cycle animator, the
// sockets and the effects. The machine finds it in the model it has just created.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class ParticleSystemComponent;
class Transform;
} // namespace engine
namespace TQCore {
class AnimatorHelper;
}
class MachineExtensionConnectorArea;
class MachineProcessAnimator;

class MachineContainer : public engine::Component {
    WC_TYPE_NAME(MachineContainer)
public:
    static constexpr const char* ANIM_HINT_APPEAR = "Appear";
    static constexpr const char* ANIM_HINT_DISAPPEAR = "Disappear";

    void Fields(engine::FieldSet& f) override;

    engine::Transform* GetResourceSpawnPoint() const;
    // The spawn point's world position (the container's own without one).
    engine::Vec3 GetResourceSpawnPosition() const;
    MachineProcessAnimator* GetProcessAnimator() const;
    // The connection hint over the sockets ("Appear", "Disappear").
    TQCore::AnimatorHelper* GetFtueAnimator() const;
    // Null for a model that takes no extension.
    MachineExtensionConnectorArea* GetExtensionConnectorArea() const;
    engine::ParticleSystemComponent* GetExtensionConnect() const;
    engine::ParticleSystemComponent* GetExtensionConnected() const;
    engine::ParticleSystemComponent* GetSpeedBoostParticle() const;

    // The effects that run while the machine processes and stop when it blocks.
    virtual void GetProcessingEffects(std::vector<engine::ParticleSystemComponent*>& out) const { (void)out; }

    // For models built in code.
    void SetProcessAnimator(MachineProcessAnimator* animator);
    void SetExtensionConnectorArea(MachineExtensionConnectorArea* area);
    void SetResourceSpawnPoint(engine::Transform* point);

private:
    engine::Handle<engine::Transform> m_resourceSpawnPoint;
    engine::Handle<MachineProcessAnimator> m_processAnimator;
    engine::Handle<TQCore::AnimatorHelper> m_ftueAnimator;
    engine::Handle<MachineExtensionConnectorArea> m_extensionConnectorArea;
    engine::Handle<engine::ParticleSystemComponent> m_extensionConnect;
    engine::Handle<engine::ParticleSystemComponent> m_extensionConnected;
    engine::Handle<engine::ParticleSystemComponent> m_speedBoostParticle;
};

class MachineContainerCentralOilStation : public MachineContainer {
    WC_TYPE_NAME(MachineContainerCentralOilStation)
public:
    void Fields(engine::FieldSet& f) override;
    void GetProcessingEffects(std::vector<engine::ParticleSystemComponent*>& out) const override;
    engine::ParticleSystemComponent* GetFire() const;
    engine::ParticleSystemComponent* GetDrill() const;

private:
    engine::Handle<engine::ParticleSystemComponent> m_fire;
    engine::Handle<engine::ParticleSystemComponent> m_drill;
};

class MachineContainerDistillationPlant : public MachineContainer {
    WC_TYPE_NAME(MachineContainerDistillationPlant)
};

class MachineContainerFurnaceStation : public MachineContainer {
    WC_TYPE_NAME(MachineContainerFurnaceStation)
public:
    void Fields(engine::FieldSet& f) override;
    void GetProcessingEffects(std::vector<engine::ParticleSystemComponent*>& out) const override;
    engine::ParticleSystemComponent* GetFire() const;
    engine::ParticleSystemComponent* GetSmoke() const;

private:
    engine::Handle<engine::ParticleSystemComponent> m_fire;
    engine::Handle<engine::ParticleSystemComponent> m_smoke;
};

class MachineContainerGemStation : public MachineContainer {
    WC_TYPE_NAME(MachineContainerGemStation)
public:
    void Fields(engine::FieldSet& f) override;
    engine::ParticleSystemComponent* GetDust() const;

private:
    engine::Handle<engine::ParticleSystemComponent> m_dust;
};
