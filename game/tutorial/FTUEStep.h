#pragma once
// One authored step of a stage's tutorial: the item it shows, and what the player must have done
// before it shows (purchase areas bought to given levels, extension connections, produced
// resources), with how the guide arrow and the camera treat it. Plain records, read from the scene.
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class FieldSet;
}
class FTUEItemBase;
class PurchaseArea;

// A purchase area and the purchase level it must have reached.
class PurchaseAreaStep {
public:
    PurchaseArea* GetPurchaseArea() const;
    int GetPurchaseLevel() const { return m_purchaseLevel; }
    void Fields(engine::FieldSet& f);

    engine::Handle<PurchaseArea> m_purchaseArea;
    int m_purchaseLevel = 1;
};

class FTUEStep {
public:
    void Fields(engine::FieldSet& f);

    engine::Handle<FTUEItemBase> ftueItem;
    std::vector<PurchaseAreaStep> requiredPurchasesBeforeShow;
    int minNumPipeConnectionsBeforeShow = 0;
    int minNumResourcesProducedBeforeShow = 0;
    // The guide arrow points at this step's item while it is the next step.
    bool showArrow = false;
    // When the item is revealed the camera is sent to it.
    bool focusCamera = false;
    // Seconds between the step becoming eligible and the item appearing; also the camera's delay.
    float delayBeforeCameraMove = 0;
    // Seconds the camera stays on the item.
    float delayAfterCameraMove = 0;
};
