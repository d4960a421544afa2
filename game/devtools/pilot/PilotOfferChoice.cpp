/*
 * Decides which rewarded offers to take and presses the matching buttons. Both methods settle the
 * answer once, when an offer opens or a new box appears, from a running count of those seen, and
 * then act on that stored answer over later calls. The worker offer also waits out a reading
 * delay, while a box is answered as soon as it shows something to press.
 */
#include "game/devtools/pilot/PilotOfferChoice.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/core/screens/Screen.h"
#include "game/core/screens/ScreenManager.h"
#include "game/economy/boosts/WorkerSpeedRVButton.h"
#include "game/meta/mysterybox/PopUpMysteryBox.h"

namespace {

WorkerSpeedRVButton* FindOnScreen() {
    if (!TQUserInterface::ScreenManager::Exist()) {
        return nullptr;
    }
    TQUserInterface::Screen* screen = TQUserInterface::ScreenManager::Instance()->GetCurrentScreen();
    return screen ? screen->GetGameObject()->GetComponentInChildren<WorkerSpeedRVButton>(true) : nullptr;
}

} // namespace

void PilotOfferChoice::WatchWorkerOffer(float deltaTime, bool logChoice) {
    WorkerSpeedRVButton* offer = m_workerOffer.Get();
    if (!offer) {
        m_offerOpen = false;
        m_sinceLook += deltaTime;
        // The search through the screen's children is spaced out while there is no offer to hold
        // on to; a found one is kept by handle and skips this.
        if (m_sinceLook < LOOK_INTERVAL) {
            return;
        }
        m_sinceLook = 0;
        m_workerOffer = offer = FindOnScreen();
        if (!offer) {
            return;
        }
    }
    if (!offer->IsOfferOpen()) {
        m_offerOpen = false;
        return;
    }
    // Runs once per opening, as m_offerOpen stays set until the offer closes. The count is passed
    // before it is raised: the first offer is number 0 and taken, the second is 1 and left, the
    // third is 2 and taken.
    if (!m_offerOpen) {
        m_offerOpen = true;
        m_readTime = 0;
        m_takeOffer = TakesWorkerOffer(m_workerOffersSeen++);
        if (logChoice && !m_takeOffer) {
            engine::Log("pilot: letting the worker-speed offer pass");
        }
    }
    if (!m_takeOffer) {
        return;
    }
    m_readTime += deltaTime;
    if (m_readTime < READ_DELAY) {
        return;
    }
    // Cleared before the press so that the same opening is not pressed again on the next frame.
    m_takeOffer = false;
    if (logChoice) {
        engine::Log("pilot: taking the worker-speed offer");
    }
    if (engine::ui::Button* button = offer->GetButton()) {
        button->OnClick().Invoke();
    }
}

void PilotOfferChoice::AnswerMysteryBox(PopUpMysteryBox& box, bool logChoice) {
    if (box.IsPopUpClosing()) {
        return;
    }
    // The same box comes back on later calls, so it is counted only when it differs from the last
    // one. Numbers 0 and 1 are claimed, 2 is not, and 3 is claimed again.
    if (m_box.Get() != &box) {
        m_box = &box;
        m_claimBox = ClaimsMysteryBox(m_boxesSeen++);
    }
    if (box.IsOfferShown() && m_claimBox) {
        if (logChoice) {
            engine::Log("pilot: claiming the mystery box's reward");
        }
        box.PressClaimButton();
        return;
    }
    // Passed on, or nothing to claim: closed once it can be.
    if (box.IsCloseButtonShown()) {
        if (logChoice) {
            engine::Log("pilot: closing the mystery box without its reward");
        }
        box.ClosePopUp();
    }
}
