/*
 * Registers the animator and container components of the extension models and gives access to what
 * those models carry. A container holds a handle to its process animator, which in turn plays the
 * turning clip on an AnimatorHelper; containers with wind also hand out a particle system. The
 * getters resolve handles on each call, so their results can be null and callers check them.
 */
#include "game/machines/extensions/MachineExtensionContainer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/render/components/ParticleSystemComponent.h"
#include "game/util/animation/AnimatorHelper.h"

WC_REGISTER_COMPONENT(MachineExtensionProcessAnimator);
WC_REGISTER_COMPONENT(MachineExtensionProcessAnimatorWindmill);
WC_REGISTER_COMPONENT(MachineExtensionProcessAnimatorCentrifugalPump);
WC_REGISTER_COMPONENT(MachineExtensionProcessAnimatorOilPipe);
WC_REGISTER_COMPONENT(MachineExtensionContainer);
WC_REGISTER_COMPONENT(MachineExtensionContainerWindmill);
WC_REGISTER_COMPONENT(MachineExtensionContainerCentrifugalPump);
WC_REGISTER_COMPONENT(MachineExtensionContainerOilPipe);

void MachineExtensionProcessAnimator::Fields(engine::FieldSet& f) {
    f.Field("m_processAnimator", m_processAnimator);
}

void MachineExtensionProcessAnimator::PlayActive() {
    // A model without an animator helper simply does not turn.
    if (TQCore::AnimatorHelper* helper = m_processAnimator.Get()) {
        helper->Play(ANIM_TURN);
    }
}

void MachineExtensionContainer::Fields(engine::FieldSet& f) {
    f.Field("m_processAnimator", m_processAnimator);
}

void MachineExtensionContainerWind::Fields(engine::FieldSet& f) {
    // The base call keeps m_processAnimator among the fields of the wind containers.
    MachineExtensionContainer::Fields(f);
    f.Field("m_wind", m_wind);
}

MachineExtensionProcessAnimator* MachineExtensionContainer::GetProcessAnimator() const {
    return m_processAnimator.Get();
}

engine::ParticleSystemComponent* MachineExtensionContainerWind::GetWind() const {
    return m_wind.Get();
}
