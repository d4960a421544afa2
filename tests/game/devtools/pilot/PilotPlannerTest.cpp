// The pilot's choices from hand-made views of a stage: what the stage still wants along a production
// chain, and which task wins when several are open.
#include "game/devtools/pilot/PilotPlanner.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/purchasing/PurchaseArea.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec3;
using pilot::Counts;
using pilot::Planner;
using pilot::StageView;
using pilot::Task;
using pilot::TaskKind;
using ET = GameEnums::ExtensionType;
// These index Counts and also serve as item, input and output types, so {0, 5, 0} reads as five
// cans. In these tests barrels are made into cans and cans into canisters.
constexpr int BARREL = 0;
constexpr int CAN = 1;
constexpr int CANISTER = 2;

StageView WorkerAt(Vec3 position, Counts carried = {}, int capacity = 10) {
    StageView view;
    view.worker.present = true;
    view.worker.canMove = true;
    view.worker.position = position;
    view.worker.carried = carried;
    view.worker.capacity = capacity;
    // The total is worked out once, here. A test that changes carried afterwards has to set
    // carriedTotal too, or the two disagree. With the default capacity of 10, {10, 0, 0} is a full
    // bag.
    for (int n : carried) {
        view.worker.carriedTotal += n;
    }
    return view;
}

// The flags for upgrades, hiring and part payment keep their defaults; tests that need them set
// them on the returned value before adding it to the view.
pilot::PurchaseInfo Area(Vec3 center, Counts remaining, bool vehicle = false) {
    pilot::PurchaseInfo p;
    p.center = center;
    p.remaining = remaining;
    p.vehicle = vehicle;
    p.capped = !vehicle;
    p.label = vehicle ? "Vehicle" : "Area";
    return p;
}

// The free space is capacity less stored, so an input made with the defaults is empty and has room
// for 12.
pilot::InputInfo Input(Vec3 center, int accepted, int product, int stored = 0, int capacity = 12) {
    pilot::InputInfo in;
    in.center = center;
    in.accepted = accepted;
    in.product = product;
    in.stored = stored;
    in.capacity = capacity;
    in.label = "Input";
    return in;
}

pilot::OutputInfo Output(Vec3 center, int produces, std::vector<pilot::ItemSpot> items = {}) {
    pilot::OutputInfo o;
    o.center = center;
    o.produces = produces;
    // A negative product stands for an output that makes nothing more, though items may still lie
    // on it. Tests can also override running afterwards.
    o.running = produces >= 0;
    o.items = std::move(items);
    for (const pilot::ItemSpot& item : o.items) {
        // The tally comes from the items passed in, so collectable and items agree; adding items
        // later would need the tally updated by hand.
        ++o.collectable[item.type];
    }
    o.label = "Output";
    return o;
}

// Whether the pilot's next task is paying into the area at x.
void ExpectPaysAt(const StageView& view, float x, bool expected, const char* name) {
    const Task task = Planner().Choose(view, ET::NONE);
    // Only x is compared, and exactly, so the area under test needs an x that no other delivery
    // area in the view shares.
    const bool pays = task.kind == TaskKind::DELIVER_AREA && task.target.x == x;
    EXPECT_EQ(pays, expected) << name << ": " << task.description;
}

