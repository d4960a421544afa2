/*
 * Picks one task for the worker from a snapshot of the stage, keeping no state between calls.
 * Choose first sets aside hiring and upgrade areas that do not pay, then ChooseAmong tries the
 * kinds of task in a fixed order and returns the first that applies. The flow of goods rests on
 * InputWants, which works demand back from the purchase areas through the machines; Demand,
 * Collect, Deliver and the waiting tasks all build on its numbers. Helpers report that they have
 * nothing to do with a task of kind NONE, which lets the caller fall through to the next.
 */
#include "game/devtools/pilot/PilotPlanner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/machines/MachineBase.h"
#include "game/machines/extensions/MachineExtensionBase.h"
#include "game/machines/extensions/OilPipeExtension.h"
#include "game/purchasing/PurchaseArea.h"
#include "game/resources/ResourceItem.h"
#include "game/resources/storage/StorageAreaInput.h"
#include "game/resources/storage/StorageAreaOutput.h"
#include "game/vehicles/drops/DroppablePackage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pilot {

// The switch has no default, so a compiler can warn when a new kind is left out; the question mark
// after it is for values outside the enumeration.
const char* TaskKindName(TaskKind kind) {
    switch (kind) {
    case TaskKind::NONE:
        return "none";
    case TaskKind::WAIT:
        return "wait";
    case TaskKind::COLLECT:
        return "collect";
    case TaskKind::DELIVER_INPUT:
        return "deliver to input";
    case TaskKind::DELIVER_AREA:
        return "deliver to purchase area";
    case TaskKind::DRILL:
        return "drill";
    case TaskKind::GRAB_EXTENSION:
        return "grab rope end";
    case TaskKind::CONNECT:
        return "plug in rope end";
    case TaskKind::OPEN_CRATE:
        return "open crate";
    }
    return "?";
}

