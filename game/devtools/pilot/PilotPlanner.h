#pragma once
// Decides what the worker should do next from what the stage shows, as a person would: plug in a
// carried rope end, drill a fresh deposit, fetch a free rope end that some machine can take, and
// otherwise keep goods flowing: pick up what something still needs, pay purchase areas, feed the
// machines whose products are still wanted, fill the vehicle, and wait by a machine when nothing
// can be done yet. A crate that has landed near the worker is opened on the way. A worker is hired
// only where it will carry more than it costs, and upgrades are bought only while what they cost stays
// small beside what the vehicle asks for.
#include "game/devtools/pilot/PilotStageView.h"
#include "game/devtools/pilot/PilotTask.h"

namespace pilot {

class Planner {
public:
    // A crate this close to the worker is worth the detour, as for someone walking by.
    static constexpr float CRATE_DETOUR = 9.0f;

    // How many items of each type the stage still wants: every open purchase area's remaining count
    // plus what the inputs should get so that their products cover what is wanted of them.
    static Counts Demand(const StageView& view);
    // How many items `input` of view.inputs should still get (0 when its product is covered).
    static std::vector<int> InputWants(const StageView& view);

    // A worker is worth hiring while what its target makes is still wanted, beyond what lies ready,
    // HIRE_PAYBACK times over its price; once paid in part it is paid off.
    static constexpr int HIRE_PAYBACK = 2;
    static bool WorthHiring(const StageView& view, const PurchaseInfo& hire);
    // Upgrades pay for themselves only over a long run: the goods spent on them in a stage, this one
    // included, stay within 1/UPGRADE_SHARE of what the vehicle asks for. One paid in part is paid off.
    static constexpr int UPGRADE_SHARE = 3;
    static bool WorthUpgrading(const StageView& view, const PurchaseInfo& upgrade);

    // heldType: the kind of rope end in hand, NONE when not known.
    Task Choose(const StageView& view, GameEnums::ExtensionType heldType) const;

    // The tasks of one kind each, as the planner sets them (also for the tutorial guide).
    static Task DrillTask(const DepositInfo& deposit);
    static Task AreaTask(const PurchaseInfo& area, std::string description);
    static Task CollectTask(const OutputInfo& output, const engine::Vec3& item, std::string description);

private:
    // The next task among the purchases `view` holds.
    Task ChooseAmong(const StageView& view, GameEnums::ExtensionType heldType) const;
    // The view without the hiring and upgrade areas that are not worth paying into now.
    static StageView WithPurchasesWorthPaying(const StageView& view);
    Task Connect(const StageView& view, GameEnums::ExtensionType heldType) const;
    Task Drill(const StageView& view) const;
    Task Grab(const StageView& view) const;
    Task OpenCrate(const StageView& view) const;
    // The best place to unload at; sinkNeeds gets what it still wants, sinkStarving whether its
    // machine stands idle for want of input.
    Task Deliver(const StageView& view, const std::vector<int>& wants, Counts& sinkNeeds,
                 bool& sinkStarving) const;
    // Standing in a zone that still takes something carried: stay until it has it all.
    Task KeepDelivering(const StageView& view, const std::vector<int>& wants) const;
    Task Collect(const StageView& view, const Counts& demand) const;
    Task MakeRoom(const StageView& view) const;
    Task Wait(const StageView& view, const Counts& demand) const;
    Task WaitForProducts(const StageView& view, const Counts& missing, const std::string& why) const;
};

} // namespace pilot
