/*
 * Moves a pooled object through a list of points in a routine and gives it back at the end. Config
 * may be called again on a reused object: it replaces all settings and restarts the journey.
 */
#include "game/machines/rope/RopeTravelObject.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/components/MeshRenderer.h"
#include "game/resources/Pool.h"

WC_REGISTER_COMPONENT(RopeTravelObject);

void RopeTravelObject::Fields(engine::FieldSet& f) {
    f.Field("m_meshRenderer", m_meshRenderer);
    f.Field("m_moveSpeed", m_moveSpeed);
}

void RopeTravelObject::Config(float speed, std::vector<engine::Vec3> nodes, engine::Color colour,
                              PulsePool* pool, const engine::Object* poolOwner) {
    if (engine::MeshRenderer* renderer = m_meshRenderer.Get()) {
        renderer->SetColor(BASE_COLOR, colour);
    }
    m_moveSpeed = speed;
    m_parentPool = pool;
    m_poolOwner.Assign(poolOwner);
    // An earlier journey is stopped first, or two routines would move the same transform.
    if (m_moveRoutine) {
        StopRoutine(m_moveRoutine);
        m_moveRoutine = {};
    }
    // A pulse that cannot move would never come back; the pool would grow without end.
    if (nodes.empty() || !(speed > 0)) {
        // A speed that is NaN ends here too, because the test asks for "not greater than zero".
        ReturnToPool();
        return;
    }
    GetTransform()->SetPosition(nodes.front());
    m_moveRoutine = StartRoutine(Travel(std::move(nodes)));
}

engine::Routine RopeTravelObject::Travel(std::vector<engine::Vec3> nodes) {
    engine::Transform* transform = GetTransform();
    for (const engine::Vec3& node : nodes) {
        // The squared limit of 0.01 is a distance of 0.1. The first node passes at once, since
        // Config has already placed the object there.
        while ((transform->GetPosition() - node).SqrLength() > ARRIVAL_SQR_DISTANCE) {
            transform->SetPosition(engine::Vec3::MoveTowards(transform->GetPosition(), node,
                                                             m_moveSpeed * engine::Time::DeltaTime()));
            co_await engine::NextFrame{};
        }
    }
    // Cleared before the return, so a pulse back in the pool no longer counts as travelling.
    m_moveRoutine = {};
    ReturnToPool();
}

void RopeTravelObject::ReturnToPool() {
    if (m_parentPool && m_poolOwner.GetObject()) {
        m_parentPool->ReturnElement(this);
    } else {
        engine::Destroy(GetGameObject());
    }
}
