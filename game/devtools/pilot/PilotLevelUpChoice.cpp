#include "game/devtools/pilot/PilotLevelUpChoice.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/economy/levelup/LevelUpButton.h"
#include "game/economy/levelup/LevelUpKeyController.h"
#include "game/economy/levelup/LevelUpPopUp.h"

#include <tuple>

namespace {

using PurchaseType = GameEnums::LevelUpPurchaseType;

// Smaller is better: offers that still add something, then the least bought, then carry, speed,
// production.
std::tuple<int, int, int> Rank(PurchaseType type) {
    static constexpr int PREFERENCE[] = {1, 0, 2}; // by type: speed, carry, production
    const int index = static_cast<int>(type);
    return {LevelUpKeyController::GetPurchaseValue(type) > 0 ? 0 : 1,
            LevelUpKeyController::GetPurchaseLevel(type), index >= 0 && index < 3 ? PREFERENCE[index] : 3};
}

} // namespace

bool PilotLevelUpChoice::Update(float deltaTime, bool logChoice) {
    LevelUpPopUp* popUp = engine::World::Current().FindObjectOfType<LevelUpPopUp>();
    // One without offers is left to the pilot's ordinary close.
    if (!popUp || !popUp->IsCounted() || popUp->IsClosing() || popUp->GetButtons().empty()) {
        m_readTime = 0;
        return false;
    }
    LevelUpButton* best = nullptr;
    for (const engine::Handle<LevelUpButton>& h : popUp->GetButtons()) {
        LevelUpButton* offer = h.Get();
        if (offer && offer->IsInteractable() &&
            (!best || Rank(offer->GetData().purchaseType) < Rank(best->GetData().purchaseType))) {
            best = offer;
        }
    }
    if (!best || popUp->IsChoiceMade()) {
        m_readTime = 0;
        return true;
    }
    m_readTime += deltaTime;
    if (m_readTime < READ_DELAY) {
        return true;
    }
    m_readTime = 0;
    if (logChoice) {
        engine::Log("pilot: rank up, taking \"" + best->GetData().name + "\"");
    }
    if (engine::ui::Button* button = best->GetButton()) {
        button->OnClick().Invoke();
    }
    return true;
}
