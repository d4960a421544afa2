/*
 * Keeps one status line in step with the worn customisation items and hands out test coins. Awake
 * hooks up the coin button and subscribes to the item-equipped event, and OnDestroy takes that
 * subscription back. When the event arrives, the handler asks the shop for the whole list of
 * equipped items and rebuilds the line from it, so the page holds no list of its own.
 */
#include "game/devtools/showcase/pages/CustomisationPage.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/devtools/showcase/pages/BankPage.h"
#include "game/economy/bank/BaseBank.h"
#include "game/meta/customisation/ObjectCustomisationEvents.h"
#include "game/meta/customisation/ObjectCustomisationItemData.h"
#include "game/meta/customisation/ObjectCustomisationManager.h"

#include <cctype>

WC_REGISTER_COMPONENT(CustomisationPage);

namespace {
// "hat_cowboy" reads "COWBOY": the ids name their category first.
std::string Spoken(const std::string& clientID) {
    // Cuts at the first underscore, so later ones stay and become spaces: "hat_top_hat" gives
    // "top_hat", then "TOP HAT". An id with no underscore is kept whole.
    const std::size_t cut = clientID.find('_');
    std::string word = cut == std::string::npos ? clientID : clientID.substr(cut + 1);
    for (char& c : word) {
        // toupper is undefined for negative values other than EOF, and a plain char can be
        // negative, hence the step through unsigned char.
        c = static_cast<char>(c == '_' ? ' ' : std::toupper(static_cast<unsigned char>(c)));
    }
    return word;
}
} // namespace

using TQGameplay::ObjectCustomisationEvents;

void CustomisationPage::Fields(engine::FieldSet& f) {
    f.Field("m_coinsButton", m_coinsButton);
    f.Field("m_coins", m_coins);
    f.Field("m_statusText", m_statusText);
}

void CustomisationPage::Awake() {
    m_addCoins.Listen(m_coinsButton.Get(), this, &CustomisationPage::AddCoins);
    ObjectCustomisationEvents::SubscribeItemEquipped(ObjectCustomisationEvents::ItemDelegate::Bind(
        this, &CustomisationPage::ObjectCustomisationEvents_ItemEquipped));
    m_subscribed = true;
}

void CustomisationPage::OnDestroy() {
    // The flag makes the unsubscribe match a subscribe that really ran in Awake.
    if (m_subscribed) {
        ObjectCustomisationEvents::UnsubscribeItemEquipped(ObjectCustomisationEvents::ItemDelegate::Bind(
            this, &CustomisationPage::ObjectCustomisationEvents_ItemEquipped));
        m_subscribed = false;
    }
}

void CustomisationPage::AddCoins() {
    if (TQGameplay::BaseBank* bank = TQGameplay::BaseBank::Instance()) {
        bank->AddMoney(m_coins, BankPage::CONTEXT, BankPage::REWARD_TYPE);
    }
}

void CustomisationPage::ObjectCustomisationEvents_ItemEquipped(
    const TQGameplay::ObjectCustomisationItemData* item) {
    const TQGameplay::ObjectCustomisationManager* shop = TQGameplay::ObjectCustomisationManager::Instance();
    engine::ui::Text* status = m_statusText.Get();
    // The item serves only as a signal here: a null one leaves the old line standing, and its
    // contents aren't read.
    if (!item || !shop || !status) {
        return;
    }
    std::string worn;
    for (const TQGameplay::ObjectCustomisationItemData* on : shop->GetEquippedItems()) {
        // The separator goes in front of each name but the first, giving "COWBOY" and then
        // "COWBOY, TOP HAT".
        worn += (worn.empty() ? "" : ", ") + Spoken(on->clientID);
    }
    status->SetText("WEARING " + (worn.empty() ? std::string("nothing") : worn));
}
