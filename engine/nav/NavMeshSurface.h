#pragma once
// Bakes the scene's navigation mesh from its NavMeshGround boxes and its static solid colliders.
// The program calls Bake() once its scene has loaded (and again whenever it wants a fresh mesh). With
// "m_rebakeWhenObstaclesChange" a baked surface bakes again by itself once the static obstacles have
// changed (something solid built, moved or gone) and then stayed put for "m_rebakeSettleSeconds" of
// real time, so a growing building costs one bake, not one a frame.
#include "engine/core/Component.h"
#include "engine/nav/NavBakeInput.h"
#include "engine/nav/NavMesh.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class NavMeshSurface final : public Component {
    WC_TYPE_NAME(NavMeshSurface)
public:
    // Collects and bakes; on success the world's agents walk on the new mesh (their paths cleared).
    // On failure logs why and keeps no mesh.
    bool Bake();
    // Bakes every active surface of the current world; how many succeeded.
    static int BakeAll();

    // What Bake() would use. Obstacles are enabled, non-trigger colliders on active objects with no
    // Rigidbody among them or their parents, not ground, and rising more than the agent's climb above
    // the lowest ground top (floors and plates are walked over). With asIfRootsActive, objects count
    // as if every root were active: for a scene that was built but never started.
    NavBakeInput CollectSources(bool asIfRootsActive = false) const;

    const NavMesh& GetNavMesh() const { return m_mesh; }
    void SetRebakeWhenObstaclesChange(bool rebake, float settleSeconds) {
        m_rebakeWhenObstaclesChange = rebake;
        m_rebakeSettleSeconds = settleSeconds;
    }
    NavBakeSettings GetSettings() const;
    // How long the last bake took, collecting included.
    double LastBakeMilliseconds() const { return m_lastBakeMs; }

    void Fields(FieldSet& f) override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool Accepts(const GameObject* go) const;

    float m_agentRadius = 0.5f;
    float m_agentHeight = 2.0f;
    float m_agentMaxClimb = 0.4f;
    float m_agentMaxSlope = 45.0f;
    float m_cellSize = 0; // 0: from the agent radius
    float m_cellHeight = 0.1f;
    // Only this object and its children, else the whole world.
    bool m_collectChildren = false;
    // Object layer names to take obstacles from; empty takes every layer.
    std::vector<std::string> m_layers;

    bool m_rebakeWhenObstaclesChange = false;
    float m_rebakeSettleSeconds = 0.5f;

    NavMesh m_mesh;
    double m_lastBakeMs = 0;
    std::uint32_t m_bakedObstacles = 0; // the physics' obstacle version the mesh was baked from
    std::uint32_t m_seenObstacles = 0;
    float m_settled = 0;
};

} // namespace engine