namespace {
using engine::Vec3;
constexpr float INF = std::numeric_limits<float>::max();
// Chains are at most oil station -> still -> furnace; one pass per link settles the wants.
constexpr int CHAIN_PASSES = 3;
constexpr float WAIT_RADIUS = 0.6f;
// From an output's centre to where the worker waits beside it.
constexpr float WAIT_OFFSET = 2.4f;
// Beyond a zone's half width, so that a waiting worker stands clear of it.
constexpr float KEEP_OUT_MARGIN = 0.8f;

bool InRange(int type) {
    return type >= 0 && type < RESOURCE_TYPES;
}

// Height is left out, so an item on top of a pile is as near as one at its foot.
float GroundDistance(const Vec3& a, const Vec3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Names for each type the smaller of what is there and what is wanted. Counts of 4, 0, 2 against
// wants of 3, 5, 1 give "3 oil barrels and 1 canisters".
std::string Describe(const Counts& counts, const Counts& wanted) {
    std::string text;
    for (int t = 0; t < RESOURCE_TYPES; ++t) {
        const int n = std::min(counts[t], wanted[t]);
        if (n > 0) {
            text += (text.empty() ? "" : " and ") + std::to_string(n) + " " + ResourceName(t);
        }
    }
    return text.empty() ? "nothing" : text;
}

Counts DirectDemand(const StageView& view) {
    Counts demand{};
    for (const PurchaseInfo& p : view.purchases) {
        for (int t = 0; t < RESOURCE_TYPES; ++t) {
            demand[t] += p.remaining[t];
        }
    }
    return demand;
}

// One shared type is enough: a load that covers just part of what is wanted still counts.
bool Holds(const Counts& carried, const Counts& wanted) {
    for (int t = 0; t < RESOURCE_TYPES; ++t) {
        if (carried[t] > 0 && wanted[t] > 0) {
            return true;
        }
    }
    return false;
}

// The subject may be null. Choose relies on that to tell standing idle from waiting beside a
// certain output, so a task that has a real object to do with must pass it.
Task MakeTask(TaskKind kind, const Vec3& target, const engine::Object* subject, std::string description) {
    Task task;
    task.kind = kind;
    task.target = target;
    task.subject.Assign(subject);
    task.description = std::move(description);
    return task;
}

Task InputTask(const InputInfo& in, std::string description) {
    Task task = MakeTask(TaskKind::DELIVER_INPUT, in.center, in.area.Get(), std::move(description));
    task.standStill = true;
    task.arriveRadius = 0.5f;
    return task;
}
} // namespace

// Standing in the middle of a purchase area while the bag unloads.
Task Planner::AreaTask(const PurchaseInfo& p, std::string description) {
    Task task = MakeTask(TaskKind::DELIVER_AREA, p.center, p.area.Get(), std::move(description));
    task.standStill = true;
    // Scales with the zone but never drops below 0.3: a half size of 2 gives 0.8, while 0.5 would
    // give 0.2 and is raised to 0.3.
    task.arriveRadius = std::max(0.3f, p.halfSize * 0.4f);
    task.zoneHalfSize = p.halfSize;
    return task;
}

Task Planner::DrillTask(const DepositInfo& deposit) {
    Task task = MakeTask(TaskKind::DRILL, deposit.position, deposit.pipe.Get(),
                         "drilling the deposit " + deposit.label);
    task.standStill = true;
    task.arriveRadius = 0.35f;
    return task;
}

Task Planner::CollectTask(const OutputInfo& output, const Vec3& item, std::string description) {
    // The target is the single item while the subject is the output area it lies in, so the task's
    // position can change from item to item under the same subject.
    Task task = MakeTask(TaskKind::COLLECT, item, output.area.Get(), std::move(description));
    // Tighter than the other tasks, because an item is picked up by walking into it and stopping
    // short would leave it lying.
    task.arriveRadius = 0.2f;
    return task;
}

// Returns one number per entry of view.inputs, in the same order, and callers pair the two by
// index. Goods carried or lying on outputs cover demand directly; goods already in a machine's
// input, or on the way there, cover demand for its product one for one.
std::vector<int> Planner::InputWants(const StageView& view) {
    std::vector<int> wants(view.inputs.size(), 0);
    Counts stock = view.worker.carried;
    for (const OutputInfo& o : view.outputs) {
        for (int t = 0; t < RESOURCE_TYPES; ++t) {
            stock[t] += o.collectable[t];
        }
    }
    // Items waiting in an input become its machine's product, and so do those a hired worker is
    // carrying to it.
    Counts inMachines{};
    for (const InputInfo& in : view.inputs) {
        if (in.product >= 0) {
            inMachines[in.product] += in.stored;
            for (const HandInfo& hand : view.hands) {
                // The test of in.area keeps an empty target from matching an empty area.
                inMachines[in.product] += hand.target.Get() == in.area.Get() && in.area ? hand.carried : 0;
            }
        }
    }
    const Counts direct = DirectDemand(view);
    // Each pass turns the wants of the one before into demand for the goods those inputs accept.
    // Say 10 of type 2 are asked for, input A makes 2 from 1, input B makes 1 from 0, and nothing
    // is in stock. The first pass gives A 10 and B 0, the second sees demand for 10 of type 1 and
    // gives B 10, and the third changes nothing. A longer chain would need more passes.
    for (int pass = 0; pass < CHAIN_PASSES; ++pass) {
        Counts demand = direct;
        for (size_t i = 0; i < view.inputs.size(); ++i) {
            demand[view.inputs[i].accepted] += wants[i];
        }
        Counts open{};
        for (int t = 0; t < RESOURCE_TYPES; ++t) {
            open[t] = std::max(0, demand[t] - stock[t] - inMachines[t]);
        }
        for (size_t i = 0; i < view.inputs.size(); ++i) {
            const InputInfo& in = view.inputs[i];
            // An input without a known product, or one that hands out what it takes in, can cover
            // no demand.
            if (in.product < 0 || in.product == in.accepted) {
                wants[i] = 0;
                continue;
            }
            const int space = std::max(0, in.capacity - in.stored);
            // Inputs with the same product share what is open, earlier entries first: with 10 open
            // and space for 6 in the first, the second gets at most 4.
            wants[i] = std::min(space, open[in.product]);
            open[in.product] -= wants[i];
        }
    }
    return wants;
}

// A gross figure: what the worker carries is not taken off the purchase areas' share, so Collect
// and Wait subtract it themselves.
Counts Planner::Demand(const StageView& view) {
    Counts demand = DirectDemand(view);
    const std::vector<int> wants = InputWants(view);
    for (size_t i = 0; i < view.inputs.size(); ++i) {
        demand[view.inputs[i].accepted] += wants[i];
    }
    return demand;
}

// Tests three things in turn: whether the hire's goods are known, whether it is already paid in
// part, and whether enough demand is left for it. The last is judged on a copy of the view without
// any hiring areas, so the price of a worker does not count as a reason to hire one.
bool Planner::WorthHiring(const StageView& view, const PurchaseInfo& hire) {
    if (!InRange(hire.hireMakes) || !InRange(hire.hireCarries)) {
        return false;
    }
    if (hire.paidInPart) {
        return true;
    }
    // What the stage still wants is judged from what will be paid: upgrades passed over stay on the
    // site all stage and would otherwise seem to want goods for ever.
    StageView withoutHires = view;
    std::erase_if(withoutHires.purchases,
                  [&view](const PurchaseInfo& p) { return p.hireMakes >= 0 || !WorthUpgrading(view, p); });
    // Counts what can be used at once: the worker's load plus what lies on the outputs. Goods
    // inside machines are left out, as Demand has already allowed for them on the input side.
    auto ready = [&view](int type) {
        int n = view.worker.carried[type];
        for (const OutputInfo& o : view.outputs) {
            n += o.collectable[type];
        }
        return n;
    };
    // A worker turns everything it can reach into its target's product: while the stage still wants
    // its goods as they are, it would take them away.
    if (DirectDemand(withoutHires)[hire.hireCarries] > ready(hire.hireCarries)) {
        return false;
    }
    int price = 0;
    for (int n : hire.remaining) {
        price += n;
    }
    // With a price of 10 and 5 of the product ready, demand must be at least 25, since 25 - 5 = 20
    // is twice the price.
    return Demand(withoutHires)[hire.hireMakes] - ready(hire.hireMakes) >= HIRE_PAYBACK * price;
}

// Areas that are not upgrades pass straight through, so callers may ask about any purchase. With a
// vehicle total of 60 and 12 already spent, a price of 8 passes, as (12 + 8) * 3 = 60, while 9
// gives 63 and is refused. The price is what remains to be paid.
bool Planner::WorthUpgrading(const StageView& view, const PurchaseInfo& upgrade) {
    if (!upgrade.upgrade || upgrade.paidInPart) {
        return true;
    }
    int price = 0;
    for (int n : upgrade.remaining) {
        price += n;
    }
    return (view.upgradesBought + price) * UPGRADE_SHARE <= view.vehicleTotal;
}

// Moves the areas passed over to keepOut instead of dropping them. They no longer add to demand or
// take deliveries, but WaitForProducts needs their positions to keep the worker off them, and
// Choose reads a filled keepOut as a sign that something was passed over.
StageView Planner::WithPurchasesWorthPaying(const StageView& view) {
    StageView worth = view;
    worth.purchases.clear();
    for (const PurchaseInfo& p : view.purchases) {
        const bool passedOver = (p.hireMakes >= 0 && !WorthHiring(view, p)) || !WorthUpgrading(view, p);
        (passedOver ? worth.keepOut : worth.purchases).push_back(p);
    }
    return worth;
}

// Runs ChooseAmong on the thinned view and, if that ends in idle waiting, once more on the full
// one. Idle means a WAIT without a subject; waiting beside an output has one and does not trigger
// the second try.
Task Planner::Choose(const StageView& seen, GameEnums::ExtensionType heldType) const {
    if (!seen.worker.present) {
        return {};
    }
    const StageView worth = WithPurchasesWorthPaying(seen);
    Task task = ChooseAmong(worth, heldType);
    // With nothing else left to do, what was passed over is paid after all, as a player would: a
    // stage may hold its vehicle back until an upgrade is bought (the first lesson waits for the
    // station's).
    if (task.kind == TaskKind::WAIT && !task.subject.GetObject() && !worth.keepOut.empty()) {
        StageView all = seen;
        // In the second try the areas passed over are purchases again, so no spot has to be kept
        // clear of them.
        all.keepOut.clear();
        // Even waiting for what it costs is better than standing about.
        if (Task anyway = ChooseAmong(all, heldType);
            anyway.kind != TaskKind::WAIT || anyway.subject.GetObject()) {
            return anyway;
        }
    }
    return task;
}

// The order of the attempts is the priority. With a rope end in hand just plugging it in is tried
// first; crates, deposits and further rope ends are for free hands. After that the flow of goods
// is the same for both: finish the unloading under way, fill up, deliver, make room and finally
// wait.
Task Planner::ChooseAmong(const StageView& view, GameEnums::ExtensionType heldType) const {
    if (view.worker.holdingExtension) {
        // A rope end picked up on the way whose machine is not built yet rides along meanwhile.
        if (Task t = Connect(view, heldType); t.kind == TaskKind::CONNECT) {
            return t;
        }
    } else {
        if (Task t = OpenCrate(view); t.kind != TaskKind::NONE) {
            return t;
        }
        if (Task t = Drill(view); t.kind != TaskKind::NONE) {
            return t;
        }
        if (Task t = Grab(view); t.kind != TaskKind::NONE) {
            return t;
        }
    }
    const std::vector<int> wants = InputWants(view);
    // Comes before collecting, or a worker in the middle of unloading would walk off as soon as
    // its lighter bag had room for another wanted item.
    if (Task t = KeepDelivering(view, wants); t.kind != TaskKind::NONE) {
        return t;
    }
    const Counts demand = Demand(view);
    // Fill up while something that is still wanted lies on an output.
    if (Task collect = view.worker.Full() ? Task{} : Collect(view, demand); collect.kind != TaskKind::NONE) {
        return collect;
    }
    Counts sinkNeeds{};
    bool sinkStarving = false;
    if (Task deliver = Deliver(view, wants, sinkNeeds, sinkStarving); deliver.kind != TaskKind::NONE) {
        // Walk over with a full load, or with all the place needs; wait for more while more is coming.
        Counts missing{};
        // A place that needs 5, 0, 2 from a load of 3, 0, 2 still misses 2 of type 0. The worker
        // then waits for them if a running machine makes that type, and otherwise walks over with
        // what it has. A full bag, a complete load or a starving machine skips the wait.
        bool carriesAll = true;
        for (int t = 0; t < RESOURCE_TYPES; ++t) {
            missing[t] = std::max(0, sinkNeeds[t] - view.worker.carried[t]);
            carriesAll = carriesAll && missing[t] == 0;
        }
        if (!view.worker.Full() && !carriesAll && !sinkStarving) {
            if (Task more = WaitForProducts(view, missing, "gathering a load: ");
                more.kind != TaskKind::NONE) {
                return more;
            }
        }
        return deliver;
    }
    // Reached with a full bag that no listed place wants, which would otherwise block all further
    // collecting.
    if (view.worker.Full()) {
        if (Task t = MakeRoom(view); t.kind != TaskKind::NONE) {
            return t;
        }
    }
    return Wait(view, demand);
}

Task Planner::Connect(const StageView& view, GameEnums::ExtensionType heldType) const {
    const SocketInfo* best = nullptr;
    Vec3 spot;
    float bestDistance = INF;
    for (const SocketInfo& s : view.sockets) {
        // A held type of NONE means unknown, and then any socket will do.
        if (heldType != GameEnums::ExtensionType::NONE && s.accepted != heldType) {
            continue;
        }
        for (const Vec3& p : s.freeSpots) {
            // Each free spot competes by itself, so the nearest one wins even when its machine has
            // others farther off.
            const float d = GroundDistance(view.worker.position, p);
            if (d < bestDistance) {
                bestDistance = d;
                best = &s;
                spot = p;
            }
        }
    }
    if (!best) {
        return {};
    }
    Task task =
        MakeTask(TaskKind::CONNECT, spot, best->machine.Get(), "plugging a rope end into " + best->label);
    task.arriveRadius = 0.3f;
    return task;
}

// Takes the nearest deposit however far away it is, unlike OpenCrate with its limit.
Task Planner::Drill(const StageView& view) const {
    const DepositInfo* best = nullptr;
    float bestDistance = INF;
    for (const DepositInfo& d : view.deposits) {
        const float distance = GroundDistance(view.worker.position, d.position);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &d;
        }
    }
    return best ? DrillTask(*best) : Task{};
}

