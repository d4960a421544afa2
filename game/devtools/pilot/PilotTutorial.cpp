/*
 * Turns the tutorial's guide arrow into a task that can replace the planner's choice, and puts the
 * tutorial's progress into words. ReadArrow yields the arrow's position; Follow takes it as a
 * pointer, null for no arrow, and matches it by ground distance against the deposits, purchase
 * areas and outputs of a StageView. Whatever matches becomes a task built by Planner, otherwise
 * the planned task comes back unchanged. Nothing is kept between calls, so each answer rests on
 * the arguments or the tutorial's present state.
 */
#include "game/devtools/pilot/PilotTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/devtools/pilot/PilotPlanner.h"
#include "game/tutorial/FTUEController.h"
#include "game/tutorial/FTUEItemBase.h"
#include "game/tutorial/guide/PlayerFTUEArrow.h"

#include <cmath>
#include <limits>

namespace pilot {

namespace {
float GroundDistance(const engine::Vec3& a, const engine::Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// One overlapping type is enough; with nothing left to pay this is false, which keeps Follow from
// using LoadReady's true for an empty demand.
bool CarriesWanted(const WorkerInfo& worker, const Counts& remaining) {
    for (int t = 0; t < RESOURCE_TYPES; ++t) {
        if (worker.carried[t] > 0 && remaining[t] > 0) {
            return true;
        }
    }
    return false;
}

// Worth the walk, as for a person: a full stack, all the area still asks for, or nothing more of
// it lying anywhere or on its way out of a running machine.
bool LoadReady(const StageView& view, const Counts& remaining) {
    // Full counts goods of every type together, so a full bag goes even if only part of it is
    // wanted.
    if (view.worker.Full()) {
        return true;
    }
    bool carriesAll = true;
    bool moreToCome = false;
    for (int t = 0; t < RESOURCE_TYPES; ++t) {
        // Types already covered by the load are skipped. With 6 wanted and 4 carried, 2
        // collectable on an output mean waiting; once none lie there and no running machine makes
        // that type, the 4 are worth delivering.
        if (remaining[t] <= view.worker.carried[t]) {
            continue;
        }
        carriesAll = false;
        for (const OutputInfo& output : view.outputs) {
            moreToCome = moreToCome || output.collectable[t] > 0 || (output.running && output.produces == t);
        }
    }
    return carriesAll || !moreToCome;
}

// The element of `list` nearest to `target` within NEAR, by `where`; null when none is that close.
template <class T, class Where>
const T* Nearest(const std::vector<T>& list, const engine::Vec3& target, Where where) {
    const T* best = nullptr;
    // Starting at the limit makes it the cutoff too: a distance of exactly 3.0 still matches, and
    // of two equally near elements the later one wins.
    float bestDistance = TutorialGuide::NEAR;
    for (const T& element : list) {
        const float d = GroundDistance(where(element), target);
        if (d <= bestDistance) {
            bestDistance = d;
            best = &element;
        }
    }
    return best;
}
} // namespace

bool TutorialGuide::ReadArrow(engine::Vec3& target) {
    const PlayerFTUEArrow* arrow = PlayerFTUEArrow::Current();
    const engine::Transform* pointed = arrow ? arrow->GetCurrentTarget() : nullptr;
    if (!pointed) {
        // The caller's target is left untouched here, so it holds a position only after a true
        // result.
        return false;
    }
    target = pointed->GetPosition();
    return true;
}

std::string TutorialGuide::NextStep() {
    const FTUEController* tutorial =
        GameManager::Exist() ? GameManager::Instance()->GetLevelFTUEController<FTUEController>() : nullptr;
    const FTUEStep* step = tutorial ? tutorial->GetNextFTUEStep() : nullptr;
    const FTUEItemBase* item = step ? step->ftueItem.Get() : nullptr;
    return item ? item->GetGameObject()->GetName() : std::string();
}

std::string TutorialGuide::Summary() {
    const FTUEController* tutorial =
        GameManager::Exist() ? GameManager::Instance()->GetLevelFTUEController<FTUEController>() : nullptr;
    if (!tutorial) {
        return {};
    }
    const std::vector<FTUEStep>& steps = tutorial->GetSteps();
    int done = 0;
    std::string open;
    for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
        if (tutorial->IsStepComplete(i)) {
            ++done;
        } else if (const FTUEItemBase* item = steps[i].ftueItem.Get()) {
            // An open step whose item is gone is not named, yet it still counts in the total.
            open += (open.empty() ? "" : ", ") + item->GetGameObject()->GetName();
        }
    }
    return "tutorial: " + std::to_string(done) + " of " + std::to_string(steps.size()) + " steps done" +
           (open.empty() ? std::string() : ", open: " + open);
}

Task TutorialGuide::Follow(const StageView& view, Task planned, const engine::Vec3* arrowTarget) {
    const bool busy = planned.kind == TaskKind::CONNECT || planned.kind == TaskKind::OPEN_CRATE;
    if (!arrowTarget || busy || !view.worker.present || view.worker.holdingExtension) {
        return planned;
    }
    const engine::Vec3& target = *arrowTarget;
    if (const DepositInfo* deposit =
            Nearest(view.deposits, target, [](const DepositInfo& d) { return d.position; })) {
        return Planner::DrillTask(*deposit);
    }
    // Only the nearest area is tested. If the load does not suit it or is not ready, control falls
    // through to picking up goods near the arrow.
    if (const PurchaseInfo* area =
            Nearest(view.purchases, target, [](const PurchaseInfo& p) { return p.center; });
        area && CarriesWanted(view.worker, area->remaining) && LoadReady(view, area->remaining)) {
        return Planner::AreaTask(*area, "following the arrow: paying into " + area->label);
    }
    if (view.worker.Full()) {
        return planned;
    }
    if (const OutputInfo* output =
            Nearest(view.outputs, target, [](const OutputInfo& o) { return o.center; });
        output && !output->items.empty()) {
        const ItemSpot* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const ItemSpot& item : output->items) {
            if (const float d = GroundDistance(item.position, view.worker.position); d < best) {
                best = d;
                nearest = &item;
            }
        }
        // The items were checked to be non-empty, so the loop has set nearest before it is
        // dereferenced.
        return Planner::CollectTask(*output, nearest->position,
                                    "following the arrow: picking up at " + output->label);
    }
    return planned;
}

} // namespace pilot