TEST(PilotPlannerDemand, InputsAreFedOnlyWhatTheirProductsStillLack) {
    struct Case {
        const char* name;
        Counts vehicle;
        int cansLying;      // on the still's output
        int barrelsInStill; // waiting in its input
        int wantBarrelsInStill;
    };
    // One barrel makes one can, so the want is the cans asked for, less the cans lying, less the
    // barrels already in the input, and never more than the input's free space. With 5 asked for
    // and 3 lying it is 2; with 3 lying and 2 barrels waiting it is 0; with 30 asked for it stops
    // at 12.
    const Case cases[] = {
        {"nothing made yet", {0, 5, 0}, 0, 0, 5},
        {"cans on the output count", {0, 5, 0}, 3, 0, 2},
        {"barrels in the input count", {0, 5, 0}, 0, 4, 1},
        {"covered", {0, 5, 0}, 3, 2, 0},
        {"no cans wanted", {7, 0, 0}, 0, 0, 0},
        {"input space caps the want", {0, 30, 0}, 0, 0, 12},
    };
    for (const Case& c : cases) {
        StageView view = WorkerAt({});
        view.purchases.push_back(Area({10, 0, 0}, c.vehicle, true));
        std::vector<pilot::ItemSpot> cans(c.cansLying, pilot::ItemSpot{{5, 0, 5}, CAN});
        view.outputs.push_back(Output({5, 0, 5}, CAN, cans));
        view.inputs.push_back(Input({-5, 0, 5}, BARREL, CAN, c.barrelsInStill));
        EXPECT_EQ(Planner::InputWants(view).at(0), c.wantBarrelsInStill) << c.name;
        // Barrels are wanted for two reasons that add up: the vehicle's own request and the feed
        // for the still. In the fifth case that is 7 + 0, in the first 0 + 5.
        EXPECT_EQ(Planner::Demand(view)[BARREL], c.vehicle[BARREL] + c.wantBarrelsInStill) << c.name;
    }
}

TEST(PilotPlannerDemand, WantsRunDownAChainOfMachines) {
    // Canisters come from cans, cans from barrels: 4 canisters need 4 barrels at the start of the chain.
    StageView view = WorkerAt({});
    view.purchases.push_back(Area({10, 0, 0}, {0, 0, 4}, true));
    // The barrel input is listed before the can input it depends on. A single pass from front to
    // back would find no cans wanted yet and leave this one at 0, so the result must not hang on
    // the order of the list.
    view.inputs.push_back(Input({-5, 0, 0}, BARREL, CAN));
    view.inputs.push_back(Input({-5, 0, 8}, CAN, CANISTER));
    const std::vector<int> wants = Planner::InputWants(view);
    EXPECT_EQ(wants[1], 4);
    EXPECT_EQ(wants[0], 4);
    const Counts demand = Planner::Demand(view);
    EXPECT_EQ(demand[BARREL], 4);
    // Nobody asks for cans or barrels directly here; their demand comes wholly from the machines
    // further along the chain.
    EXPECT_EQ(demand[CAN], 4);
    EXPECT_EQ(demand[CANISTER], 4);
}

TEST(PilotPlannerDemand, TwoMachinesOfOneProductShareTheWant) {
    StageView view = WorkerAt({});
    view.purchases.push_back(Area({10, 0, 0}, {0, 10, 0}, true));
    view.inputs.push_back(Input({-5, 0, 0}, BARREL, CAN, 0, 6));
    view.inputs.push_back(Input({-5, 0, 8}, BARREL, CAN, 0, 6));
    const std::vector<int> wants = Planner::InputWants(view);
    // Each input holds 6, so neither can take the whole 10. Working each out alone would give 6 +
    // 6 = 12, two barrels too many. Only the sum is checked, which leaves the planner free to
    // split it either way.
    EXPECT_EQ(wants[0] + wants[1], 10);
}

