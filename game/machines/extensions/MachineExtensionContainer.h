/*
 * Declares two parallel families of components: process animators that start a model's turning
 * clip, and containers that point at such an animator. The variants for each extension add no
 * behaviour of their own; their distinct types let code pick out the right container with a
 * dynamic_cast.
 */
#pragma once
// What one purchase-level model of an extension carries: its turning animation and, for the windmill
// and the pump, a wind effect.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystemComponent;
}
namespace TQCore {
class AnimatorHelper;
}

class MachineExtensionProcessAnimator : public engine::Component {
    WC_TYPE_NAME(MachineExtensionProcessAnimator)
public:
    static constexpr const char* ANIM_IDLE = "Idle";
    static constexpr const char* ANIM_TURN = "Active";

    void Fields(engine::FieldSet& f) override;
    void PlayActive();

private:
    // Here the handle leads to the helper that plays clips; the field of the same name in
    // MachineExtensionContainer leads to this component instead.
    engine::Handle<TQCore::AnimatorHelper> m_processAnimator;
};

class MachineExtensionProcessAnimatorWindmill : public MachineExtensionProcessAnimator {
    WC_TYPE_NAME(MachineExtensionProcessAnimatorWindmill)
};
class MachineExtensionProcessAnimatorCentrifugalPump : public MachineExtensionProcessAnimator {
    WC_TYPE_NAME(MachineExtensionProcessAnimatorCentrifugalPump)
};
class MachineExtensionProcessAnimatorOilPipe : public MachineExtensionProcessAnimator {
    WC_TYPE_NAME(MachineExtensionProcessAnimatorOilPipe)
};

class MachineExtensionContainer : public engine::Component {
    WC_TYPE_NAME(MachineExtensionContainer)
public:
    void Fields(engine::FieldSet& f) override;
    MachineExtensionProcessAnimator* GetProcessAnimator() const;

private:
    engine::Handle<MachineExtensionProcessAnimator> m_processAnimator;
};

// The windmill's and the pump's models add the wind effect played while plugged in.
class MachineExtensionContainerWind : public MachineExtensionContainer {
public:
    void Fields(engine::FieldSet& f) override;
    engine::ParticleSystemComponent* GetWind() const;

private:
    // Shared by the windmill and pump containers through this base, which has no type name of its
    // own and is not registered as a component.
    engine::Handle<engine::ParticleSystemComponent> m_wind;
};

class MachineExtensionContainerWindmill : public MachineExtensionContainerWind {
    WC_TYPE_NAME(MachineExtensionContainerWindmill)
};
class MachineExtensionContainerCentrifugalPump : public MachineExtensionContainerWind {
    WC_TYPE_NAME(MachineExtensionContainerCentrifugalPump)
};
// Derives from the plain container, so an oil pipe model has no wind to ask for.
class MachineExtensionContainerOilPipe : public MachineExtensionContainer {
    WC_TYPE_NAME(MachineExtensionContainerOilPipe)
};
