/*
 * Turns progress reports into shown and hidden tutorial items. The controller keeps only the
 * progress (two counters and the registered purchases), while each item keeps its own showing
 * state and completion. Reports end in CheckFTUESteps, which asks Serves which step a shared item
 * stands for and IsEligible whether it may show. A camera request travels from Show through the
 * item's reveal callback to FocusOn, which sends it at once or parks it until
 * GameplayEvents_GameStarted replays it.
 */
#include "game/tutorial/FTUEController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/core/events/GameplayEvents.h"
#include "game/purchasing/PurchaseArea.h"
#include "game/tutorial/FTUEItemBase.h"
#include "game/tutorial/items/WorkerFTUEItem.h"
#include "game/util/tweens/RoutineUtils.h"

#include <algorithm>

WC_REGISTER_COMPONENT(FTUEController);

using GE = GameplayEvents;

void FTUEController::Fields(engine::FieldSet& f) {
    f.StructList("m_ftueSteps", m_ftueSteps);
}

void FTUEController::Awake() {
    Register();
    m_numPipeConnections = 0;
    m_numResourcesProduced = 0;
    // An item used by several steps is configured once per step and so collects its indices in
    // ascending order: used by steps 1 and 3, it ends up with {1, 3}.
    for (int i = 0; i < static_cast<int>(m_ftueSteps.size()); ++i) {
        if (FTUEItemBase* item = m_ftueSteps[i].ftueItem.Get()) {
            item->Config(i);
        }
    }
    GE::SubscribeStageComplete(GE::BasicDelegate::Bind(this, &FTUEController::GameplayEvents_StageComplete));
    GE::SubscribeGameStarted(GE::BasicDelegate::Bind(this, &FTUEController::GameplayEvents_GameStarted));
    m_subscribed = true;
}

void FTUEController::Start() {
    // The game manager may have come up after the stage's objects.
    if (GameManager::Exist() && !GameManager::Instance()->GetLevelFTUEController<engine::Component>()) {
        Register();
    }
}

void FTUEController::OnDestroy() {
    // Nothing to undo when Awake never ran. The delegates below are bound anew to the same object
    // and methods as in Awake, so the two lists must stay in step.
    if (!m_subscribed) {
        return;
    }
    GE::UnsubscribeStageComplete(
        GE::BasicDelegate::Bind(this, &FTUEController::GameplayEvents_StageComplete));
    GE::UnsubscribeGameStarted(GE::BasicDelegate::Bind(this, &FTUEController::GameplayEvents_GameStarted));
    m_subscribed = false;
}

// Does nothing while there is no game manager, which is why Start tries again.
void FTUEController::Register() {
    if (GameManager::Exist()) {
        GameManager::Instance()->RegisterFTUEController(this);
    }
}

void FTUEController::GameplayEvents_GameStarted() {
    // Set before the replay below, or FocusOn would queue every request once more.
    m_gameStarted = true;
    const std::vector<Focus> pending = std::move(m_pendingFocus);
    m_pendingFocus.clear();
    for (const Focus& focus : pending) {
        FocusOn(focus);
    }
    // The routine holds a handle instead of `this`, so a controller destroyed during the one-frame
    // wait is simply skipped.
    engine::Handle<FTUEController> self(this);
    StartRoutine(TQCore::RoutineUtils::WaitFrames(1, [self] {
        if (FTUEController* controller = self.Get()) {
            controller->CheckFTUESteps();
        }
    }));
}

void FTUEController::GameplayEvents_StageComplete() {
    m_levelComplete = true;
}

void FTUEController::IncreaseConnections(int toIncreaseBy) {
    m_numPipeConnections += toIncreaseBy;
    CheckFTUESteps();
}

void FTUEController::IncreaseResourcesProduced(int toIncreaseBy) {
    m_numResourcesProduced += toIncreaseBy;
    CheckFTUESteps();
}

// An area is stored once however often it is bought. Its level is read live in IsEligible, so a
// repeated call still matters: it runs the evaluation with the new level.
void FTUEController::RegisterPurchase(PurchaseArea* purchaseArea) {
    const bool known = std::any_of(m_purchases.begin(), m_purchases.end(),
                                   [purchaseArea](const auto& h) { return h.Get() == purchaseArea; });
    if (purchaseArea && !known) {
        m_purchases.emplace_back(purchaseArea);
    }
    CheckFTUESteps();
    GE::SendBuildingBuiltEvent();
}

bool FTUEController::IsEligible(const FTUEStep& step) const {
    // The minimums are inclusive: a step asking for 2 connections is held back at 1 and passes at
    // 2.
    if (m_numPipeConnections < step.minNumPipeConnectionsBeforeShow ||
        m_numResourcesProduced < step.minNumResourcesProducedBeforeShow) {
        return false;
    }
    for (const PurchaseAreaStep& required : step.requiredPurchasesBeforeShow) {
        PurchaseArea* area = required.GetPurchaseArea();
        const bool registered = std::any_of(m_purchases.begin(), m_purchases.end(),
                                            [area](const auto& h) { return area && h.Get() == area; });
        // A required area that is missing counts as not registered, and the short circuit then
        // keeps the level from being read through null. A registered area at level 1 still fails a
        // requirement of level 2.
        if (!registered || area->GetPurchaseLevel() < required.GetPurchaseLevel()) {
            return false;
        }
    }
    return true;
}

