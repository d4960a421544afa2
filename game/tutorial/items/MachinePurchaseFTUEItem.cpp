/*
 * Guards a machine's purchase area and can send the guide arrow there until a first payment is
 * recorded. That path runs from ShowFTUE to ShowArrowOnce, which starts listening for payment, and
 * ends in OnFirstResourcePaid, which saves the flag and puts the arrow out. m_listeningArea
 * remembers which area holds the callback, so it can be removed after payment or on destruction.
 */
#include "game/tutorial/items/MachinePurchaseFTUEItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/core/events/GameplayEvents.h"
#include "game/machines/MachineBase.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/purchasing/PurchaseArea.h"

WC_REGISTER_COMPONENT(MachinePurchaseFTUEItem);

void MachinePurchaseFTUEItem::Fields(engine::FieldSet& f) {
    GuardedAreaFTUEItem::Fields(f);
    f.Field("m_machine", m_machine);
    f.Field("m_showArrowForFirstShow", m_showArrowForFirstShow);
}

void MachinePurchaseFTUEItem::OnCreated() {
    if (MachineBase* machine = m_machine.Get()) {
        machine->SetFtuePurchase(this);
    }
}

void MachinePurchaseFTUEItem::OnDestroy() {
    // Uses the remembered area, since SetMachine may have changed the guarded one after the
    // callback was set.
    if (PurchaseArea* area = m_listeningArea.Get()) {
        area->ListenToResourcesReceived(nullptr);
    }
}

PurchaseArea* MachinePurchaseFTUEItem::GetGuardedArea() const {
    const MachineBase* machine = m_machine.Get();
    return machine ? machine->GetPurchaseArea() : nullptr;
}

std::string MachinePurchaseFTUEItem::GetMachineID() const {
    const MachineBase* machine = m_machine.Get();
    return machine ? machine->GetMachineID() : std::string();
}

std::string MachinePurchaseFTUEItem::GetFTUEKeyFor(int stepIndex) const {
    return GetMachineID() + std::to_string(stepIndex);
}

// The qualified call matters: a virtual ShowFTUE call would return to a subclass such as
// MachinePurchaseConstantFTUEItem, which calls this method, and recurse without end.
void MachinePurchaseFTUEItem::ShowWithoutArrow(float delay, Callback delayCallback) {
    GuardedAreaFTUEItem::ShowFTUE(delay, std::move(delayCallback));
}

void MachinePurchaseFTUEItem::ShowFTUE(float delay, Callback delayCallback) {
    // Taken before the base call, so that only a change from hidden to showing can send the arrow.
    const bool wasShowing = IsShowingFTUE();
    GuardedAreaFTUEItem::ShowFTUE(delay, std::move(delayCallback));
    if (!wasShowing && m_showArrowForFirstShow) {
        ShowArrowOnce();
    }
}

void MachinePurchaseFTUEItem::ShowArrowOnce() {
    PurchaseArea* area = GetGuardedArea();
    const std::string subKey = SHOWN_ARROW_KEY + GetMachineID();
    // The flag's subkey holds the machine ID but no step index, so all steps of one machine share
    // it. It is saved at the first payment and not when the arrow is sent, so an arrow the player
    // did not follow is sent again at a later show.
    if (!area || Corvane::GetBool(SaveKeys::BOOL_VALUE, false, subKey)) {
        return;
    }
    // The area can outlive this item, so the callback goes through a handle and does nothing once
    // the item is gone.
    engine::Handle<MachinePurchaseFTUEItem> self(this);
    area->ListenToResourcesReceived([self] {
        if (MachinePurchaseFTUEItem* item = self.Get()) {
            item->OnFirstResourcePaid();
        }
    });
    m_listeningArea = area;
    GameplayEvents::SendShowFTUEArrowEvent(area->GetTransform());
}

void MachinePurchaseFTUEItem::OnFirstResourcePaid() {
    if (PurchaseArea* area = m_listeningArea.Get()) {
        area->ListenToResourcesReceived(nullptr);
    }
    // Forgetting the area keeps OnDestroy from clearing a callback that is no longer this item's.
    m_listeningArea = nullptr;
    Corvane::SetBool(SaveKeys::BOOL_VALUE, true, SHOWN_ARROW_KEY + GetMachineID());
    GameplayEvents::SendShowFTUEArrowEvent(nullptr);
}

MachineBase* MachinePurchaseFTUEItem::GetMachine() const {
    return m_machine.Get();
}

void MachinePurchaseFTUEItem::SetMachine(MachineBase* machine) {
    m_machine = machine;
}
