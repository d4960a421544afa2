#pragma once
// Tints an environment object's renderers with one entry of the environment colour set. Trees keep
// their own colours; water also takes the entry as its water colour.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class MeshRenderer;
}
struct MaterialColourData;

class MaterialSwapper : public engine::Component {
    WC_TYPE_NAME(MaterialSwapper)
public:
    static constexpr const char* WATER_COLOUR_PROPERTY = "Color_505B04A0";
    static constexpr const char* MAIN_COLOUR_PROPERTY = "_Color";

    void Fields(engine::FieldSet& f) override;
    void Start() override;

    void Config(const MaterialColourData* colourData);
    int GetColourIndex() const { return m_colourIndex; }

private:
    void CollectRenderers();

    int m_colourIndex = 0;
    std::vector<engine::Handle<engine::MeshRenderer>> m_meshRenderers;
    bool m_collected = false;
};
