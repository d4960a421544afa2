#pragma once
// Guards an extension's purchase area (a windmill's, a pump's); the extension hides it when it is
// bought. Found complete again later, it leaves the area as it is, so the extension's upgrades stay
// on offer. Key: extension ID + step index, per level.
#include "game/tutorial/items/GuardedAreaFTUEItem.h"

class MachineExtensionBase;

class MachineExtensionPurchaseFTUEItem : public GuardedAreaFTUEItem {
    WC_TYPE_NAME(MachineExtensionPurchaseFTUEItem)
public:
    void Fields(engine::FieldSet& f) override;
    void HideFTUE(bool unlockedDuringGameplay = true) override;
    // The extension keeps its own area closed while it is hidden.
    void DisableObject() override {}
    PurchaseArea* GetGuardedArea() const override;
    void SetExtension(MachineExtensionBase* extension);

protected:
    std::string GetFTUEKeyFor(int stepIndex) const override;
    void OnCreated() override;

private:
    engine::Handle<MachineExtensionBase> m_extension;
};
