#include "game/tutorial/items/GuardedAreaFTUEItem.h"

#include "engine/core/GameObject.h"
#include "game/purchasing/PurchaseArea.h"

void GuardedAreaFTUEItem::ShowFTUE(float delay, Callback delayCallback) {
    const bool wasShowing = IsShowingFTUE();
    FTUEItemBase::ShowFTUE(delay, std::move(delayCallback));
    if (!wasShowing) {
        SetAreaOpen(GetGuardedArea(), true);
    }
}

void GuardedAreaFTUEItem::HideFTUE(bool unlockedDuringGameplay) {
    SetAreaOpen(GetGuardedArea(), false);
    FTUEItemBase::HideFTUE(unlockedDuringGameplay);
}

void GuardedAreaFTUEItem::DisableObject() {
    SetAreaOpen(GetGuardedArea(), false);
}

engine::Transform* GuardedAreaFTUEItem::GetAnchor() const {
    if (engine::Transform* anchor = FTUEItemBase::GetAnchor()) {
        return anchor;
    }
    PurchaseArea* area = GetGuardedArea();
    return area ? area->GetTransform() : nullptr;
}
