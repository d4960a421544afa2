/*
 * Switches a gem deposit's drill visuals on when its tutorial step shows and off when the step is
 * hidden or disabled.
 */
#include "game/tutorial/items/DrillGemFTUEItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

WC_REGISTER_COMPONENT(DrillGemFTUEItem);

void DrillGemFTUEItem::Fields(engine::FieldSet& f) {
    FTUEItemBase::Fields(f);
    f.Field("m_gemDrillVisuals", m_gemDrillVisuals);
}

// Visuals that are unset or already destroyed are skipped, and the step goes on without them.
void DrillGemFTUEItem::SetVisualsActive(bool active) {
    if (engine::GameObject* visuals = m_gemDrillVisuals.Get()) {
        visuals->SetActive(active);
    }
}

void DrillGemFTUEItem::ShowFTUE(float delay, Callback delayCallback) {
    SetVisualsActive(true);
    FTUEItemBase::ShowFTUE(delay, std::move(delayCallback));
}

void DrillGemFTUEItem::HideFTUE(bool unlockedDuringGameplay) {
    SetVisualsActive(false);
    FTUEItemBase::HideFTUE(unlockedDuringGameplay);
}

// Does not call FTUEItemBase::HideFTUE, so disabling takes the visuals away without running the
// step's hide path.
void DrillGemFTUEItem::DisableObject() {
    SetVisualsActive(false);
}
