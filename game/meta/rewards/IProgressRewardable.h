#pragma once
// A collection whose items are earned as progress rewards: it says which item is offered next, and
// unlocks or skips the items the progress rewards hand back. The cosmetics and the customisation
// shop are the two collections.
#include <string>

namespace TQGameplay {

class InventoryItemData;

class IProgressRewardable {
public:
    virtual ~IProgressRewardable() = default;
    virtual bool HasUnlockedAllProgressRewardItems() = 0;
    // None when nothing is left to offer.
    virtual const InventoryItemData* GetNextProgressRewardUnlock() = 0;
    virtual void UnlockItemWithClientId(const std::string& clientID, bool equip) = 0;
    virtual void SkipItemWithClientId(const std::string& clientID) = 0;
};

} // namespace TQGameplay
