/*
 * Steps the worker through the unlocked looks, while the order and the inventory stay in
 * CosmeticManager. Awake connects the press handler, and the first OnEnable draws the picture and
 * count, then decides whether the root shows. A press asks the manager for the look after the worn
 * one, equips it and redraws, so the picture moves along with what is worn.
 */
#include "game/meta/cosmetics/CosmeticButton.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/cosmetics/CosmeticManager.h"

namespace TQGameplay {

WC_REGISTER_COMPONENT(CosmeticButton);

void CosmeticButton::Fields(engine::FieldSet& f) {
    f.Field("m_cosmeticIcon", m_cosmeticIcon);
    f.Field("m_cosmeticLabel", m_cosmeticLabel);
    f.Field("m_unlockNumDisplay", m_unlockNumDisplay);
    f.Field("m_displayNextItem", m_displayNextItem);
    f.Field("m_button", m_button);
    f.Field("m_root", m_root);
}

void CosmeticButton::Awake() {
    if (!m_button) {
        m_button = GetComponent<engine::ui::Button>();
    }
    if (!m_root) {
        m_root = GetGameObject();
    }
    // Must follow the default above, since the handle is resolved to a pointer here.
    m_press.Listen(m_button.Get(), this, &CosmeticButton::OnCosmticButtonPressed);
}

void CosmeticButton::OnEnable() {
    if (m_shownOnce) {
        return;
    }
    // Later enables, such as one caused by CheckIsActive showing the root again, leave the picture
    // and count as they are.
    m_shownOnce = true;
    if (CosmeticManager* cosmetics = CosmeticManager::Instance()) {
        m_activeCosmeticData = cosmetics->GetEquippedCosmetic();
    }
    UpdateVisuals();
    CheckIsActive();
}

void CosmeticButton::UpdateVisuals() {
    CosmeticManager* cosmetics = CosmeticManager::Instance();
    if (!cosmetics) {
        return;
    }
    const CosmeticData* shown =
        m_displayNextItem ? cosmetics->GetNextSkippableCosmetic() : cosmetics->GetEquippedCosmetic();
    // With no look to show, the previous picture stays.
    if (shown) {
        shown->ButtonPicture().ApplyTo(m_cosmeticIcon.Get());
    }
    if (engine::ui::Text* count = m_unlockNumDisplay.Get()) {
        // NumberOfCosmetics is one short of the list, so 3 unlocked of 12 listed reads 3/12, from
        // 11 + 1.
        count->SetText(std::to_string(cosmetics->NumberOfUnlocks()) + "/" +
                       std::to_string(cosmetics->NumberOfCosmetics() + 1));
    }
}

void CosmeticButton::CheckIsActive() {
    CosmeticManager* cosmetics = CosmeticManager::Instance();
    if (engine::GameObject* root = m_root.Get()) {
        root->SetActive(cosmetics && cosmetics->NumberOfUnlocks() > MIN_NUM_UNLOCKS);
    }
}

void CosmeticButton::OnCosmticButtonPressed() {
    CosmeticManager* cosmetics = CosmeticManager::Instance();
    if (!cosmetics) {
        return;
    }
    m_activeCosmeticData = cosmetics->GetNextCosmetic();
    if (m_activeCosmeticData) {
        cosmetics->EquipCosmetic(m_activeCosmeticData->clientID);
    }
    UpdateVisuals();
}

} // namespace TQGameplay