Task Planner::OpenCrate(const StageView& view) const {
    const CrateInfo* best = nullptr;
    // Starting from the detour limit instead of INF makes the search skip crates at 9 units or
    // more.
    float bestDistance = CRATE_DETOUR;
    for (const CrateInfo& c : view.crates) {
        const float d = GroundDistance(view.worker.position, c.zoneCenter);
        if (d < bestDistance) {
            bestDistance = d;
            best = &c;
        }
    }
    if (!best) {
        return {};
    }
    Task task = MakeTask(TaskKind::OPEN_CRATE, best->zoneCenter, best->crate.Get(),
                         "opening the crate " + best->label);
    task.standStill = true;
    task.arriveRadius = 0.4f;
    return task;
}

Task Planner::Grab(const StageView& view) const {
    const ExtensionInfo* best = nullptr;
    float bestDistance = INF;
    for (const ExtensionInfo& e : view.extensions) {
        // The view lists a machine as a socket only while it has a free spot, so a match on type
        // also means there is room. A rope end without a match stays where it is.
        const bool pluggable = std::any_of(view.sockets.begin(), view.sockets.end(),
                                           [&](const SocketInfo& s) { return s.accepted == e.type; });
        if (!pluggable) {
            continue;
        }
        const float d = GroundDistance(view.worker.position, e.grabPoint);
        if (d < bestDistance) {
            bestDistance = d;
            best = &e;
        }
    }
    if (!best) {
        return {};
    }
    Task task = MakeTask(TaskKind::GRAB_EXTENSION, best->grabPoint, best->extension.Get(),
                         "fetching the rope end of " + best->label);
    task.arriveRadius = 0.3f;
    return task;
}

