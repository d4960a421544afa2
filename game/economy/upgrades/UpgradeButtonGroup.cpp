/*
 * Runs one endless routine per child button so that a row of upgrade buttons shakes one after
 * another. Start and OnEnable both lead to StartWaves, which numbers the buttons and starts a Wave
 * for each. Wave then checks the button and the manager afresh on every round, until the button is
 * gone.
 */
#include "game/economy/upgrades/UpgradeButtonGroup.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/economy/upgrades/UpgradeButton.h"
#include "game/economy/upgrades/UpgradeManager.h"
#include "game/util/animation/AnimatorHelper.h"

namespace TQGameplay {

WC_REGISTER_COMPONENT(UpgradeButtonGroup);

void UpgradeButtonGroup::Fields(engine::FieldSet& f) {
    f.Field("m_waveButtonDelay", m_waveButtonDelay);
    f.Field("m_waveDelay", m_waveDelay);
}

void UpgradeButtonGroup::Start() {
    // OnEnable does nothing until this is set, so an enable that comes before Start does not give
    // the buttons two routines each.
    m_started = true;
    StartWaves();
}

// The waves stop with the group when it is hidden and start again when it is shown.
void UpgradeButtonGroup::OnEnable() {
    if (m_started) {
        StartWaves();
    }
}

void UpgradeButtonGroup::StartWaves() {
    int index = 0;
    for (engine::Transform* child : GetTransform()->GetChildren()) {
        // Only children with an UpgradeButton advance the index, so other children leave no gap in
        // the wave.
        if (UpgradeButton* button = child->GetGameObject()->GetComponent<UpgradeButton>()) {
            button->SetIndex(index);
            StartRoutine(Wave(button, index));
            ++index;
        }
    }
}

engine::Routine UpgradeButtonGroup::Wave(engine::Handle<UpgradeButton> button, int index) {
    // The offset comes on top of the regular delay: with the defaults, button 2 can first shake
    // after 0.6 + 2.5 = 3.1 s.
    co_await engine::WaitSeconds{m_waveButtonDelay * static_cast<float>(index)};
    while (button) {
        co_await engine::WaitSeconds{m_waveDelay};
        // The button may have been destroyed during the wait, so the handle is resolved again
        // before use.
        UpgradeButton* b = button.Get();
        TQCore::AnimatorHelper* helper = b ? b->GetAnimatorHelper() : nullptr;
        const UpgradeManager* manager = UpgradeManager::Exist() ? UpgradeManager::Instance() : nullptr;
        // A maxed button keeps its look.
        if (!helper || !b->CanAffordCost() || (manager && manager->IsAtLevelCap(b->GetUpgradeType()))) {
            continue;
        }
        engine::Handle<TQCore::AnimatorHelper> look(helper);
        helper->Play(UpgradeButton::ANIM_SHAKE, [look] {
            if (TQCore::AnimatorHelper* h = look.Get()) {
                h->Play(UpgradeButton::ANIM_DEFAULT);
            }
        });
    }
}

} // namespace TQGameplay
