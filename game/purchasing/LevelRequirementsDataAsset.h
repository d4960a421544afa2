/*
 * Wraps one LevelRequirementsData record as an engine asset: Fields describes it to the engine,
 * and game code reads it through GetData.
 */
#pragma once
// A LevelRequirementsData record as an authored data asset:
//     {"type": "LevelRequirementsData", "RequiredResourcesArray": [12, 6, 0]}
#include "engine/core/Asset.h"
#include "game/core/data/LevelRequirementsData.h"

class LevelRequirementsDataAsset : public engine::Asset {
public:
    static constexpr const char* TYPE_NAME = "LevelRequirementsData";

    const char* GetTypeName() const override { return TYPE_NAME; }
    void Fields(engine::FieldSet& f) override;

    // The reference points into this asset and must not outlive it.
    const LevelRequirementsData& GetData() const { return m_data; }
    void SetData(LevelRequirementsData data) { m_data = std::move(data); }

private:
    LevelRequirementsData m_data;
};