// Compares the candidates by class and then by ground distance: 0 for purchase areas, 1 for
// inputs, 2 for the vehicle. A near vehicle therefore loses to a far purchase area that takes
// something from the load. The entries of wants must line up with view.inputs.
Task Planner::Deliver(const StageView& view, const std::vector<int>& wants, Counts& sinkNeeds,
                      bool& sinkStarving) const {
    const Counts& carried = view.worker.carried;
    sinkNeeds = {};
    sinkStarving = false;
    // Purchases first (they open production), then inputs that are still wanted, then the vehicle.
    Task best;
    // One past the last class, so the first candidate is accepted whatever it is.
    int bestClass = 3;
    float bestDistance = INF;
    auto consider = [&](int cls, float distance, Task task, const Counts& needs, bool starving) {
        if (cls < bestClass || (cls == bestClass && distance < bestDistance)) {
            bestClass = cls;
            bestDistance = distance;
            best = std::move(task);
            // Written together with the best task, so the needs and the starving flag belong to
            // the place returned and not to the last one looked at.
            sinkNeeds = needs;
            sinkStarving = starving;
        }
    };
    for (const PurchaseInfo& p : view.purchases) {
        if (!Holds(carried, p.remaining)) {
            continue;
        }
        Task task = AreaTask(p, "paying " + Describe(carried, p.remaining) + " into " + p.label);
        consider(p.vehicle ? 2 : 0, GroundDistance(view.worker.position, p.center), std::move(task),
                 p.remaining, false);
    }
    for (size_t i = 0; i < view.inputs.size(); ++i) {
        const InputInfo& in = view.inputs[i];
        if (wants[i] <= 0 || carried[in.accepted] <= 0) {
            continue;
        }
        Counts wanted{};
        wanted[in.accepted] = wants[i];
        Task task = InputTask(in, "feeding " + Describe(carried, wanted) + " into " + in.label);
        // An empty input means an idle machine: whatever is carried is worth bringing now.
        consider(1, GroundDistance(view.worker.position, in.center), std::move(task), wanted, in.stored == 0);
    }
    return best;
}

