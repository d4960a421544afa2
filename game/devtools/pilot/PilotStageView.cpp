/*
 * Takes a snapshot of the stage for the planner. Read scans the world's components once, sorts
 * them by kind into Found, and then lets one reader per part of the view turn them into plain
 * records with positions, counts and labels. The readers also settle what is usable at present, by
 * leaving out storages, deposits, crates and sockets that cannot be used yet, so the planner need
 * not ask again. Colliders are matched to their owners through the same interaction interface
 * throughout.
 */
#include "game/devtools/pilot/PilotStageView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/characters/IPlayerInteractionInterface.h"
#include "game/characters/bag/CharacterBag.h"
#include "game/characters/player/Player.h"
#include "game/characters/workers/WorkerBase.h"
#include "game/characters/workers/WorkerSpawner.h"
#include "game/core/data/GameTagsLayers.h"
#include "game/core/data/ResourceItemData.h"
#include "game/machines/MachineBase.h"
#include "game/machines/MachineResourceDependant.h"
#include "game/machines/extensions/MachineExtensionBase.h"
#include "game/machines/extensions/MachineExtensionConnectorArea.h"
#include "game/machines/extensions/OilPipeExtension.h"
#include "game/purchasing/PurchaseArea.h"
#include "game/purchasing/PurchaseAreaVehicle.h"
#include "game/resources/ResourceItem.h"
#include "game/resources/storage/StorageAreaInput.h"
#include "game/resources/storage/StorageAreaOutput.h"
#include "game/vehicles/drops/DroppablePackage.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