TEST(PilotPlannerChoice, RopeEndInHandGoesToTheNearestSocketThatTakesIt) {
    StageView view = WorkerAt({0, 0, 0});
    view.worker.holdingExtension = true;
    pilot::SocketInfo wrongKind;
    wrongKind.accepted = ET::OIL_PUMP;
    // This socket is only 1 away, nearer than either fitting spot, so a choice by distance alone
    // would go to it.
    wrongKind.freeSpots = {{1, 0, 0}};
    pilot::SocketInfo right;
    right.accepted = ET::WIND_MILL;
    // The nearer spot comes second, so taking the first free spot would give 9 instead of 6.
    right.freeSpots = {{9, 0, 0}, {6, 0, 0}};
    view.sockets = {wrongKind, right};
    const Task task = Planner().Choose(view, ET::WIND_MILL);
    EXPECT_EQ(task.kind, TaskKind::CONNECT);
    EXPECT_FLOAT_EQ(task.target.x, 6);

    // No socket takes it yet: get on with the goods, hands full.
    view.sockets = {wrongKind};
    // With no fitting socket, the area wanting four barrels and the barrel lying 3 away give the
    // planner goods to work on. The deposit is there to show that drilling, which otherwise comes
    // first, is ruled out while a rope end is held.
    view.purchases.push_back(Area({0, 0, 9}, {4, 0, 0}));
    view.outputs.push_back(Output({-3, 0, 0}, BARREL, {{{-3, 0, 0}, BARREL}}));
    view.deposits.push_back({});
    EXPECT_EQ(Planner().Choose(view, ET::WIND_MILL).kind, TaskKind::COLLECT) << "no drilling with hands full";
}

TEST(PilotPlannerChoice, DrillsBeforeFetchingRopeEndsAndRopeEndsOnlyWhenSomethingTakesThem) {
    // The view grows step by step, and each addition must take over from the task before it. The
    // barrel is 3 away, the rope end 4 and the deposit 6, so it is the kind of task that decides
    // and not the distance.
    StageView view = WorkerAt({0, 0, 0});
    view.outputs.push_back(Output({3, 0, 0}, -1, {{{3, 0, 0}, BARREL}}));
    view.purchases.push_back(Area({8, 0, 0}, {5, 0, 0}));
    pilot::ExtensionInfo windmill;
    windmill.type = ET::WIND_MILL;
    windmill.grabPoint = {-4, 0, 0};
    view.extensions.push_back(windmill);
    EXPECT_EQ(Planner().Choose(view, ET::NONE).kind, TaskKind::COLLECT) << "no socket for a windmill";

    pilot::SocketInfo socket;
    socket.accepted = ET::WIND_MILL;
    socket.freeSpots = {{0, 0, 9}};
    view.sockets.push_back(socket);
    EXPECT_EQ(Planner().Choose(view, ET::NONE).kind, TaskKind::GRAB_EXTENSION);

    pilot::DepositInfo deposit;
    deposit.position = {0, 0, -6};
    view.deposits.push_back(deposit);
    const Task task = Planner().Choose(view, ET::NONE);
    EXPECT_EQ(task.kind, TaskKind::DRILL);
    // Drilling needs the worker to stay put once it is there, so the task has to say so.
    EXPECT_TRUE(task.standStill);
}

TEST(PilotPlannerChoice, FillsTheBagWithWhatIsWantedThenPaysPurchasesBeforeTheVehicle) {
    StageView view = WorkerAt({0, 0, 0});
    view.purchases.push_back(Area({20, 0, 0}, {3, 0, 0}));
    view.purchases.push_back(Area({2, 0, 0}, {6, 0, 0}, true));
    // The area and the vehicle want 9 barrels between them and no cans. The two items differ only
    // in z and type, so the z of the target tells which one was picked.
    view.outputs.push_back(Output({-3, 0, 0}, BARREL, {{{-3, 0, 0}, BARREL}, {{-3, 0, 1}, CAN}}));
    Task task = Planner().Choose(view, ET::NONE);
    EXPECT_EQ(task.kind, TaskKind::COLLECT);
    EXPECT_FLOAT_EQ(task.target.z, 0) << "the barrel, not the can nobody wants";

    // Nothing wanted left to pick up: pay the machine's area although the vehicle is nearer.
    view.outputs.clear();
    // The total is set along with the counts, because the planner sees only the view and nothing
    // recomputes it.
    view.worker.carried = {4, 0, 0};
    view.worker.carriedTotal = 4;
    task = Planner().Choose(view, ET::NONE);
    EXPECT_EQ(task.kind, TaskKind::DELIVER_AREA);
    // The area is 20 away and the vehicle 2, and both take barrels, so only the rule that
    // purchases come before the vehicle can lead here.
    EXPECT_FLOAT_EQ(task.target.x, 20);
    EXPECT_TRUE(task.standStill);
}