// Reuses Deliver on a copy of the view cut down to the zone the worker stands in. Once that zone
// wants nothing more from the load, Deliver finds no candidate and the worker is free to leave.
Task Planner::KeepDelivering(const StageView& view, const std::vector<int>& wants) const {
    const engine::Object* zone = view.worker.standingIn.GetObject();
    if (!zone) {
        return {};
    }
    Counts ignored{};
    bool starving = false;
    StageView here = view;
    // Only the zone stood in competes.
    here.purchases.clear();
    for (const PurchaseInfo& p : view.purchases) {
        // An area that has just completed its purchase does not hold the worker in place.
        if (p.area.Get() == zone && !p.didPurchase) {
            here.purchases.push_back(p);
        }
    }
    here.inputs.clear();
    // Filtered side by side with here.inputs, because Deliver looks up the wants by the input's
    // index in the view it is given.
    std::vector<int> hereWants;
    for (size_t i = 0; i < view.inputs.size(); ++i) {
        if (view.inputs[i].area.Get() == zone) {
            here.inputs.push_back(view.inputs[i]);
            hereWants.push_back(wants[i]);
        }
    }
    return Deliver(here, hereWants, ignored, starving);
}

// Heads for the nearest item of a type still missing after the load in the bag is counted. The
// description speaks of the whole output, though the target is one item.
Task Planner::Collect(const StageView& view, const Counts& demand) const {
    Counts missing{};
    bool anyMissing = false;
    for (int t = 0; t < RESOURCE_TYPES; ++t) {
        missing[t] = std::max(0, demand[t] - view.worker.carried[t]);
        anyMissing = anyMissing || missing[t] > 0;
    }
    if (!anyMissing) {
        return {};
    }
    const OutputInfo* bestOutput = nullptr;
    Vec3 bestItem;
    float bestDistance = INF;
    for (const OutputInfo& o : view.outputs) {
        for (const ItemSpot& item : o.items) {
            if (missing[item.type] <= 0) {
                continue;
            }
            const float d = GroundDistance(view.worker.position, item.position);
            if (d < bestDistance) {
                bestDistance = d;
                bestOutput = &o;
                bestItem = item.position;
            }
        }
    }
    if (!bestOutput) {
        return {};
    }
    return CollectTask(*bestOutput, bestItem,
                       "picking up " + Describe(bestOutput->collectable, missing) + " at " +
                           bestOutput->label);
}

