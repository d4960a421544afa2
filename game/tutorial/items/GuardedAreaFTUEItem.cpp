/*
 * Opens a purchase area when a tutorial step shows and closes it when the step is hidden or
 * disabled. Subclasses name the area through GetGuardedArea, which is asked again at each use and
 * may give null. HintFor reads the open requirements of the same area to choose between two hint
 * lines.
 */
#include "game/tutorial/items/GuardedAreaFTUEItem.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/characters/bag/CharacterBag.h"
#include "game/purchasing/PurchaseArea.h"

void GuardedAreaFTUEItem::Fields(engine::FieldSet& f) {
    FTUEItemBase::Fields(f);
    f.Field("m_fetchHintText", m_fetchHintText);
}

const std::string& GuardedAreaFTUEItem::HintFor(const CharacterBag* bag) const {
    const PurchaseArea* area = GetGuardedArea();
    if (m_fetchHintText.empty() || !bag || !area) {
        return GetHintText();
    }
    // Tells an area that still wants goods from one with nothing left to pay, which keeps the
    // usual hint. With 3 wood and 2 stone remaining, a bag holding 1 stone gets the usual hint and
    // an empty bag the fetch hint.
    bool asks = false;
    for (const auto& [type, requirement] : area->GetOpenRequirements()) {
        if (requirement.GetNumRemaining() <= 0) {
            continue;
        }
        asks = true;
        if (bag->GetTotalBagCount(type) > 0) {
            return GetHintText();
        }
    }
    return asks ? m_fetchHintText : GetHintText();
}

void GuardedAreaFTUEItem::ShowFTUE(float delay, Callback delayCallback) {
    // Read before the base call, which may change it; a repeated show then does not open the area
    // again.
    const bool wasShowing = IsShowingFTUE();
    FTUEItemBase::ShowFTUE(delay, std::move(delayCallback));
    if (!wasShowing) {
        SetAreaOpen(GetGuardedArea(), true);
    }
}

void GuardedAreaFTUEItem::HideFTUE(bool unlockedDuringGameplay) {
    // Not tied to IsShowingFTUE, so a step hidden without ever having shown closes its area as
    // well.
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
