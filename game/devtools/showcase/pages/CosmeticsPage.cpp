/*
 * Lists every cosmetic look with its current state and offers a button that wins the next one.
 * Awake subscribes to the inventory's events and creates the rows; Refresh fills them in, both
 * when the page is enabled and when the inventory reports a change. The win button only opens a
 * pop-up, so the list is brought up to date by the events rather than by the click. Rows and looks
 * are matched by position, which ties BuildRows and Refresh to the same list order.
 */
#include "game/devtools/showcase/pages/CosmeticsPage.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/cosmetics/CosmeticButton.h"
#include "game/meta/cosmetics/CosmeticManager.h"
#include "game/meta/cosmetics/ItemInventory.h"
#include "game/meta/cosmetics/PopUpCosmeticUnlock.h"
#include "game/services/PopUpBase.h"

WC_REGISTER_COMPONENT(CosmeticsPage);

using TQGameplay::CosmeticManager;
using TQGameplay::ItemInventory;

void CosmeticsPage::Fields(engine::FieldSet& f) {
    f.Field("m_winButton", m_winButton);
    f.Field("m_cycleButton", m_cycleButton);
    f.Field("m_listRoot", m_listRoot);
    f.Field("m_rowTemplate", m_rowTemplate);
    f.Field("m_wornText", m_wornText);
    f.Field("m_statusText", m_statusText);
}

void CosmeticsPage::Awake() {
    m_win.Listen(m_winButton.Get(), this, &CosmeticsPage::WinTheNextLook);
    // One handler serves all three events, as each of them calls for the same full refresh.
    const auto changed = ItemInventory::StringDelegate::Bind(this, &CosmeticsPage::ItemInventory_Changed);
    ItemInventory::SubscribeItemEquipped(changed);
    ItemInventory::SubscribeItemUnlocked(changed);
    ItemInventory::SubscribeItemSkipped(changed);
    m_subscribed = true;
    // Creates the rows without their texts or icons; Refresh supplies those.
    BuildRows();
}

void CosmeticsPage::OnDestroy() {
    // Skips the removal if Awake never subscribed. The delegate isn't stored but bound again from
    // the same object and method, so this list has to mirror the one in Awake.
    if (m_subscribed) {
        const auto changed = ItemInventory::StringDelegate::Bind(this, &CosmeticsPage::ItemInventory_Changed);
        ItemInventory::UnsubscribeItemEquipped(changed);
        ItemInventory::UnsubscribeItemUnlocked(changed);
        ItemInventory::UnsubscribeItemSkipped(changed);
        m_subscribed = false;
    }
}

// Brings the rows up to date each time the page is shown.
void CosmeticsPage::OnEnable() {
    Refresh();
}

void CosmeticsPage::ItemInventory_Changed(const std::string&, const std::string& inventoryID) {
    const CosmeticManager* looks = CosmeticManager::Exist() ? CosmeticManager::Instance() : nullptr;
    // The events carry the ID of the inventory they come from; changes to any other inventory
    // don't concern this page.
    if (looks && inventoryID == looks->GetInventoryId()) {
        Refresh();
    }
}

void CosmeticsPage::BuildRows() {
    const CosmeticManager* looks = CosmeticManager::Instance();
    if (!looks || !m_rowTemplate.IsSet()) {
        return;
    }
    for (const TQGameplay::CosmeticData* look : looks->GetAllCosmetics()) {
        engine::GameObject* row = engine::Instantiate(m_rowTemplate, m_listRoot.Get());
        if (!row) {
            continue;
        }
        // Gives the row a name built from its look: clientID "red" becomes "Look_red".
        row->SetName("Look_" + look->clientID);
        // Rows must stay in the order of GetAllCosmetics, because Refresh pairs row i with look i.
        m_rows.emplace_back(row);
    }
}

// Writes nothing to the inventory itself. It hands the look to the unlock pop-up, and the rows
// follow once the inventory raises an event.
void CosmeticsPage::WinTheNextLook() {
    const CosmeticManager* looks = CosmeticManager::Instance();
    const TQGameplay::CosmeticData* next = looks ? looks->GetNextUnlock(false) : nullptr;
    engine::ui::Text* status = m_statusText.Get();
    if (!next) {
        if (status) {
            status->SetText("Every look to win is won");
        }
        return;
    }
    // If no pop-up comes back, the status text keeps its earlier content.
    if (auto* popUp = TQCore::UI::PopUpBase::ShowPopup<TQGameplay::PopUpCosmeticUnlock>(
            TQGameplay::PopUpCosmeticUnlock::PREFAB_NAME)) {
        // Put on as the pop-up closes.
        popUp->Config(next, {}, false, true);
        if (status) {
            status->SetText("Won " + next->localKey);
        }
    }
}

// Rewrites every row from the manager's current state instead of tracking what changed, so it can
// be called at any time and repeatedly. Without a manager the page is left as it is.
void CosmeticsPage::Refresh() {
    const CosmeticManager* looks = CosmeticManager::Exist() ? CosmeticManager::Instance() : nullptr;
    if (!looks) {
        return;
    }
    const TQGameplay::CosmeticData* worn = looks->GetEquippedCosmetic();
    if (engine::ui::Text* text = m_wornText.Get()) {
        text->SetText(worn ? "WEARING " + worn->localKey : std::string());
    }
    const std::vector<TQGameplay::CosmeticData*>& all = looks->GetAllCosmetics();
    // Bounded by both lists, since there may be fewer rows than looks, for example none when no
    // row template is set.
    for (std::size_t i = 0; i < m_rows.size() && i < all.size(); ++i) {
        engine::GameObject* row = m_rows[i].Get();
        const TQGameplay::CosmeticData* look = all[i];
        if (!row) {
            continue;
        }
        const std::string& id = look->clientID;
        // The first match wins, so the order matters: a look that is both worn and unlocked reads
        // WORN, and one that was skipped but can also be bought reads SKIPPED. TO WIN is what
        // remains.
        const std::string state = worn == look                     ? "WORN"
                                  : looks->HasUnlockedCosmetic(id) ? "UNLOCKED"
                                  : looks->HasSkippedCosmetic(id)  ? "SKIPPED"
                                  : looks->IsPurchasableOrNull(id) ? "TO BUY"
                                                                   : "TO WIN";
        // The row's parts are found by child name, so the template has to use Icon, Name and
        // State. A part with no such child is passed over.
        if (engine::Transform* icon = row->GetTransform()->Find("Icon")) {
            look->displayImage.ApplyTo(icon->GetGameObject()->GetComponent<engine::ui::Image>());
        }
        if (engine::Transform* name = row->GetTransform()->Find("Name")) {
            if (auto* text = name->GetGameObject()->GetComponent<engine::ui::Text>()) {
                text->SetText(look->localKey);
            }
        }
        if (engine::Transform* label = row->GetTransform()->Find("State")) {
            if (auto* text = label->GetGameObject()->GetComponent<engine::ui::Text>()) {
                text->SetText(state);
            }
        }
    }
    // Updated along with the rows, so the button and the list reflect the same inventory state.
    if (TQGameplay::CosmeticButton* cycle = m_cycleButton.Get()) {
        cycle->UpdateVisuals();
        cycle->CheckIsActive();
    }
}