TEST(PilotPlannerChoice, AFullBagDeliversAtOnce) {
    // Ten barrels fill the capacity of 10. The vehicle wants 40 and another barrel lies just 3
    // away, yet there is no room for it, so collecting must not be chosen.
    StageView view = WorkerAt({0, 0, 0}, {10, 0, 0});
    view.purchases.push_back(Area({9, 0, 0}, {40, 0, 0}, true));
    view.outputs.push_back(Output({-3, 0, 0}, BARREL, {{{-3, 0, 0}, BARREL}}));
    const Task task = Planner().Choose(view, ET::NONE);
    EXPECT_EQ(task.kind, TaskKind::DELIVER_AREA);
    EXPECT_FLOAT_EQ(task.target.x, 9);
}

TEST(PilotPlannerChoice, FeedsAMachineWhoseProductIsWanted) {
    // The vehicle asks for cans only, so the five barrels in hand are of no direct use to it. They
    // are worth carrying because the still turns them into the four cans it lacks.
    StageView view = WorkerAt({0, 0, 0}, {5, 0, 0});
    view.purchases.push_back(Area({9, 0, 0}, {0, 4, 0}, true));
    view.inputs.push_back(Input({-6, 0, 0}, BARREL, CAN));
    const Task task = Planner().Choose(view, ET::NONE);
    EXPECT_EQ(task.kind, TaskKind::DELIVER_INPUT);
    EXPECT_FLOAT_EQ(task.target.x, -6);
}

TEST(PilotPlannerChoice, WaitsByTheMachineOfTheMostWantedProduct) {
    StageView view = WorkerAt({0, 0, 0});
    // Nothing is carried and nothing lies on the outputs, so waiting is all that remains. The
    // barrel output is nearer, at 8 against about 11.3, but six cans are wanted against two
    // barrels, and the larger want decides.
    view.purchases.push_back(Area({9, 0, 0}, {2, 6, 0}, true));
    view.outputs.push_back(Output({-8, 0, 0}, BARREL));
    view.outputs.push_back(Output({8, 0, 8}, CAN));
    const Task task = Planner().Choose(view, ET::NONE);
    EXPECT_EQ(task.kind, TaskKind::WAIT);
    // The worker should stand between 1.5 and 3 from the output: close enough to pick up soon,
    // without standing on the spot itself.
    EXPECT_LT(Vec3::Distance(task.target, {8, 0, 8}), 3.0f) << "beside the still's output";
    EXPECT_GT(Vec3::Distance(task.target, {8, 0, 8}), 1.5f) << "not on top of it";
}

TEST(PilotPlannerChoice, GathersAFullLoadWhileMoreIsComing) {
    struct Case {
        const char* name;
        Counts carried;
        bool stationRunning;
        TaskKind expected;
    };
    // The area wants 8 barrels and the bag holds 10. Waiting pays only while the load can still
    // grow usefully: 3 barrels with more coming wait, but 8 already cover the area, and 6 barrels
    // with 4 cans leave no room even though 2 barrels are still lacking.
    const Case cases[] = {
        {"part of a load, more coming", {3, 0, 0}, true, TaskKind::WAIT},
        {"part of a load, nothing coming", {3, 0, 0}, false, TaskKind::DELIVER_AREA},
        {"all the area needs", {8, 0, 0}, true, TaskKind::DELIVER_AREA},
        {"a full bag", {6, 4, 0}, true, TaskKind::DELIVER_AREA},
    };
    for (const Case& c : cases) {
        StageView view = WorkerAt({0, 0, 0}, c.carried);
        view.purchases.push_back(Area({9, 0, 0}, {8, 0, 0}, true));
        view.outputs.push_back(Output({-6, 0, 0}, BARREL));
        // The helper marks a barrel output as running, so the case's own value has to be set after
        // it is added.
        view.outputs.back().running = c.stationRunning;
        EXPECT_EQ(Planner().Choose(view, ET::NONE).kind, c.expected) << c.name;
    }
    // An idle machine gets what there is at once.
    StageView view = WorkerAt({0, 0, 0}, {2, 0, 0});
    view.purchases.push_back(Area({9, 0, 0}, {0, 6, 0}, true));
    view.outputs.push_back(Output({-6, 0, 0}, BARREL));
    view.inputs.push_back(Input({4, 0, 4}, BARREL, CAN));
    EXPECT_EQ(Planner().Choose(view, ET::NONE).kind, TaskKind::DELIVER_INPUT);
}

