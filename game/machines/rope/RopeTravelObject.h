#pragma once
// One light pulse running along a frozen rope, node by node, back to its pool at the end.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine {
class MeshRenderer;
}
namespace TQGameplay {
template <class T> class Pool;
}

class RopeTravelObject : public engine::Component {
    WC_TYPE_NAME(RopeTravelObject)
public:
    using PulsePool = TQGameplay::Pool<RopeTravelObject>;

    static constexpr const char* BASE_COLOR = "_BaseColor";
    // A node counts as reached this close (squared distance).
    static constexpr float ARRIVAL_SQR_DISTANCE = 0.01f;

    void Fields(engine::FieldSet& f) override;

    // Colours the pulse, puts it on the first node and sends it along the rest. poolOwner keeps the
    // pool alive; once it is gone the pulse destroys itself at the end instead.
    void Config(float speed, std::vector<engine::Vec3> nodes, engine::Color colour, PulsePool* pool,
                const engine::Object* poolOwner);
    bool IsTravelling() const { return static_cast<bool>(m_moveRoutine); }

private:
    engine::Routine Travel(std::vector<engine::Vec3> nodes);
    void ReturnToPool();

    engine::Handle<engine::MeshRenderer> m_meshRenderer;
    float m_moveSpeed = 1.0f;
    PulsePool* m_parentPool = nullptr;
    engine::HandleBase m_poolOwner;
    engine::RoutineHandle m_moveRoutine;
};
