#pragma once
// The purchase area of the stage's vehicle: one purchase, whose requirements are the stage's
// objective (the authored requirements asset, or the level objective of the remote settings).
#include "game/purchasing/PurchaseArea.h"

class LevelRequirementsDataAsset;
namespace TQGameSettings {
struct LevelObjectiveSettings;
}

class PurchaseAreaVehicle : public PurchaseArea {
    WC_TYPE_NAME(PurchaseAreaVehicle)
public:
    // Authored: the fields of PurchaseArea and "m_levelRequirementsData" (may be empty).
    void Fields(engine::FieldSet& f) override;

    void FillData() override;
    // Only while the vehicle is not bought.
    bool CanShowSpeechBubble() override;
    int GetNumPurchaseLevels() const override { return 1; }

    // The required count of a type: from the asset when there is one, else the objective row of the
    // wrapped level (cut to the last row; 0 with no rows).
    int GetRequiredCount(GameEnums::ResourceType type) const;
    static int ObjectiveCount(const TQGameSettings::LevelObjectiveSettings& objectives, int wrappedLevelIndex,
                              GameEnums::ResourceType type);

    void SetLevelRequirementsData(const LevelRequirementsDataAsset* data) { m_levelRequirementsData = data; }
    // Null when the objective comes from the settings.
    const LevelRequirementsDataAsset* GetLevelRequirementsData() const { return m_levelRequirementsData; }

private:
    const LevelRequirementsDataAsset* m_levelRequirementsData = nullptr;
};
