#pragma once
// Guides a built extension's rope end into its machine: while it shows, the item stands on the free
// rope end and, once the player carries it, on the machine's nearest free socket, so the guide arrow
// leads from one to the other. It is done when the extension is plugged in. Key: extension ID +
// "plug" + step index, per level.
#include "engine/core/Math.h"
#include "game/tutorial/FTUEItemBase.h"

class MachineBase;
class MachineExtensionBase;

class ExtensionPlugFTUEItem : public FTUEItemBase {
    WC_TYPE_NAME(ExtensionPlugFTUEItem)
public:
    static constexpr const char* KEY_PART = "plug";

    void Fields(engine::FieldSet& f) override;
    void Update() override;
    void DisableObject() override {}
    bool HasWhatItNeeds() const override;
    void SetParts(MachineExtensionBase* extension, MachineBase* machine);

    // Where the player should go now: the free rope end, or the socket while it is carried.
    engine::Vec3 GuidePosition() const;

protected:
    std::string GetFTUEKeyFor(int stepIndex) const override;

private:
    engine::Handle<MachineExtensionBase> m_extension;
    engine::Handle<MachineBase> m_machine;
};
