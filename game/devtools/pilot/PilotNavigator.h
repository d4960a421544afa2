#pragma once
// Walks the worker to a point through the joystick: follows a route over the navigation mesh (a
// straight line when there is none), eases off near the goal so as to stop inside small zones, and
// side-steps when the worker has been pushing against something without moving.
#include "engine/core/Math.h"
#include "game/devtools/pilot/PilotPath.h"

#include <vector>

class PilotNavigator {
public:
    // The joystick offset for this frame. `arrived` tells whether the worker is within arriveRadius
    // of goal on the ground (the offset is then zero).
    engine::Vec2 Steer(const engine::Vec3& position, const engine::Vec3& goal, float arriveRadius,
                       float deltaTime, bool& arrived);
    // Forget the route (a new stage, or the mesh changed).
    void Reset();
    PilotNavMeshSource& GetMeshSource() { return m_meshSource; }
    const std::vector<engine::Vec3>& GetCorners() const { return m_corners; }

    // The joystick offset that walks the worker along a ground direction, as the player's movement
    // reads it through the main camera. Exposed for tests.
    static engine::Vec2 ToJoystick(const engine::Vec3& worldDirection);

private:
    void Replan(const engine::Vec3& position, const engine::Vec3& goal);
    bool WatchProgress(const engine::Vec3& position, float deltaTime, bool pushing);

    PilotNavMeshSource m_meshSource;
    std::vector<engine::Vec3> m_corners;
    size_t m_nextCorner = 0;
    engine::Vec3 m_plannedGoal;
    bool m_hasPlan = false;
    float m_sincePlan = 0;
    // Stuck watch: where the worker was when the window opened.
    engine::Vec3 m_watchStart;
    float m_watchTime = 0;
    float m_sidestepLeft = 0;
    engine::Vec3 m_sidestep;
    int m_sidestepCount = 0;
};
