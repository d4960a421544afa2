/*
 * Works out which goods a stage can ever hold by growing a set from the goods on hand until
 * nothing more is added, then reports the demands that fall outside it. The set, one flag per
 * resource type, is filled from yards and placed items, grows as purchases become affordable and
 * machines run, and is only read once the loop has ended. Demands are tested after that, since an
 * earlier test could report goods a later pass still brings into reach. Amounts do not count: one
 * source of a type satisfies any number asked.
 */
#include "game/devtools/content/StageSupplyCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/characters/workers/WorkerSpawner.h"
#include "game/core/data/ResourceItemData.h"
#include "game/machines/MachineBase.h"
#include "game/machines/MachineResourceDependant.h"
#include "game/machines/StageInitialState.h"
#include "game/machines/extensions/MachineExtensionBase.h"
#include "game/purchasing/LevelRequirementsDataAsset.h"
#include "game/purchasing/PurchaseArea.h"
#include "game/purchasing/PurchaseAreaVehicle.h"
#include "game/resources/ResourceItem.h"
#include "game/resources/storage/StandaloneStorage.h"
#include "game/resources/storage/StorageAreaBase.h"
#include "game/resources/storage/StorageAreaInput.h"
#include "game/resources/storage/StorageAreaOutput.h"
#include "game/vehicles/Vehicle.h"

#include <array>

