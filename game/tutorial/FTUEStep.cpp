/*
 * Ties the step records to their serialized keys; the string names are the ones scene data is read
 * by, so renaming a member must leave its key alone.
 */
#include "game/tutorial/FTUEStep.h"

#include "engine/core/Fields.h"
#include "game/purchasing/PurchaseArea.h"
#include "game/tutorial/FTUEItemBase.h"

void PurchaseAreaStep::Fields(engine::FieldSet& f) {
    f.Field("m_purchaseArea", m_purchaseArea);
    f.Field("m_purchaseLevel", m_purchaseLevel);
}

void FTUEStep::Fields(engine::FieldSet& f) {
    f.Field("ftueItem", ftueItem);
    // Each element is itself a record with its own Fields, hence StructList rather than Field.
    f.StructList("requiredPurchasesBeforeShow", requiredPurchasesBeforeShow);
    f.Field("minNumPipeConnectionsBeforeShow", minNumPipeConnectionsBeforeShow);
    f.Field("minNumResourcesProducedBeforeShow", minNumResourcesProducedBeforeShow);
    f.Field("showArrow", showArrow);
    f.Field("focusCamera", focusCamera);
    f.Field("delayBeforeCameraMove", delayBeforeCameraMove);
    f.Field("delayAfterCameraMove", delayAfterCameraMove);
}

// Resolved through the handle on each call, so ask again instead of keeping the pointer.
PurchaseArea* PurchaseAreaStep::GetPurchaseArea() const {
    return m_purchaseArea.Get();
}
