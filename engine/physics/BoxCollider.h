#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box; on the ground plane a rectangle turned with the object, with a height for bounds.
class BoxCollider final : public Collider {
    WC_TYPE_NAME(BoxCollider)
public:
    // Full size in the object's local units.
    Vec3 GetSize() const { return m_size; }
    void SetSize(const Vec3& size);
    void Fields(FieldSet& f) override;

protected:
    void FillShape(ColliderDesc& desc, const Vec3& scale) const override;

private:
    Vec3 m_size{1, 1, 1};
};

} // namespace engine