TEST(PilotPlannerChoice, AFullBagOfUnwantedGoodsIsUnloadedSomewhere) {
    // Ten unwanted cans leave no room for the three barrels the area asks for. No canisters are
    // wanted either, so the input has no want of its own, but without unloading there the worker
    // could never pick up anything else.
    StageView view = WorkerAt({0, 0, 0}, {0, 10, 0});
    view.purchases.push_back(Area({9, 0, 0}, {3, 0, 0}));
    view.inputs.push_back(Input({-6, 0, 0}, CAN, CANISTER));
    const Task task = Planner().Choose(view, ET::NONE);
    EXPECT_EQ(task.kind, TaskKind::DELIVER_INPUT);
    // The test relies on this wording in the description to tell unloading from an ordinary
    // delivery, so changing the text breaks it.
    EXPECT_NE(task.description.find("making room"), std::string::npos);
}

TEST(PilotPlannerChoice, StaysInTheZoneItStandsInWhileItTakesWhatIsCarried) {
    // The planner matches the zone the worker stands in with a purchase by its component, so this
    // test needs a real PurchaseArea, and a world for it to live in.
    engine::World world;
    PurchaseArea* vehicle = engine::GameObject::Create("Vehicle")->AddComponent<PurchaseArea>();
    // Five of ten places are taken: three barrels the vehicle does not want and two of the four
    // cans it does. The bag has room left, so only standing in the zone keeps the worker from
    // going for more.
    StageView view = WorkerAt({9, 0, 0}, {3, 2, 0});
    view.purchases.push_back(Area({9, 0, 0}, {0, 4, 0}, true));
    view.purchases.back().area = vehicle;
    // A can waiting elsewhere would draw a worker away from a half-done delivery, for ever.
    view.outputs.push_back(Output({-6, 0, 0}, CAN, {{{-6, 0, 0}, CAN}}));
    view.worker.standingIn.Assign(vehicle);
    Task task = Planner().Choose(view, ET::NONE);
    EXPECT_EQ(task.kind, TaskKind::DELIVER_AREA);
    EXPECT_EQ(task.subject.GetObject(), vehicle);

    // The worker still stands in the zone, but nothing in hand can be paid there any more. Staying
    // would hold it for good, so it has to leave and fetch the can.
    view.worker.carried = {3, 0, 0}; // only what the vehicle does not count
    view.worker.carriedTotal = 3;
    task = Planner().Choose(view, ET::NONE);
    EXPECT_EQ(task.kind, TaskKind::COLLECT);
}

TEST(PilotPlannerChoice, NoWorkerNoTask) {
    StageView view;
    EXPECT_EQ(Planner().Choose(view, ET::NONE).kind, TaskKind::NONE);
}

} // namespace

