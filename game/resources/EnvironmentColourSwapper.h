#pragma once
// Recolours the stage's environment objects with the environment colour set once the stage is up.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

class MaterialSwapper;
struct MaterialColourData;

class EnvironmentColourSwapper : public engine::Component {
    WC_TYPE_NAME(EnvironmentColourSwapper)
public:
    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnDestroy() override;

    void GameplayEvents_LevelGeneratedEvent();

private:
    std::vector<engine::Handle<MaterialSwapper>> m_materialSwappers;
    const MaterialColourData* m_colourData = nullptr;
};
