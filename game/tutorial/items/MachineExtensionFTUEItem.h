#pragma once
// The "plug it in here" hint on a machine that takes extensions. Once shown it stays: nothing hides
// it, so its step is left to the end of a stage's list. Key: machine ID, per level.
#include "game/tutorial/FTUEItemBase.h"

class MachineBase;

class MachineExtensionFTUEItem : public FTUEItemBase {
    WC_TYPE_NAME(MachineExtensionFTUEItem)
public:
    void Fields(engine::FieldSet& f) override;
    void DisableObject() override {}
    engine::Transform* GetAnchor() const override;
    bool HasWhatItNeeds() const override;
    void SetMachine(MachineBase* machine);

protected:
    std::string GetFTUEKeyFor(int stepIndex) const override;

private:
    engine::Handle<MachineBase> m_machine;
};