TEST(PilotPlannerHiring, AWorkerIsHiredOnlyWhereItWillCarryMoreThanItCosts) {
    struct Case {
        const char* name;
        Counts vehicle; // what the vehicle still wants
        Counts price;   // what the hiring area still wants
        bool paidInPart;
        bool hired;
    };
    // The rule is that the cans still wanted must come to at least twice the price: 8 against 2 x
    // 4 passes, 7 does not. In the third case 20 cans are plenty, but the vehicle wants 6 barrels
    // and only 4 are in hand. In the last, 1 can is under 2 x 1, and the part payment alone
    // decides.
    const Case cases[] = {
        {"cans wanted twice the price", {0, 8, 0}, {4, 0, 0}, false, true},
        {"cans wanted under twice the price", {0, 7, 0}, {4, 0, 0}, false, false},
        {"the vehicle still wants more barrels than are at hand", {6, 20, 0}, {4, 0, 0}, false, false},
        {"paid in part: finish paying", {3, 1, 0}, {1, 0, 0}, true, true},
    };
    for (const Case& c : cases) {
        // Carrying barrels, by a still whose cans the vehicle wants, beside a hiring area for its route.
        StageView view = WorkerAt({0, 0, 0}, {4, 0, 0});
        view.purchases.push_back(Area({12, 0, 0}, c.vehicle, true));
        view.inputs.push_back(Input({-6, 0, 0}, BARREL, CAN));
        pilot::PurchaseInfo hire = Area({3, 0, 0}, c.price);
        hire.hireCarries = BARREL;
        hire.hireMakes = CAN;
        hire.paidInPart = c.paidInPart;
        view.purchases.push_back(hire);
        // The hiring area is added last, so back() is the one being judged; anything added after
        // it would be judged in its place.
        EXPECT_EQ(Planner::WorthHiring(view, view.purchases.back()), c.hired) << c.name;
        // The choice is checked as well as the rule, since a hire judged worthwhile must also win
        // over feeding the still with the same barrels.
        ExpectPaysAt(view, 3, c.hired, c.name);
    }
}
// An upgrade the pilot passes over stays on the site wanting barrels all stage; only one it will pay
// for keeps the worker from taking the barrels away.
TEST(PilotPlannerHiring, OnlyUpgradesThatWillBePaidHoldAHireBack) {
    for (const bool upgradeWorthPaying : {false, true}) {
        StageView view = WorkerAt({0, 0, 0}, {4, 0, 0});
        view.purchases.push_back(Area({12, 0, 0}, {0, 8, 0}, true));
        view.inputs.push_back(Input({-6, 0, 0}, BARREL, CAN));
        pilot::PurchaseInfo upgrade = Area({-3, 0, 8}, {20, 0, 0});
        upgrade.upgrade = true;
        // An upgrade is worth paying up to a third of the vehicle's total. Its price of 20 needs a
        // total of 60, so 60 just passes and 8 falls far short.
        view.vehicleTotal = upgradeWorthPaying ? 60 : 8;
        view.purchases.push_back(upgrade);
        // The hire would pass by itself, with 8 cans wanted against a price of 4. Only the 20
        // barrels of an upgrade that will be paid can turn it down.
        pilot::PurchaseInfo hire = Area({3, 0, 0}, {4, 0, 0});
        hire.hireCarries = BARREL;
        hire.hireMakes = CAN;
        view.purchases.push_back(hire);
        EXPECT_EQ(Planner::WorthHiring(view, view.purchases.back()), !upgradeWorthPaying)
            << (upgradeWorthPaying ? "an upgrade to be paid" : "an upgrade passed over");
    }
}

