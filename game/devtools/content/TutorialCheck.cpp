/*
 * Takes the objects of a stage one at a time and remembers those that carry a controller, so one
 * checker serves one stage: used on for another, it would report that stage's controller as a
 * second one. Every controller, a second one too, has its steps walked in order; each step is
 * checked by itself first, then its completion keys are compared with those of earlier steps
 * through a map made for that controller.
 */
#include "game/devtools/content/TutorialCheck.h"

#include "engine/core/GameObject.h"
#include "game/tutorial/FTUEController.h"
#include "game/tutorial/FTUEItemBase.h"
#include "game/tutorial/items/StationExtraResourcesFTUEItem.h"

#include <map>

namespace devtools {

namespace {
// The key part before the level; the extra-resources step's comes from the save store, empty at first.
std::string KeyOf(const FTUEItemBase& item, int step) {
    return dynamic_cast<const StationExtraResourcesFTUEItem*>(&item) ? std::string() : item.KeyFor(step);
}
} // namespace

void TutorialCheck::Check(const engine::GameObject& go, ObjectProblems& out) {
    const auto* controller = go.GetComponent<FTUEController>();
    if (!controller) {
        return;
    }
    if (!m_controllers.empty()) {
        out.push_back(
            {&go, "a second FTUEController; the stage's tutorial is " + ObjectPath(m_controllers.front())});
    }
    m_controllers.push_back(&go);
    CheckController(go, *controller, out);
}

void TutorialCheck::CheckController(const engine::GameObject& go, const FTUEController& controller,
                                    ObjectProblems& out) const {
    const std::vector<FTUEStep>& steps = controller.GetSteps();
    // Too many steps are reported but not cut off; the ones past the limit are still checked
    // below.
    if (static_cast<int>(steps.size()) > MAX_STEPS) {
        out.push_back({&go, "FTUEController has " + std::to_string(steps.size()) + " steps; at most " +
                                std::to_string(MAX_STEPS) + " fit the saved keys"});
    }
    // Every step's full completion key at each level, and which item and step wrote it.
    std::map<std::string, std::pair<const FTUEItemBase*, int>> keys;
    for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
        const FTUEStep& step = steps[i];
        const std::string where = "FTUEController step " + std::to_string(i);
        const FTUEItemBase* item = step.ftueItem.Get();
        if (!item) {
            out.push_back({&go, where + " names no item"});
            continue;
        }
        if (!item->HasWhatItNeeds()) {
            out.push_back({&go, where + ": " + item->GetTypeName() + " on " +
                                    ObjectPath(item->GetGameObject()) + " does not name what it guards"});
        }
        if (step.minNumResourcesProducedBeforeShow > 0) {
            out.push_back(
                {&go, where + " waits for produced resources, which nothing reports: it would never show"});
        }
        for (const PurchaseAreaStep& need : step.requiredPurchasesBeforeShow) {
            if (!need.GetPurchaseArea()) {
                out.push_back({&go, where + " requires a purchase of an area it does not name"});
            }
        }
        const std::string key = KeyOf(*item, i);
        bool reported = false;
        for (int level = 0; level < LEVELS_COMPARED && !reported; ++level) {
            // The level follows the key part with nothing between them, so "A1" at level 0 and "A"
            // at level 10 both give "A10". Comparing key parts alone would miss that, hence whole
            // keys at many levels. A key that does not follow the level stays at 0 in every round.
            const std::string full = key + std::to_string(item->KeyFollowsLevel() ? level : 0);
            // An entry already there is left as it is, so it keeps naming the earliest step that
            // wrote the key, and that step goes into the message.
            auto [it, added] = keys.emplace(full, std::make_pair(item, i));
            // One item whose key leaves out the step index is one completion for all its steps.
            if (!added && it->second.first != item) {
                out.push_back({&go, where + ": its completion key \"" + full + "\" is also step " +
                                        std::to_string(it->second.second) + "'s (" +
                                        ObjectPath(it->second.first->GetGameObject()) + ")" +
                                        (level > 0 ? " at level " + std::to_string(level) : "")});
                // Ends the level loop after one clash. Two items sharing a key part would
                // otherwise be reported once for each level compared.
                reported = true;
            }
        }
    }
}

} // namespace devtools
