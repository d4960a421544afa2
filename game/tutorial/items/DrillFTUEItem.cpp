/*
 * Runs the tutorial step for drilling an oil deposit by driving the crack of its pipe. Showing
 * starts the crack with a callback that completes the step, while hiding outside gameplay puts an
 * undrilled deposit into its drilled state. Both methods test IsShowingFTUE before they hand over
 * to FTUEItemBase, so they act on the state before the change.
 */
#include "game/tutorial/items/DrillFTUEItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/machines/extensions/OilPipeExtension.h"

WC_REGISTER_COMPONENT(DrillFTUEItem);

void DrillFTUEItem::Fields(engine::FieldSet& f) {
    FTUEItemBase::Fields(f);
    f.Field("m_oilPipe", m_oilPipe);
}

void DrillFTUEItem::OnCreated() {
    if (OilPipeExtension* pipe = m_oilPipe.Get()) {
        pipe->SetFtueDrill(this);
    }
}

engine::Transform* DrillFTUEItem::GetAnchor() const {
    if (engine::Transform* anchor = FTUEItemBase::GetAnchor()) {
        return anchor;
    }
    OilPipeExtension* pipe = m_oilPipe.Get();
    return pipe ? pipe->GetTransform() : nullptr;
}

void DrillFTUEItem::ShowFTUE(float delay, Callback delayCallback) {
    // A repeated call while the step shows leaves the running crack alone, but still passes its
    // delay and callback to the base.
    if (OilPipeExtension* pipe = m_oilPipe.Get(); pipe && !IsShowingFTUE()) {
        pipe->GetGameObject()->SetActive(true);
        // The callback holds a handle instead of this, since the item may be gone when it runs;
        // Get then gives null and nothing happens.
        engine::Handle<DrillFTUEItem> self(this);
        pipe->ShowCrack(
            [self] {
                if (DrillFTUEItem* item = self.Get()) {
                    item->HideFTUE(true);
                }
            },
            true, false);
    }
    FTUEItemBase::ShowFTUE(delay, std::move(delayCallback));
}

void DrillFTUEItem::HideFTUE(bool unlockedDuringGameplay) {
    if (OilPipeExtension* pipe = m_oilPipe.Get()) {
        if (IsShowingFTUE()) {
            pipe->GetGameObject()->SetActive(true);
        }
        // Drilled in an earlier run: the deposit comes back drilled, its pipe for sale until built.
        if (!unlockedDuringGameplay && !pipe->HasBeenDrilled()) {
            // There is no callback because the step is already done. The last argument is false at
            // upgrade level 0 and true from level 1 on.
            pipe->ShowCrack(nullptr, false, pipe->GetUpgradeLevel() > 0);
        }
    }
    FTUEItemBase::HideFTUE(unlockedDuringGameplay);
}

std::string DrillFTUEItem::GetFTUEKeyFor(int stepIndex) const {
    const OilPipeExtension* pipe = m_oilPipe.Get();
    return (pipe ? pipe->GetClientID() : std::string()) + std::to_string(stepIndex);
}

OilPipeExtension* DrillFTUEItem::GetOilPipe() const {
    return m_oilPipe.Get();
}

void DrillFTUEItem::SetOilPipe(OilPipeExtension* pipe) {
    m_oilPipe = pipe;
}

bool DrillFTUEItem::HasWhatItNeeds() const {
    return m_oilPipe.Get() != nullptr;
}