namespace {

TEST(PilotPlannerUpgrades, AnUpgradeIsBoughtOnlyWhileUpgradesStaySmallBesideTheGoal) {
    struct Case {
        const char* name;
        int vehicleTotal;   // what the vehicle asks for in all
        int upgradesBought; // paid for upgrades on the stage so far
        int price;
        bool paidInPart;
        bool upgrade;
        bool bought;
    };
    // Three times the price plus what earlier upgrades cost must not exceed the vehicle's total: 3
    // x 10 fits 30 but not 29, and 3 x (6 + 10) = 48 is over 45, though the price alone would fit.
    // Part payment passes even at 90 against 10, and an area that is no upgrade is not measured at
    // all.
    const Case cases[] = {
        {"a third of the goal", 30, 0, 10, false, true, true},
        {"past a third of the goal", 29, 0, 10, false, true, false},
        {"earlier upgrades count", 45, 6, 10, false, true, false},
        {"paid in part: finish paying", 10, 20, 10, true, true, true},
        {"a first build is no upgrade", 0, 0, 10, false, false, true},
    };
    for (const Case& c : cases) {
        StageView view = WorkerAt({0, 0, 0}, {4, 0, 0});
        view.vehicleTotal = c.vehicleTotal;
        view.upgradesBought = c.upgradesBought;
        // The vehicle wants the same barrels, so when the upgrade is passed over the four in hand
        // have somewhere else to go.
        view.purchases.push_back(Area({12, 0, 0}, {c.vehicleTotal, 0, 0}, true));
        pilot::PurchaseInfo area = Area({3, 0, 0}, {c.price, 0, 0});
        area.upgrade = c.upgrade;
        area.paidInPart = c.paidInPart;
        view.purchases.push_back(area);
        EXPECT_EQ(Planner::WorthUpgrading(view, view.purchases.back()), c.bought) << c.name;
        ExpectPaysAt(view, 3, c.bought, c.name);
    }
}

// With nothing else left to do an upgrade passed over is paid after all: a stage can keep its vehicle
// shut until one is bought.
TEST(PilotPlannerUpgrades, AnUpgradePassedOverIsPaidWhenNothingElseIsLeft) {
    StageView view = WorkerAt({0, 0, 0}, {4, 0, 0});
    view.vehicleTotal = 6;
    pilot::PurchaseInfo area = Area({3, 0, 0}, {10, 0, 0});
    area.upgrade = true;
    view.purchases.push_back(area);
    // At 3 x 10 against 6 the rule still says no, so the payment below comes from the planner's
    // last resort and not from a changed verdict on the upgrade.
    ASSERT_FALSE(Planner::WorthUpgrading(view, view.purchases.back()));
    ExpectPaysAt(view, 3, true, "the vehicle shut, the upgrade the only purchase open");
}

// A landed crate near the way is opened, standing in its zone; one across the site is left alone.
TEST(PilotPlannerChoice, OpensACrateThatLiesOnTheWay) {
    StageView view = WorkerAt({0, 0, 0});
    view.outputs.push_back(Output({-6, 0, 0}, BARREL, {{{-6, 0, 0}, BARREL}}));
    view.purchases.push_back(Area({8, 0, 0}, {5, 0, 0}));
    pilot::CrateInfo far;
    // The distance is built from the planner's own limit, so the crate stays one unit beyond it if
    // the limit is tuned.
    far.zoneCenter = {0, 0, Planner::CRATE_DETOUR + 1};
    view.crates.push_back(far);
    EXPECT_EQ(Planner().Choose(view, ET::NONE).kind, TaskKind::COLLECT);

    pilot::CrateInfo near;
    // About 3.6 from the worker, this crate must win over the wanted barrel 6 away. The far crate
    // stays in the view at x = 0, so the target's x of 3 shows that the right one was chosen.
    near.zoneCenter = {3, 0, 2};
    view.crates.push_back(near);
    const Task task = Planner().Choose(view, ET::NONE);
    EXPECT_EQ(task.kind, TaskKind::OPEN_CRATE);
    EXPECT_TRUE(task.standStill);
    EXPECT_FLOAT_EQ(task.target.x, 3);
    EXPECT_EQ(Planner().Choose(view, ET::WIND_MILL).kind, TaskKind::OPEN_CRATE)
        << "a rope end in hand waits for a socket; the crate does not";
}

} // namespace
