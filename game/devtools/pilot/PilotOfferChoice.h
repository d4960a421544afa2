#pragma once
// The pilot's answers to rewarded offers, as a player who takes some and lets others go: every other
// worker-speed offer is tapped once it has been read (the rest are left to run out), and two mystery
// boxes in three are claimed (the third is closed once its close button shows). A box that offers
// nothing to claim is closed. Taps go through the offer's own button, as a finger's would.
#include "engine/core/Object.h"

class PopUpMysteryBox;
class WorkerSpeedRVButton;

class PilotOfferChoice {
public:
    static constexpr float READ_DELAY = 0.5f;
    // Seconds between two looks for the offer on the game screen while there is none.
    static constexpr float LOOK_INTERVAL = 0.5f;

    static bool TakesWorkerOffer(int offersSeen) { return offersSeen % 2 == 0; }
    static bool ClaimsMysteryBox(int boxesSeen) { return boxesSeen % 3 != 2; }

    // During play, every frame.
    void WatchWorkerOffer(float deltaTime, bool logChoice);
    // An open mystery-box pop-up, looked at now and then.
    void AnswerMysteryBox(PopUpMysteryBox& box, bool logChoice);

    int WorkerOffersSeen() const { return m_workerOffersSeen; }
    int BoxesSeen() const { return m_boxesSeen; }

private:
    engine::Handle<WorkerSpeedRVButton> m_workerOffer;
    float m_sinceLook = LOOK_INTERVAL;
    bool m_offerOpen = false;
    bool m_takeOffer = false;
    float m_readTime = 0;
    int m_workerOffersSeen = 0;

    engine::Handle<PopUpMysteryBox> m_box;
    bool m_claimBox = false;
    int m_boxesSeen = 0;
};
