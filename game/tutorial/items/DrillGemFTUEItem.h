#pragma once
// Shows a gem deposit's drill visuals while its step shows, and takes them away otherwise. Key: the
// empty string, per level.
#include "game/tutorial/FTUEItemBase.h"

class DrillGemFTUEItem : public FTUEItemBase {
    WC_TYPE_NAME(DrillGemFTUEItem)
public:
    void Fields(engine::FieldSet& f) override;
    void ShowFTUE(float delay, Callback delayCallback) override;
    void HideFTUE(bool unlockedDuringGameplay = true) override;
    void DisableObject() override;

protected:
    std::string GetFTUEKeyFor(int /*stepIndex*/) const override { return std::string(); }

private:
    void SetVisualsActive(bool active);

    engine::Handle<engine::GameObject> m_gemDrillVisuals;
};