namespace devtools {

namespace {
constexpr int TYPES = static_cast<int>(GameEnums::ResourceType::COUNT);
using Reach = std::array<bool, TYPES>;

int Index(GameEnums::ResourceType type) {
    return static_cast<int>(type);
}

bool InReach(const Reach& reach, GameEnums::ResourceType type) {
    const int t = Index(type);
    // A type whose number has no slot in the array is simply out of reach, so callers need no
    // range test of their own.
    return t >= 0 && t < TYPES && reach[t];
}

// True when the type was out of reach until now.
bool Mark(Reach& reach, GameEnums::ResourceType type) {
    const int t = Index(type);
    // A type already marked gives false, as does one out of range. The settling loop relies on
    // this: each type can raise its changed flag once at the most, so the loop is bound to end.
    if (t < 0 || t >= TYPES || reach[t]) {
        return false;
    }
    reach[t] = true;
    return true;
}

std::string Plural(int type) {
    // Looked up by the enum's number, so the names must stand in the order of ResourceType. A new
    // type needs its name added here, or its entry would be a null pointer.
    static const char* const NAMES[TYPES] = {"oil barrels", "jerry cans", "canisters"};
    return type >= 0 && type < TYPES ? NAMES[type] : "items";
}

// The first type a purchase level asks for that is out of reach; -1 when all are in reach.
int FirstMissing(const PurchaseArea::PurchaseAreaDataMultiple& level, const Reach& reach) {
    for (const PurchaseAreaData& need : level.GetPurchasesAreaData()) {
        const int t = Index(need.GetResourceType());
        // A need of zero asks for nothing and is ignored, as is a type without a slot. With needs
        // of 5 of type 0 and 2 of type 2, and only type 0 in reach, the result is 2.
        if (need.GetNumRequired() > 0 && t >= 0 && t < TYPES && !reach[t]) {
            return t;
        }
    }
    return -1;
}

// Something bought through a purchase area: it stands once its first level is paid.
struct Buildable {
    PurchaseArea* area = nullptr;
    bool prebuilt = false; // its first level is bought before play
    bool built = false;
    bool Affordable(const Reach& reach) const {
        // Bought before play, nothing to buy, no levels to pay, or a first level asking only for
        // goods in reach: any one of these is enough. The test for an empty list has to stand
        // before front(), which needs an element. Later levels are upgrades and do not hold the
        // build back.
        return prebuilt || !area || area->GetPurchaseLevelData().empty() ||
               FirstMissing(area->GetPurchaseLevelData().front(), reach) < 0;
    }
};

struct MachineNode {
    const MachineBase* machine;
    Buildable build;
};
struct ExtensionNode {
    const MachineExtensionBase* extension;
    Buildable build;
};

// Purchase levels of `area` the stage offers, from `first`: the first level always, later ones only
// where something opens them (a worker's own levels, or the stage's initial state for upgrades).
void CheckLevels(const PurchaseArea* area, size_t first, bool offersLater, const Reach& reach,
                 ObjectProblems& out) {
    if (!area) {
        return;
    }
    const auto& levels = area->GetPurchaseLevelData();
    // With first 0 and offersLater false, only the first level is tested. With first 1 and a
    // single level the loop never runs, as that level is paid already.
    for (size_t l = first; l < levels.size() && (l == first || offersLater); ++l) {
        if (const int t = FirstMissing(levels[l], reach); t >= 0) {
            out.push_back({area->GetGameObject(), "purchase level " + std::to_string(l + 1) + " asks for " +
                                                      Plural(t) +
                                                      ", which nothing the stage can build makes"});
            // Stopping at the first level that fails keeps it to one report per area, however many
            // of its later levels fail too.
            return;
        }
    }
}
} // namespace

void StageSupplyCheck::Check(engine::World& world, ObjectProblems& out) {
    std::vector<Vehicle*> vehicles;
    world.FindObjectsOfType(vehicles, true);
    if (vehicles.empty()) {
        return;
    }
    Reach reach{};
    std::vector<StandaloneStorage*> yards;
    world.FindObjectsOfType(yards, true);
    for (const StandaloneStorage* yard : yards) {
        if (yard->GetStarterType() && yard->GetStarterCount() > 0) {
            Mark(reach, yard->GetStarterType()->type);
        }
    }
    std::vector<ResourceItem*> loose;
    world.FindObjectsOfType(loose, true);
    for (const ResourceItem* item : loose) {
        // Placed by hand; the pools' items come from templates at run time.
        if (!item->GetPreSpawnedID().empty()) {
            Mark(reach, item->GetResourceType());
        }
    }

    std::vector<MachineNode> machines;
    std::vector<MachineBase*> foundMachines;
    world.FindObjectsOfType(foundMachines, true);
    for (const MachineBase* m : foundMachines) {
        // Even a prebuilt machine starts as not built. The first pass below builds it, because
        // Affordable holds for it whatever is in reach.
        machines.push_back(
            {m, {m->GetPurchaseArea(), m->GetInitialState() == MachineBase::InitialState::PRE_BUILD, false}});
    }
    std::vector<ExtensionNode> extensions;
    std::vector<MachineExtensionBase*> foundExtensions;
    world.FindObjectsOfType(foundExtensions, true);
    for (const MachineExtensionBase* e : foundExtensions) {
        extensions.push_back(
            {e,
             {e->GetPurchaseArea(), e->GetInitialState() == MachineExtensionBase::InitialState::PRE_BUILD,
              false}});
    }

    // Builds and products only ever come into reach, so this settles within one pass per node.
    for (bool changed = true; changed;) {
        // The order of the lists costs passes, not results. If machine A needs B's product but
        // stands before B, the first pass brings B's product into reach, the second builds and
        // runs A, and the third changes nothing and ends the loop.
        changed = false;
        for (ExtensionNode& e : extensions) {
            if (!e.build.built && e.build.Affordable(reach)) {
                e.build.built = changed = true;
            }
        }
        for (MachineNode& m : machines) {
            if (!m.build.built && m.build.Affordable(reach)) {
                m.build.built = changed = true;
            }
            const ResourceItemData* product = m.machine->GetResourceData();
            // A machine without a product can be built but adds nothing to the set, and a product
            // already in reach needs no second source.
            if (!m.build.built || !product || InReach(reach, product->type)) {
                continue;
            }
            // A machine of neither kind tested below needs no more than to be built.
            bool runs = true;
            if (const auto* dependant = dynamic_cast<const MachineResourceDependant*>(m.machine)) {
                const StorageAreaInput* input = dependant->GetStorageInput();
                // A machine that works from goods but has no storage input counts as one that
                // cannot run.
                runs = input && InReach(reach, input->GetAcceptedResourceType());
            } else if (dynamic_cast<const MachineExtensionDependant*>(m.machine)) {
                // One built extension of the accepted kind is enough. Nothing is used up here, so
                // the same extension may let several machines run.
                runs = false;
                for (const ExtensionNode& e : extensions) {
                    runs = runs || (e.build.built &&
                                    e.extension->GetExtensionType() == m.machine->GetExtensionAcceptedType());
                }
            }
            if (runs && Mark(reach, product->type)) {
                changed = true;
            }
        }
    }

    for (const Vehicle* vehicle : vehicles) {
        const auto* area = dynamic_cast<const PurchaseAreaVehicle*>(vehicle->GetPurchaseArea());
        const LevelRequirementsDataAsset* asks = area ? area->GetLevelRequirementsData() : nullptr;
        if (!asks) {
            continue; // the objective comes from the settings, which the settings check covers
        }
        for (int t = 0; t < TYPES; ++t) {
            const int n = asks->GetData().GetRequired(static_cast<GameEnums::ResourceType>(t));
            if (n > 0 && !reach[t]) {
                out.push_back({vehicle->GetGameObject(), "the vehicle asks for " + std::to_string(n) + " " +
                                                             Plural(t) +
                                                             ", but nothing the stage can build makes them"});
            }
        }
    }

    // Upgrades are offered once something opens them; without an initial state a tutorial may.
    std::vector<StageInitialState*> states;
    world.FindObjectsOfType(states, true);
    bool upgrades = states.empty();
    for (const StageInitialState* s : states) {
        upgrades = upgrades || s->OpensUpgrades();
    }
    for (const MachineNode& m : machines) {
        CheckLevels(m.build.area, m.build.prebuilt ? 1 : 0, upgrades, reach, out);
    }
    for (const ExtensionNode& e : extensions) {
        CheckLevels(e.build.area, e.build.prebuilt ? 1 : 0, upgrades, reach, out);
    }
    std::vector<StorageAreaBase*> storages;
    world.FindObjectsOfType(storages, true);
    for (const StorageAreaBase* s : storages) {
        // These areas hold upgrades only, so they are left out altogether where nothing opens
        // upgrades, their first level included.
        if (upgrades) {
            CheckLevels(s->GetUpgradePurchaseArea(), 0, true, reach, out);
        }
    }
    std::vector<WorkerSpawner*> spawners;
    world.FindObjectsOfType(spawners, true);
    for (const WorkerSpawner* s : spawners) {
        // Later levels are passed as offered here whatever the stage's initial state says about
        // upgrades, so every level of a worker's area is tested.
        CheckLevels(s->GetPurchaseArea(), 0, true, reach, out);
    }
}

} // namespace devtools
