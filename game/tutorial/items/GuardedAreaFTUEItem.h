#pragma once
// The common shape of the tutorial items that guard a purchase area (a machine's, a storage area's
// capacity, a worker's, a vehicle's): showing opens the area with its speech bubble, hiding and
// disabling close it again. The item stands at the area unless an anchor is authored.
//
// "Pay here" tells a worker with empty hands nothing, so an item may carry a second line
// (m_fetchHintText, say where the goods come from), shown while the worker carries none of what the
// area still asks for.
#include "game/tutorial/FTUEItemBase.h"

class GuardedAreaFTUEItem : public FTUEItemBase {
public:
    void Fields(engine::FieldSet& f) override;
    void ShowFTUE(float delay, Callback delayCallback) override;
    void HideFTUE(bool unlockedDuringGameplay = true) override;
    void DisableObject() override;
    engine::Transform* GetAnchor() const override;
    bool HasWhatItNeeds() const override { return GetGuardedArea() != nullptr; }
    const std::string& HintFor(const CharacterBag* bag) const override;

    // The purchase area this item opens and closes; null while its owner is missing.
    virtual PurchaseArea* GetGuardedArea() const = 0;

    void SetFetchHintText(std::string text) { m_fetchHintText = std::move(text); }

private:
    std::string m_fetchHintText;
};
