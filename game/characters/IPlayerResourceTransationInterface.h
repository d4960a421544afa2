#pragma once
// A receiver of items unloaded from a bag: machine inputs and purchase areas.
#include "engine/core/Math.h"
#include "game/core/data/GameEnums.h"

#include <string>

namespace engine {
class Transform;
}
class ResourceItem;

class IPlayerResourceTransationInterface {
public:
    virtual ~IPlayerResourceTransationInterface() = default;
    // The item has left the bag and is on its way; book it now.
    virtual void PreReceiveItem(ResourceItem* item) = 0;
    // The item has arrived.
    virtual void ReceiveItem(ResourceItem* item) = 0;
    // One more item can be taken now.
    virtual bool CanTransactionHappen() = 0;
    virtual bool CheckResourceNeeded(GameEnums::ResourceType resourceType) = 0;
    // Arriving items are placed under this, at GetLocalLandPos().
    virtual engine::Transform* GetTransform() const = 0;
    virtual engine::Vec3 GetLocalLandPos() = 0;
    virtual std::string GetMachineID() const = 0;
    virtual int GetMaxRequiredResourceOfType(GameEnums::ResourceType resourceType) = 0;
};
