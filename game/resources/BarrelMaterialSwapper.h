#pragma once
// Gives a barrel model the material of the environment's barrel colour.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace engine {
class MeshRenderer;
}

class BarrelMaterialSwapper : public engine::Component {
    WC_TYPE_NAME(BarrelMaterialSwapper)
public:
    void Fields(engine::FieldSet& f) override;
    void Start() override;

    // The named material on every listed renderer.
    void Config(const std::string& material);

private:
    std::vector<engine::Handle<engine::MeshRenderer>> m_meshRenderers;
};
