/*
 * Shows a won cosmetic and, if asked, awards it as the pop-up closes. Config stores the request
 * and may start the AutoClose timer; the timer and the button both go through TryAwardPrize before
 * Close.
 */
#include "game/meta/cosmetics/PopUpCosmeticUnlock.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/cosmetics/CosmeticData.h"
#include "game/meta/cosmetics/CosmeticManager.h"

namespace TQGameplay {

WC_REGISTER_COMPONENT(PopUpCosmeticUnlock);

void PopUpCosmeticUnlock::Fields(engine::FieldSet& f) {
    f.Field("m_displayImage", m_displayImage);
    f.Field("m_displayName", m_displayName);
    f.Field("m_closeButton", m_closeButton);
}

void PopUpCosmeticUnlock::Awake() {
    engine::ui::Button* button =
        m_closeButton ? m_closeButton->GetComponentInChildren<engine::ui::Button>(true) : nullptr;
    m_close.Listen(button, this, &PopUpCosmeticUnlock::OnCloseButtonPressed);
}

void PopUpCosmeticUnlock::Config(const CosmeticData* unlockData, std::function<void()> closeCallback,
                                 bool autoClose, bool awardOnClose) {
    // Kept as a bare pointer and read again on closing, so the data must outlive the pop-up. Null
    // leaves the picture and name untouched and awards nothing, but the timer can still run.
    m_unlockData = unlockData;
    m_autoAwardUnlock = awardOnClose;
    m_closeCallback = std::move(closeCallback);
    if (unlockData) {
        unlockData->displayImage.ApplyTo(m_displayImage.Get());
        if (engine::ui::Text* name = m_displayName.Get()) {
            name->SetText(unlockData->localKey);
        }
    }
    if (autoClose) {
        StartRoutine(AutoClose());
    }
}

engine::Routine PopUpCosmeticUnlock::AutoClose() {
    co_await engine::WaitSeconds{CLOSED_DELAY};
    // The button may have been pressed during the wait; that press has already awarded and closed.
    if (IsClosing()) {
        co_return;
    }
    TryAwardPrize();
    if (std::function<void()> callback = std::move(m_closeCallback)) {
        // A moved-from std::function has no guaranteed state, so it is emptied explicitly before
        // the call and cannot run twice.
        m_closeCallback = nullptr;
        callback();
    }
    Close();
}

void PopUpCosmeticUnlock::OnCloseButtonPressed() {
    if (IsClosing()) {
        return;
    }
    TryAwardPrize();
    Close();
}

void PopUpCosmeticUnlock::TryAwardPrize() {
    if (!m_autoAwardUnlock || m_awarded || !m_unlockData) {
        return;
    }
    // Set before the unlock, so a call coming back in during it awards nothing more.
    m_awarded = true;
    if (CosmeticManager* cosmetics = CosmeticManager::Instance()) {
        cosmetics->UnlockCosmeticWithClientID(m_unlockData->clientID, true);
    }
}

} // namespace TQGameplay