// With an item shared by steps 1 and 3, this is true for step 1 until that step is completed, and
// from then on for step 3.
bool FTUEController::Serves(const FTUEStep& step, int stepIndex) const {
    const FTUEItemBase* item = step.ftueItem.Get();
    return item && item->GetFTUEID() == stepIndex;
}

// An index out of range is never complete, but a step without an item is, so an empty slot cannot
// keep AreAllStepsComplete from turning true.
bool FTUEController::IsStepComplete(int stepIndex) const {
    if (stepIndex < 0 || stepIndex >= static_cast<int>(m_ftueSteps.size())) {
        return false;
    }
    const FTUEItemBase* item = m_ftueSteps[stepIndex].ftueItem.Get();
    return !item || item->HasCompleteStep(stepIndex);
}

void FTUEController::CheckFTUESteps() {
    if (m_levelComplete) {
        return;
    }
    // Hiding a completed item moves it on to its next step, so one pass can do both: an item
    // shared by steps 1 and 3 is hidden at 1 and may be shown again at 3.
    for (int i = 0; i < static_cast<int>(m_ftueSteps.size()); ++i) {
        const FTUEStep& step = m_ftueSteps[i];
        FTUEItemBase* item = step.ftueItem.Get();
        // An item shared by several steps is judged by the step it serves now; its other steps wait
        // their turn (or are behind it), whatever their own requirements say.
        if (!item || !Serves(step, i)) {
            continue;
        }
        if (item->HasCompleteFTUE()) {
            // Hidden at once, completion recorded again, and on to the item's next step.
            item->HideFTUE(false);
        } else if (item->IsShowingFTUE()) {
            // Also covers an item still waiting out its reveal delay, since it counts as showing
            // from the ShowFTUE call on.
            continue;
        } else if (IsEligible(step)) {
            Show(step);
        } else {
            item->DisableObject();
        }
    }
}

// The focus callback is handed to the item and runs after its delay, when the hint is revealed. It
// stays empty for steps that do not move the camera.
void FTUEController::Show(const FTUEStep& step) {
    FTUEItemBase* item = step.ftueItem.Get();
    FTUEItemBase::Callback focus;
    if (step.focusCamera) {
        engine::Handle<FTUEController> self(this);
        const Focus request{engine::Handle<FTUEItemBase>(item), step.delayBeforeCameraMove,
                            step.delayAfterCameraMove};
        focus = [self, request] {
            if (FTUEController* controller = self.Get()) {
                controller->FocusOn(request);
            }
        };
    }
    item->ShowFTUE(step.delayBeforeCameraMove, std::move(focus));
}

void FTUEController::FocusOn(const Focus& focus) {
    if (!m_gameStarted) {
        m_pendingFocus.push_back(focus);
        return;
    }
    FTUEItemBase* item = focus.item.Get();
    // Checked when the request is carried out, because the item may have been hidden while the
    // request was queued.
    if (item && item->IsShowingFTUE()) {
        GE::SendFocusCameraTargetEvent(item->GetTransform(), focus.delayBeforeMove, focus.delayAfterMove);
    }
}

// True for a stage without steps.
bool FTUEController::AreAllStepsComplete() const {
    for (int i = 0; i < static_cast<int>(m_ftueSteps.size()); ++i) {
        if (!IsStepComplete(i)) {
            return false;
        }
    }
    return true;
}

bool FTUEController::IsFocusing() const {
    if (!m_gameStarted) {
        return false;
    }
    for (int i = 0; i < static_cast<int>(m_ftueSteps.size()); ++i) {
        const FTUEStep& step = m_ftueSteps[i];
        // Serves keeps a shared item's later steps from claiming the camera before their turn.
        if (step.focusCamera && Serves(step, i) && !IsStepComplete(i) && IsEligible(step)) {
            return true;
        }
    }
    return false;
}

// The pointer leads into m_ftueSteps, so adding or removing steps through EditSteps can invalidate
// it.
const FTUEStep* FTUEController::GetNextFTUEStep() const {
    for (int i = 0; i < static_cast<int>(m_ftueSteps.size()); ++i) {
        const FTUEStep& step = m_ftueSteps[i];
        if (Serves(step, i) && !IsStepComplete(i) && IsEligible(step)) {
            return &step;
        }
    }
    return nullptr;
}

bool FTUEController::HasWorker() const {
    return std::any_of(m_ftueSteps.begin(), m_ftueSteps.end(), [](const FTUEStep& step) {
        // The cast gives null for an empty slot as well as for another kind of item, so both are
        // passed over.
        const auto* worker = dynamic_cast<const WorkerFTUEItem*>(step.ftueItem.Get());
        return worker && worker->HasCompleteFTUE();
    });
}
