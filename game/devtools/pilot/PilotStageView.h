#pragma once
// What the pilot sees of the stage at one moment, as a person looking at the screen would: where the
// machine outputs are and what lies on them, the inputs and how full they are, the open purchase areas
// and what their bubbles still ask for, undrilled deposits, free rope ends and free sockets, crates
// that can be opened, and what the worker carries. Read-only: nothing here changes the game.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/data/GameEnums.h"

#include <array>
#include <string>
#include <vector>

class MachineBase;
class MachineExtensionBase;
class OilPipeExtension;
class DroppablePackage;
class Player;
class PurchaseArea;
class StorageAreaInput;
class StorageAreaOutput;

namespace pilot {

constexpr int RESOURCE_TYPES = 3;
using Counts = std::array<int, RESOURCE_TYPES>;

inline int Index(GameEnums::ResourceType type) {
    return static_cast<int>(type);
}
// "oil barrels", "jerry cans", "canisters".
const char* ResourceName(int type);

struct ItemSpot {
    engine::Vec3 position;
    int type = 0;
};

struct OutputInfo {
    engine::Handle<StorageAreaOutput> area;
    engine::Vec3 center;
    Counts collectable{};
    std::vector<ItemSpot> items; // items lying there that a character can pick up
    int produces = -1;           // what its machine makes; -1 for goods that were just left there
    bool running = false;        // its machine is making something now
    std::string label;
};

struct InputInfo {
    engine::Handle<StorageAreaInput> area;
    engine::Vec3 center;
    int accepted = 0;
    int stored = 0;
    int capacity = 0;
    int product = -1; // what its machine makes from it; -1 when it feeds no machine
    std::string label;
};

struct PurchaseInfo {
    engine::Handle<PurchaseArea> area;
    engine::Vec3 center;
    float halfSize = 1.0f; // half the zone's width
    Counts remaining{};
    bool vehicle = false;
    bool capped = true;
    bool didPurchase = false; // bought just now: a new visit is needed for the next level
    // A worker's hiring area: the type the worker would carry and what its target makes; -1 otherwise.
    int hireCarries = -1;
    int hireMakes = -1;
    bool paidInPart = false; // some of the open level's goods have been delivered
    // The area sells the next level of something already standing, or a storage's extra room.
    bool upgrade = false;
    std::string label;
};

// A hired worker: what it carries on its way to its target's input.
struct HandInfo {
    engine::Handle<StorageAreaInput> target;
    int carried = 0;
};

struct DepositInfo {
    engine::Handle<OilPipeExtension> pipe;
    engine::Vec3 position;
    std::string label;
};

struct ExtensionInfo {
    engine::Handle<MachineExtensionBase> extension;
    engine::Vec3 grabPoint;
    GameEnums::ExtensionType type = GameEnums::ExtensionType::NONE;
    std::string label;
};

struct SocketInfo {
    engine::Handle<MachineBase> machine;
    GameEnums::ExtensionType accepted = GameEnums::ExtensionType::NONE;
    std::vector<engine::Vec3> freeSpots;
    std::string label;
};

struct CrateInfo {
    engine::Handle<DroppablePackage> crate;
    engine::Vec3 zoneCenter; // where to stand to open it
    std::string label;
};

struct WorkerInfo {
    engine::Handle<Player> player;
    engine::Vec3 position;
    bool present = false;
    bool canMove = false;
    bool holdingExtension = false;
    Counts carried{};
    int carriedTotal = 0;
    int capacity = 0;
    // The zone the worker stands in (a purchase area, an input, a deposit), when any.
    engine::HandleBase standingIn;
    bool Full() const { return carriedTotal >= capacity; }
};

struct StageView {
    WorkerInfo worker;
    std::vector<OutputInfo> outputs;
    std::vector<InputInfo> inputs;
    std::vector<PurchaseInfo> purchases;
    std::vector<DepositInfo> deposits;
    std::vector<ExtensionInfo> extensions;
    std::vector<SocketInfo> sockets;
    std::vector<HandInfo> hands;
    // Hiring and upgrade areas the pilot does not mean to pay: standing still in one would pay it.
    std::vector<PurchaseInfo> keepOut;
    std::vector<CrateInfo> crates; // crates on the ground that can be opened now
    // Goods the vehicle asks for in all, and goods paid for upgrades on the stage so far.
    int vehicleTotal = 0;
    int upgradesBought = 0;

    // Everything above, as it stands in the current world.
    static StageView Read();
};

} // namespace pilot
