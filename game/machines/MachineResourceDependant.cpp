/*
 * Decides when a machine may run a cycle, what the cycle uses up and which state follows it. One
 * class takes an item from its input as processing starts; the other depends on connected
 * extensions and takes no input item. On entering the processed state both produce an item and
 * play the second half of the cycle. When that half ends they request the next state: another
 * cycle if CanProcess allows it, otherwise a blocked one.
 */
#include "game/machines/MachineResourceDependant.h"

#include "engine/core/Fields.h"
#include "game/machines/MachineProcessAnimator.h"
#include "game/machines/extensions/MachineExtensionConnectorArea.h"
#include "game/resources/ResourceItem.h"
#include "game/resources/storage/StorageAreaInput.h"
#include "game/resources/storage/StorageAreaOutput.h"

void MachineResourceDependant::Fields(engine::FieldSet& f) {
    MachineBase::Fields(f);
    f.Field("m_storageAreaInput", m_storageAreaInput);
}

StorageAreaInput* MachineResourceDependant::GetStorageInput() const {
    return m_storageAreaInput.Get();
}

void MachineResourceDependant::OnPurchased(int purchaseLevel, CharacterBase* buyer,
                                           bool purchasedFromSavedData) {
    MachineBase::OnPurchased(purchaseLevel, buyer, purchasedFromSavedData);
    if (StorageAreaInput* input = m_storageAreaInput.Get()) {
        input->ShowVisualArea(true);
    }
}

void MachineResourceDependant::HiddenOnEnter() {
    MachineBase::HiddenOnEnter();
    if (StorageAreaInput* input = m_storageAreaInput.Get()) {
        input->ShowVisualArea(false);
    }
}

void MachineResourceDependant::AppearOnEnter() {
    MachineBase::AppearOnEnter();
    SetUpInput();
}

void MachineResourceDependant::PreBuildOnEnter() {
    SetUpInput();
    MachineBase::PreBuildOnEnter();
}

// Reached from both the appear and the pre-build state, so the input is configured whichever of
// them the machine enters, and may be configured more than once.
void MachineResourceDependant::SetUpInput() {
    if (StorageAreaInput* input = m_storageAreaInput.Get()) {
        input->Config(this);
        input->EnableSpeechBubble(true);
        input->EnableTrigger();
    }
}

// A missing animator, input or output counts as a no, so the calls on them further right never
// meet a null pointer.
bool MachineResourceDependant::CanProcess() {
    StorageAreaInput* input = m_storageAreaInput.Get();
    StorageAreaOutput* output = GetStorageOutput();
    return GetProcessAnimator() && input && output && input->HasResource() && output->DoesHaveSpace();
}

void MachineResourceDependant::ProcessingOnEnter() {
    MachineBase::ProcessingOnEnter();
    // Without a cycle animator the base has not started a cycle; nothing is consumed for it.
    if (StorageAreaInput* input = m_storageAreaInput.Get(); input && GetProcessAnimator()) {
        input->TryUseItem();
    }
}

void MachineResourceDependant::ProcessedOnEnter() {
    // Produced before the second half starts, so the check for output space in ChooseNextState
    // comes after this item, even when there is no animator and that check runs at once.
    ProduceItem();
    PlaySecondHalf();
}

void MachineResourceDependant::PlaySecondHalf() {
    MachineProcessAnimator* animator = GetProcessAnimator();
    if (!animator) {
        ChooseNextState();
        return;
    }
    // The callback may run after the machine is gone; going through a handle instead of a raw this
    // turns that case into a no-op.
    engine::Handle<MachineResourceDependant> self(this);
    animator->PlayProcessed([self] {
        if (MachineResourceDependant* machine = self.Get()) {
            machine->ChooseNextState();
        }
    });
}

// An item waiting and room in the output lead to PROCESSING, an item and a full output to
// BLOCK_OUTPUT. An empty input leads to BLOCK_INPUT, even if the output is full as well.
void MachineResourceDependant::ChooseNextState() {
    if (CanProcess()) {
        RequestState(States::PROCESSING);
        return;
    }
    const StorageAreaInput* input = m_storageAreaInput.Get();
    // Items still waiting mean the output is what stops the machine.
    RequestState(input && input->HasResource() ? States::BLOCK_OUTPUT : States::BLOCK_INPUT);
}

bool MachineExtensionDependant::CanProcess() {
    StorageAreaOutput* output = GetStorageOutput();
    const MachineExtensionConnectorArea* area = GetConnectorArea();
    return GetProcessAnimator() && area && output && area->HasAnyZoneConnected() && output->DoesHaveSpace();
}

void MachineExtensionDependant::ProcessedOnEnter() {
    PlaySecondHalf();
    ProduceItem();
}

void MachineExtensionDependant::PlaySecondHalf() {
    MachineProcessAnimator* animator = GetProcessAnimator();
    engine::Handle<MachineExtensionDependant> self(this);
    auto next = [self] {
        if (MachineExtensionDependant* machine = self.Get()) {
            // There is no input to wait for, so BLOCK_OUTPUT is the only blocked state requested
            // here; it also covers a machine whose sockets are all empty.
            machine->RequestState(machine->CanProcess() ? States::PROCESSING : States::BLOCK_OUTPUT);
        }
    };
    if (animator) {
        animator->PlayProcessed(next);
    } else {
        next();
    }
}

void MachineResourceDependant::SetStorageInput(StorageAreaInput* input) {
    m_storageAreaInput = input;
}
