#pragma once
// Keeps the worker and the stack on its back in sight: wherever a machine, a prop or a pile of goods
// stands in front of them, their outline shows through in a flat colour. Applies to every mesh below
// this object, goods picked up included, and takes it off goods that have left.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class MeshRenderer;
}

class SeeThroughOutline : public engine::Component {
    WC_TYPE_NAME(SeeThroughOutline)
public:
    void Fields(engine::FieldSet& f) override;
    void LateUpdate() override;
    void OnDisable() override;

    engine::Color GetColor() const { return m_color; }

private:
    void ClearMarked();

    engine::Color m_color{0.56f, 0.72f, 1.0f, 0.7f};
    std::vector<engine::Handle<engine::MeshRenderer>> m_marked;
};