// Called with a full bag after Deliver has found no taker, so the planned wants are ignored here.
// The first input in list order that accepts a carried type and has space is used, then the first
// uncapped purchase area. Distance plays no part.
Task Planner::MakeRoom(const StageView& view) const {
    const Counts& carried = view.worker.carried;
    for (const InputInfo& in : view.inputs) {
        if (carried[in.accepted] > 0 && in.stored < in.capacity) {
            return InputTask(in, "making room: unloading " + std::string(ResourceName(in.accepted)) +
                                     " into " + in.label);
        }
    }
    for (const PurchaseInfo& p : view.purchases) {
        if (!p.capped) {
            return AreaTask(p, "making room: unloading into " + p.label);
        }
    }
    return {};
}

Task Planner::Wait(const StageView& view, const Counts& demand) const {
    Counts missing{};
    for (int t = 0; t < RESOURCE_TYPES; ++t) {
        missing[t] = std::max(0, demand[t] - view.worker.carried[t]);
    }
    if (Task task = WaitForProducts(view, missing, "waiting: "); task.kind != TaskKind::NONE) {
        return task;
    }
    // The worker's own position is the target, so it stays put; the null subject marks this wait
    // as idle for Choose.
    return MakeTask(TaskKind::WAIT, view.worker.position, nullptr,
                    "waiting: nothing on the stage needs doing");
}

Task Planner::WaitForProducts(const StageView& view, const Counts& missing, const std::string& why) const {
    // Beside the running machine whose product is most missed, nearest first among equals.
    const OutputInfo* best = nullptr;
    int bestMissing = 0;
    float bestDistance = INF;
    for (const OutputInfo& o : view.outputs) {
        // A stopped machine is no reason to wait, however much its product is missed.
        if (o.produces < 0 || !o.running || missing[o.produces] <= 0) {
            continue;
        }
        const int m = missing[o.produces];
        const float d = GroundDistance(view.worker.position, o.center);
        if (m > bestMissing || (m == bestMissing && d < bestDistance)) {
            best = &o;
            bestMissing = m;
            bestDistance = d;
        }
    }
    if (!best) {
        return {};
    }
    // Beside the pile rather than on it: products that land under the worker's feet are only picked
    // up when walked into. On the side towards the worker, or the nearest side out of any hiring area
    // it means to leave unpaid.
    Vec3 away = view.worker.position - best->center;
    // Keeps the offset level. A worker right on the centre gives no direction to normalize, so a
    // fixed one is used.
    away.y = 0;
    away = away.SqrLength() > 1e-6f ? away.Normalized() : Vec3(0, 0, -1);
    Vec3 spot = best->center + away * WAIT_OFFSET;
    // Turns in degrees from the side facing the worker, smallest first, so the walk around the
    // output stays short. If all eight spots are too close to an area to avoid, the one facing the
    // worker is kept.
    constexpr float TURNS[] = {0, 45, -45, 90, -90, 135, -135, 180};
    for (float degrees : TURNS) {
        const Vec3 side = engine::Quat::Euler(0, degrees, 0) * away;
        const Vec3 candidate = best->center + side * WAIT_OFFSET;
        const bool clear = std::none_of(view.keepOut.begin(), view.keepOut.end(), [&](const PurchaseInfo& p) {
            // Treats the area as a circle: a half size of 1.5 rules out spots less than 2.3 from
            // its centre.
            return GroundDistance(candidate, p.center) < p.halfSize + KEEP_OUT_MARGIN;
        });
        if (clear) {
            spot = candidate;
            break;
        }
    }
    Task task = MakeTask(TaskKind::WAIT, spot, best->area.Get(),
                         why + "more " + std::string(ResourceName(best->produces)) + " at " + best->label);
    task.arriveRadius = WAIT_RADIUS;
    return task;
}

} // namespace pilot
