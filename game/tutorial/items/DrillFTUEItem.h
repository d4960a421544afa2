#pragma once
// Shows an oil deposit's crack so it can be drilled; the pipe hides it when the player starts
// drilling there. Found complete at a later load, it shows the deposit as drilled (and its pipe's
// purchase area, until the pipe is built). Key: pipe ID + step index, per level.
#include "game/tutorial/FTUEItemBase.h"

class OilPipeExtension;

class DrillFTUEItem : public FTUEItemBase {
    WC_TYPE_NAME(DrillFTUEItem)
public:
    void Fields(engine::FieldSet& f) override;
    void ShowFTUE(float delay, Callback delayCallback) override;
    void HideFTUE(bool unlockedDuringGameplay = true) override;
    void DisableObject() override {}
    engine::Transform* GetAnchor() const override;
    bool HasWhatItNeeds() const override;
    OilPipeExtension* GetOilPipe() const;
    void SetOilPipe(OilPipeExtension* pipe);

protected:
    std::string GetFTUEKeyFor(int stepIndex) const override;
    void OnCreated() override;

private:
    engine::Handle<OilPipeExtension> m_oilPipe;
};