namespace pilot {

// The numbers are the indices that Index gives for resource types. The names are plural whatever
// the count, and other values get a general word instead of failing.
const char* ResourceName(int type) {
    switch (type) {
    case 0:
        return "oil barrels";
    case 1:
        return "jerry cans";
    case 2:
        return "canisters";
    default:
        return "items";
    }
}

namespace {
using engine::Vec3;

bool InRange(int type) {
    return type >= 0 && type < RESOURCE_TYPES;
}

// "Parent/Object" for the log; the object's own name at the top of a scene.
std::string Label(const engine::Component* c) {
    // Needs a component that is attached to an object; two objects with the same name and parent
    // name get the same label.
    const engine::GameObject* go = c->GetGameObject();
    const engine::Transform* parent = go->GetTransform()->GetParent();
    if (!parent) {
        return go->GetName();
    }
    return parent->GetGameObject()->GetName() + "/" + go->GetName();
}

// The interaction contract that a collider leads a character to: on its object or the nearest parent.
const IPlayerInteractionInterface* InteractionOf(const engine::Collider* collider) {
    // Starts at the collider's own object and stops at the first component that has the interface,
    // so a nested area hides the one above it.
    for (const engine::Transform* t = collider->GetTransform(); t; t = t->GetParent()) {
        for (const auto& c : t->GetGameObject()->GetComponentList()) {
            if (auto* area = dynamic_cast<const IPlayerInteractionInterface*>(c.get())) {
                return area;
            }
        }
    }
    return nullptr;
}

// Both are needed: a component can be enabled on an object that is switched off itself or through
// a parent.
bool Live(const engine::Component* c) {
    return c->IsEnabled() && c->GetGameObject()->IsActiveInHierarchy();
}

// The stage's components the pilot looks at, found in one pass. What a component is depends only on
// its class, so each class is worked out once (by its type name) instead of casting every component
// of the stage to every kind on every look.
struct Found {
    // Stays null when the stage has no player; ReadWorker then leaves the worker's record as it
    // was.
    Player* player = nullptr;
    std::vector<StorageAreaOutput*> outputs;
    std::vector<StorageAreaInput*> inputs;
    std::vector<PurchaseArea*> purchases;
    std::vector<MachineBase*> machines;
    std::vector<MachineResourceDependant*> dependants;
    std::vector<MachineExtensionBase*> extensions;
    std::vector<OilPipeExtension*> pipes;
    std::vector<WorkerSpawner*> spawners;
    std::vector<WorkerBase*> hands;
    std::vector<DroppablePackage*> crates;
};

// Bits instead of plain values, because one component can be of several kinds at once and then
// goes into several lists of Found.
enum Kind : unsigned {
    PLAYER = 1u << 0,
    OUTPUT = 1u << 1,
    INPUT = 1u << 2,
    PURCHASE = 1u << 3,
    MACHINE = 1u << 4,
    DEPENDANT = 1u << 5,
    EXTENSION = 1u << 6,
    PIPE = 1u << 7,
    SPAWNER = 1u << 8,
    HAND = 1u << 9,
    CRATE = 1u << 10,
};

// The cache lives as long as the program and compares the name's address, not its text. Each class
// must therefore report a name of its own: two classes sharing one pointer would share the bits of
// whichever came first, and the static casts in Scan trust those bits. Classes of no interest are
// stored as 0, which spares them the casts as well.
unsigned Classify(engine::Component* c) {
    static std::unordered_map<const char*, unsigned> kinds;
    const char* name = c->GetTypeName();
    if (auto it = kinds.find(name); it != kinds.end()) {
        return it->second;
    }
    unsigned kind = 0;
    kind |= dynamic_cast<Player*>(c) ? PLAYER : 0u;
    kind |= dynamic_cast<StorageAreaOutput*>(c) ? OUTPUT : 0u;
    kind |= dynamic_cast<StorageAreaInput*>(c) ? INPUT : 0u;
    kind |= dynamic_cast<PurchaseArea*>(c) ? PURCHASE : 0u;
    kind |= dynamic_cast<MachineBase*>(c) ? MACHINE : 0u;
    kind |= dynamic_cast<MachineResourceDependant*>(c) ? DEPENDANT : 0u;
    kind |= dynamic_cast<MachineExtensionBase*>(c) ? EXTENSION : 0u;
    kind |= dynamic_cast<OilPipeExtension*>(c) ? PIPE : 0u;
    kind |= dynamic_cast<WorkerSpawner*>(c) ? SPAWNER : 0u;
    kind |= dynamic_cast<WorkerBase*>(c) ? HAND : 0u;
    kind |= dynamic_cast<DroppablePackage*>(c) ? CRATE : 0u;
    kinds.emplace(name, kind);
    return kind;
}

// The lists keep the order in which the world hands out its components. That order carries through
// to the view, where the planner uses it to share demand among inputs and to pick a place for
// making room.
Found Scan(const engine::World& world) {
    Found found;
    std::vector<engine::Component*> all;
    world.FindObjectsOfType(all);
    for (engine::Component* c : all) {
        const unsigned kind = Classify(c);
        if (kind == 0) {
            continue;
        }
        // The first player found is kept and further ones are ignored.
        if ((kind & PLAYER) && !found.player) {
            found.player = static_cast<Player*>(c);
        }
        if (kind & OUTPUT) {
            found.outputs.push_back(static_cast<StorageAreaOutput*>(c));
        }
        if (kind & INPUT) {
            found.inputs.push_back(static_cast<StorageAreaInput*>(c));
        }
        if (kind & PURCHASE) {
            found.purchases.push_back(static_cast<PurchaseArea*>(c));
        }
        if (kind & MACHINE) {
            found.machines.push_back(static_cast<MachineBase*>(c));
        }
        if (kind & DEPENDANT) {
            found.dependants.push_back(static_cast<MachineResourceDependant*>(c));
        }
        if (kind & EXTENSION) {
            found.extensions.push_back(static_cast<MachineExtensionBase*>(c));
        }
        if (kind & PIPE) {
            found.pipes.push_back(static_cast<OilPipeExtension*>(c));
        }
        if (kind & SPAWNER) {
            found.spawners.push_back(static_cast<WorkerSpawner*>(c));
        }
        if (kind & HAND) {
            found.hands.push_back(static_cast<WorkerBase*>(c));
        }
        if (kind & CRATE) {
            found.crates.push_back(static_cast<DroppablePackage*>(c));
        }
    }
    return found;
}

// A live collider of `layer` under `root` for which `accept` holds; null when there is none.
template <class Accept>
engine::Collider* FindCollider(engine::GameObject* root, const char* layer, Accept accept) {
    // The layer is looked up by name once per call and compared for each collider. Colliders are
    // tested in the order the hierarchy yields them, and the first that fits is returned, so
    // accept has to be strict enough to single out the right one.
    const int wanted = engine::Layers::NameToLayer(layer);
    std::vector<engine::Collider*> colliders;
    root->GetComponentsInChildren(colliders, false);
    for (engine::Collider* c : colliders) {
        if (c->GetGameObject()->GetLayer() == wanted && Live(c) && accept(c)) {
            return c;
        }
    }
    return nullptr;
}

// Looks at open requirements only: 10 required with 7 remaining counts as begun, while untouched
// ones do not. The planner pays off whatever has been begun.
bool PaidInPart(const PurchaseArea& area) {
    for (const auto& [type, data] : area.GetOpenRequirements()) {
        if (data.GetNumRemaining() < data.GetNumRequired()) {
            return true;
        }
    }
    return false;
}

// Types outside the known range are dropped, and an overpaid requirement counts as 0 instead of
// lowering the demand.
Counts RemainingOf(const PurchaseArea& area) {
    Counts remaining{};
    for (const auto& [type, data] : area.GetOpenRequirements()) {
        const int t = Index(type);
        if (InRange(t)) {
            remaining[t] = std::max(0, data.GetNumRemaining());
        }
    }
    return remaining;
}

// Decides whether a machine takes part in the flow of goods. One that does not stand lends its
// output no product to wait for, gives its input a product of -1 so that the planner feeds it
// nothing, and offers no sockets.
bool MachineStanding(const MachineBase& machine) {
    using S = MachineBase::States;
    const S state = machine.GetState();
    return state != S::HIDDEN && state != S::BROKEN && state != S::LEVEL_OVER;
}

// Fills in the worker from the player. The planner returns an empty task for a worker that is not
// present, so present must be set here for anything to happen.
void ReadWorker(const Found& found, WorkerInfo& worker) {
    Player* player = found.player;
    if (!player) {
        return;
    }
    worker.player = player;
    worker.present = true;
    worker.position = player->GetTransform()->GetPosition();
    worker.canMove = player->CanMove();
    worker.holdingExtension = player->GetHoldingType() == GameEnums::CharacterHoldingType::EXTENSION;
    // The interaction area is known by its interface, so a dynamic cast is needed to reach the
    // engine object behind it. KeepDelivering compares that object with the areas of purchases and
    // inputs.
    worker.standingIn.Assign(dynamic_cast<const engine::Object*>(player->GetInteractionArea()));
    // Without a bag the counts and the capacity keep their initial values.
    if (const CharacterBag* bag = player->GetBag()) {
        for (int t = 0; t < RESOURCE_TYPES; ++t) {
            worker.carried[t] = bag->GetTotalBagCount(static_cast<GameEnums::ResourceType>(t));
            worker.carriedTotal += worker.carried[t];
        }
        worker.capacity = bag->GetMaxBagSize();
    }
}

// Making something now, or about to: a machine with input waiting starts its next cycle by itself.
bool MachineRunning(const MachineBase& machine) {
    using S = MachineBase::States;
    // A machine in BLOCK_INPUT counts as running only if it has an input storage with something in
    // it. One with an empty input would keep the worker waiting beside it for nothing.
    const S state = machine.GetState();
    if (state == S::PROCESSING || state == S::PROCESSED || state == S::BLOCK_OUTPUT) {
        return true;
    }
    const auto* dependant = dynamic_cast<const MachineResourceDependant*>(&machine);
    const StorageAreaInput* input = dependant ? dependant->GetStorageInput() : nullptr;
    return state == S::BLOCK_INPUT && input && input->HasResource();
}

// Links each output to the machine that fills it, then lists what lies there to be picked up. An
// output without a standing maker is still listed, since its leftover items can be collected; it
// just has no product to wait for.
void ReadOutputs(const Found& found, std::vector<OutputInfo>& out) {
    std::map<const StorageAreaOutput*, const MachineBase*> makers;
    for (const MachineBase* machine : found.machines) {
        if (machine->GetStorageOutput() && machine->GetResourceData() && MachineStanding(*machine)) {
            makers[machine->GetStorageOutput()] = machine;
        }
    }
    for (StorageAreaOutput* area : found.outputs) {
        OutputInfo info;
        info.area = area;
        info.center = area->GetWorldCenterPosition();
        info.label = Label(area);
        if (auto maker = makers.find(area); maker != makers.end()) {
            info.produces = Index(maker->second->GetResourceData()->type);
            info.running = MachineRunning(*maker->second);
        }
        for (const auto& slot : area->GetSlots()) {
            const ResourceItem* item = slot.GetStoredItem();
            // Skips empty slots and items that cannot be taken at the moment, so the planner does
            // not send the worker after them.
            if (!item || !item->CanPickup() || !item->GetGameObject()->IsActiveInHierarchy()) {
                continue;
            }
            const int type = Index(item->GetResourceType());
            if (InRange(type)) {
                // Count and position are recorded together, so collectable matches the number of
                // listed items of each type.
                ++info.collectable[type];
                info.items.push_back({item->GetTransform()->GetPosition(), type});
            }
        }
        out.push_back(std::move(info));
    }
}

// First notes what each standing machine makes from its input, then lists the inputs whose trigger
// is live. The two steps are separate because an input may be open while its machine is not
// standing, and it then appears without a product.
void ReadInputs(const Found& found, std::vector<InputInfo>& out) {
    std::map<const StorageAreaInput*, int> products;
    for (const MachineResourceDependant* machine : found.dependants) {
        if (machine->GetStorageInput() && machine->GetResourceData() && MachineStanding(*machine)) {
            products[machine->GetStorageInput()] = Index(machine->GetResourceData()->type);
        }
    }
    for (StorageAreaInput* area : found.inputs) {
        // An input takes deliveries once its trigger is on (its machine has been built).
        const auto* self = static_cast<const IPlayerInteractionInterface*>(area);
        // Asking for the collider that leads back to this very area keeps out triggers below it
        // that belong to another one. Both sides of the comparison are interface pointers, so they
        // point at the same part of the object.
        engine::Collider* trigger =
            FindCollider(area->GetGameObject(), GameTagsLayers::LAYER_INTERACTION,
                         [self](const engine::Collider* c) { return InteractionOf(c) == self; });
        if (!trigger) {
            continue;
        }
        InputInfo info;
        info.area = area;
        // The middle of the trigger is where the worker has to stand, which need not be the
        // object's own origin.
        info.center = trigger->GetBounds().Center();
        info.accepted = Index(area->GetAcceptedResourceType());
        info.stored = area->GetNumStoredResources(GameEnums::ResourceType::COUNT);
        info.capacity = area->GetMaxQuantity();
        auto product = products.find(area);
        // -1 stands for no known product, and InputWants then asks for nothing here.
        info.product = product == products.end() ? -1 : product->second;
        info.label = Label(area);
        out.push_back(std::move(info));
    }
}

// What a hiring area's worker would carry and what its target would make of it.
void ReadHire(const Found& found, const PurchaseArea* area, PurchaseInfo& info) {
    // Called for every open area; one that no spawner refers to leaves the record untouched. If
    // several spawners share an area, the last with a usable target decides.
    for (const WorkerSpawner* spawner : found.spawners) {
        const MachineResourceDependant* target = spawner->GetTargetMachine();
        if (spawner->GetPurchaseArea() != area || !target || !target->GetStorageInput()) {
            continue;
        }
        info.hireCarries = Index(target->GetStorageInput()->GetAcceptedResourceType());
        info.hireMakes = target->GetResourceData() ? Index(target->GetResourceData()->type) : -1;
    }
}

// Lists what hired workers carry towards a machine's input. The input storage is the key by which
// InputWants matches a load to its place, and just the goods of the worker's own route are
// counted, since those are what it will drop there.
void ReadHands(const Found& found, std::vector<HandInfo>& out) {
    for (const WorkerBase* worker : found.hands) {
        const MachineResourceDependant* target = worker->GetTargetMachine();
        const CharacterBag* bag = worker->GetBag();
        if (!target || !target->GetStorageInput() || !bag ||
            !worker->GetGameObject()->IsActiveInHierarchy()) {
            continue;
        }
        out.push_back({target->GetStorageInput(), bag->GetTotalBagCount(worker->GetRouteType())});
    }
}

// Goods a level asks for in all.
int PriceOf(const PurchaseArea::PurchaseAreaDataMultiple& level) {
    // The full price of the level, whatever has been paid so far: needs of 5 and 3 give 8.
    int price = 0;
    for (const PurchaseAreaData& need : level.GetPurchasesAreaData()) {
        price += std::max(0, need.GetNumRequired());
    }
    return price;
}

// Takes the whole view, not just the list, because it also sums up what was spent on upgrades and
// what the vehicle asks for. Those two totals are gathered for each area before the unusable ones
// are skipped, so finished or hidden areas still count towards them.
void ReadPurchases(const Found& found, StageView& view) {
    // Extra room for a storage is an upgrade from its first level on; anything else from its second
    // (its first builds it, or for a drilled pipe costs nothing).
    std::set<const PurchaseArea*> capacity;
    // Gathered beforehand so that each area can be looked up below. A null in the set does no
    // harm, as no scanned area is null.
    for (const StorageAreaOutput* o : found.outputs) {
        capacity.insert(o->GetUpgradePurchaseArea());
    }
    for (const StorageAreaInput* in : found.inputs) {
        capacity.insert(in->GetUpgradePurchaseArea());
    }
    std::vector<PurchaseInfo>& out = view.purchases;
    for (PurchaseArea* area : found.purchases) {
        const bool isVehicle = dynamic_cast<PurchaseAreaVehicle*>(area) != nullptr;
        const bool hire =
            std::any_of(found.spawners.begin(), found.spawners.end(),
                        [area](const WorkerSpawner* s) { return s->GetPurchaseArea() == area; });
        const int firstUpgrade = capacity.count(area) ? 0 : 1;
        const int level = area->GetPurchaseLevel();
        const auto& levels = area->GetPurchaseLevelData();
        if (!isVehicle && !hire) {
            // Sums the levels already bought, from the first that counts as an upgrade. With level
            // prices of 5, 8 and 12 and a purchase level of 2, an ordinary area adds 8, while a
            // storage's extra room adds 5 + 8 = 13. The second bound stops at the end of the table
            // if the level runs past it.
            for (int l = firstUpgrade; l < level && l < static_cast<int>(levels.size()); ++l) {
                view.upgradesBought += PriceOf(levels[static_cast<size_t>(l)]);
            }
        }
        // Uses the required counts, not the remaining ones, so the allowance for upgrades does not
        // shrink while the vehicle is being filled.
        if (const auto* vehicleArea = dynamic_cast<PurchaseAreaVehicle*>(area)) {
            for (int t = 0; t < RESOURCE_TYPES; ++t) {
                view.vehicleTotal += vehicleArea->GetRequiredCount(static_cast<GameEnums::ResourceType>(t));
            }
        }
        engine::GameObject* zone = area->GetArea();
        // Past this point only areas the worker can pay into now are listed.
        if (!zone || !zone->IsActiveInHierarchy() || area->IsFullyPurchased()) {
            continue;
        }
        PurchaseInfo info;
        info.area = area;
        info.remaining = RemainingOf(*area);
        info.vehicle = dynamic_cast<PurchaseAreaVehicle*>(area) != nullptr;
        info.capped = area->IsCapped();
        info.didPurchase = area->DidPurchase();
        info.paidInPart = PaidInPart(*area);
        // The level is the one being paid for next, counted from 0, so an ordinary area at level 0
        // is not yet an upgrade and at level 1 is. Hires and the vehicle are judged by rules of
        // their own.
        info.upgrade = !isVehicle && !hire && level >= firstUpgrade;
        info.label = Label(area);
        ReadHire(found, area, info);
        // A fallback for zones without a collider; with one, the middle of its bounds replaces it.
        info.center = zone->GetTransform()->GetPosition();
        if (const auto* box = zone->GetComponent<engine::Collider>()) {
            const engine::Bounds bounds = box->GetBounds();
            info.center = bounds.Center();
            // The shorter side counts, so in an oblong zone the arrival radius taken from it still
            // fits across the narrow way.
            info.halfSize = std::min(bounds.Extents().x, bounds.Extents().z);
        }
        out.push_back(std::move(info));
    }
}

// A pipe is a deposit until it has been drilled, and it is listed only while a live collider leads
// to it, as there is otherwise no place to stand for drilling.
void ReadDeposits(const Found& found, std::vector<DepositInfo>& out) {
    for (OilPipeExtension* pipe : found.pipes) {
        if (pipe->HasBeenDrilled()) {
            continue;
        }
        const auto* self = static_cast<const IPlayerInteractionInterface*>(pipe);
        engine::Collider* crack =
            FindCollider(pipe->GetGameObject(), GameTagsLayers::LAYER_INTERACTION,
                         [self](const engine::Collider* c) { return InteractionOf(c) == self; });
        if (crack) {
            out.push_back({pipe, crack->GetBounds().Center(), Label(pipe)});
        }
    }
}

void ReadExtensions(const Found& found, std::vector<ExtensionInfo>& out) {
    for (MachineExtensionBase* extension : found.extensions) {
        if (!extension->CanGrab()) {
            continue;
        }
        ExtensionInfo info;
        info.extension = extension;
        info.type = extension->GetExtensionType();
        // Set first so that there is a point to walk to even if no trigger is found below.
        info.grabPoint = extension->GetRopeEndPosition();
        info.label = Label(extension);
        // The grab trigger, when it is apart from the rope end.
        if (engine::Collider* trigger =
                FindCollider(extension->GetGameObject(), GameTagsLayers::LAYER_PIPELINE,
                             [](const engine::Collider* c) { return c->IsTrigger(); })) {
            info.grabPoint = trigger->GetBounds().Center();
        }
        out.push_back(std::move(info));
    }
}

// Lists the standing machines that take a rope end and have room for one. Grab counts on this: it
// checks types alone and would otherwise fetch a rope end with nowhere to plug it in.
void ReadSockets(const Found& found, std::vector<SocketInfo>& out) {
    for (MachineBase* machine : found.machines) {
        MachineExtensionConnectorArea* connectors = machine->GetConnectorArea();
        if (!connectors || !MachineStanding(*machine) ||
            machine->GetExtensionAcceptedType() == GameEnums::ExtensionType::NONE) {
            continue;
        }
        SocketInfo info;
        info.machine = machine;
        info.accepted = machine->GetExtensionAcceptedType();
        info.label = Label(machine);
        for (int i = 0; i < connectors->GetZoneCount(); ++i) {
            if (connectors->IsZoneFree(i)) {
                // A free zone without a spot is passed over, as there would be no position to send
                // the worker to.
                if (const engine::Transform* spot = connectors->GetSpotAt(i)) {
                    info.freeSpots.push_back(spot->GetPosition());
                }
            }
        }
        // Tested after the loop, so a machine with all its places taken does not show up as a
        // socket at all.
        if (!info.freeSpots.empty()) {
            out.push_back(std::move(info));
        }
    }
}
void ReadCrates(const Found& found, std::vector<CrateInfo>& out) {
    for (DroppablePackage* crate : found.crates) {
        // A crate has to be switched on and ready for interaction before its zone is even looked
        // for. The record holds the middle of that zone, and the planner measures its detour to
        // there.
        if (!Live(crate) || !crate->CanInteract()) {
            continue;
        }
        const auto* self = static_cast<const IPlayerInteractionInterface*>(crate);
        engine::Collider* zone =
            FindCollider(crate->GetGameObject(), GameTagsLayers::LAYER_INTERACTION,
                         [self](const engine::Collider* c) { return InteractionOf(c) == self; });
        if (zone) {
            out.push_back({crate, zone->GetBounds().Center(), Label(crate)});
        }
    }
}
} // namespace

// Each call builds a fresh view from the current world, so changes on the stage show up only at
// the next call. Without a world the view stays as constructed. The readers share nothing but
// Found and write to separate parts of the view, so their order does not matter; Scan has to come
// first.
StageView StageView::Read() {
    StageView view;
    if (!engine::World::HasCurrent()) {
        return view;
    }
    const Found found = Scan(engine::World::Current());
    ReadWorker(found, view.worker);
    ReadOutputs(found, view.outputs);
    ReadInputs(found, view.inputs);
    ReadPurchases(found, view);
    ReadDeposits(found, view.deposits);
    ReadExtensions(found, view.extensions);
    ReadSockets(found, view.sockets);
    ReadHands(found, view.hands);
    ReadCrates(found, view.crates);
    return view;
}

} // namespace pilot
