#pragma once
// The stage's tutorial: an authored, ordered list of steps, each showing one tutorial item once the
// player has made the progress it asks for (purchase areas bought to given levels, extension
// connections, produced resources). Every purchase registration, connection and production report
// re-evaluates the steps, in order: an item whose step is complete is hidden again, an eligible one is
// shown (the camera flown to it when the step says so), the others keep what they guard closed.
// Progress counters live as long as the stage scene; completion is the items' own, in the save store.
//
// One per stage scene; it puts itself in the game manager's tutorial slot, where purchase areas,
// machines, the camera and the guide arrow find it. No step is evaluated once the stage is complete.
// Purchases restored at load show steps before play starts; their camera flights wait for the start,
// so the stage still opens on its own shot.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/ITutorialConnections.h"
#include "game/core/ITutorialProgress.h"
#include "game/purchasing/IPurchaseRegistry.h"
#include "game/tutorial/FTUEStep.h"

#include <vector>

class FTUEController : public engine::Component,
                       public ITutorialProgress,
                       public ITutorialConnections,
                       public IPurchaseRegistry {
    WC_TYPE_NAME(FTUEController)
public:
    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ITutorialConnections: a machine got one more extension plugged in.
    void IncreaseConnections(int toIncreaseBy) override;
    void IncreaseResourcesProduced(int toIncreaseBy);
    // IPurchaseRegistry: called by purchase areas a frame after every purchase, forced or restored.
    void RegisterPurchase(PurchaseArea* purchaseArea) override;

    // ITutorialProgress
    bool AreAllStepsComplete() const override;
    // Play has started and an incomplete, eligible step wants the camera.
    bool IsFocusing() const override;

    // The first step in order whose item serves it, is not complete and may show; null when none.
    const FTUEStep* GetNextFTUEStep() const;
    // The worker step has been done (a worker's tutorial item reports completion).
    bool HasWorker() const;

    const std::vector<FTUEStep>& GetSteps() const { return m_ftueSteps; }
    std::vector<FTUEStep>& EditSteps() { return m_ftueSteps; }
    int GetNumPipeConnections() const { return m_numPipeConnections; }
    int GetNumResourcesProduced() const { return m_numResourcesProduced; }
    bool IsLevelComplete() const { return m_levelComplete; }
    bool IsGameStarted() const { return m_gameStarted; }
    // Whether every requirement of the step is met now.
    bool IsEligible(const FTUEStep& step) const;
    // The step is complete, by its own key (an item shared by steps keeps one per step).
    bool IsStepComplete(int stepIndex) const;

    // Runs the evaluation now (normally on progress reports and a frame after play starts).
    void CheckFTUESteps();

    void GameplayEvents_GameStarted();
    void GameplayEvents_StageComplete();

private:
    struct Focus {
        engine::Handle<FTUEItemBase> item;
        float delayBeforeMove = 0;
        float delayAfterMove = 0;
    };

    void Register();
    // Sends the camera to a revealed item now, or once play starts (if it still shows then).
    void FocusOn(const Focus& focus);
    // The step's item serves that step now (an item shared by steps serves them in turn).
    bool Serves(const FTUEStep& step, int stepIndex) const;
    void Show(const FTUEStep& step);

    std::vector<FTUEStep> m_ftueSteps;
    std::vector<engine::Handle<PurchaseArea>> m_purchases;
    std::vector<Focus> m_pendingFocus;
    int m_numPipeConnections = 0;
    int m_numResourcesProduced = 0;
    bool m_levelComplete = false;
    bool m_gameStarted = false;
    bool m_subscribed = false;
};
