/*
 * Turns a goal on the ground into a joystick offset, one frame at a time. Steer checks arrival
 * first, then renews the route through Replan when it is missing, old or aimed elsewhere, and
 * follows its corners. WatchProgress measures whether pushing moves the worker; if not, a short
 * sidestep takes over and ends in a new route. Distances ignore height, and the resulting world
 * direction passes through ToJoystick.
 */
#include "game/devtools/pilot/PilotNavigator.h"

#include "engine/core/Transform.h"
#include "game/characters/player/PlayerStartHooks.h"

#include <algorithm>
#include <cmath>

namespace {
using engine::Vec2;
using engine::Vec3;

constexpr float REPLAN_GOAL_MOVE = 0.6f; // a goal that moved this far gets a new route
constexpr float REPLAN_SECONDS = 1.5f;
constexpr float CORNER_REACHED = 0.35f;
constexpr float SLOW_DOWN_DISTANCE = 1.2f; // full speed until this close to the goal
constexpr float MIN_SPEED = 0.25f;
constexpr float WATCH_SECONDS = 0.4f;
constexpr float WATCH_MIN_MOVE = 0.15f;
constexpr float SIDESTEP_SECONDS = 0.35f;

Vec3 Flat(Vec3 v) {
    v.y = 0;
    return v;
}
} // namespace

Vec2 PilotNavigator::ToJoystick(const Vec3& worldDirection) {
    Vec3 right = Vec3::Right();
    Vec3 forward = Vec3::Forward();
    if (const engine::Transform* camera = PlayerStartHooks::FindMainCamera()) {
        right = Flat(camera->Right());
        forward = Flat(camera->Forward());
        // A camera looking straight down has no forward left once flattened, and normalizing a
        // zero vector gives no direction, so the world axis stands in.
        right = right.SqrLength() > 0 ? right.Normalized() : Vec3::Right();
        forward = forward.SqrLength() > 0 ? forward.Normalized() : Vec3::Forward();
    }
    // Solve direction = right * x + forward * y on the ground plane.
    const float det = right.x * forward.z - right.z * forward.x;
    if (std::fabs(det) < 1e-5f) {
        return {};
    }
    // Cramer's rule for the two unknowns. With the camera facing +x, forward is (1,0,0) and right
    // is (0,0,-1), so det is 1 and a walk along +x gives x = 0, y = 1: stick straight up.
    const float x = (worldDirection.x * forward.z - worldDirection.z * forward.x) / det;
    const float y = (right.x * worldDirection.z - right.z * worldDirection.x) / det;
    return {x, y};
}

void PilotNavigator::Reset() {
    m_corners.clear();
    m_nextCorner = 0;
    m_hasPlan = false;
    m_sidestepLeft = 0;
    m_sidestepCount = 0;
    m_watchTime = 0;
    m_meshSource.Invalidate();
}

void PilotNavigator::Replan(const Vec3& position, const Vec3& goal) {
    m_plannedGoal = goal;
    m_hasPlan = true;
    m_sincePlan = 0;
    m_nextCorner = 0;
    m_corners.clear();
    if (const engine::NavMesh* mesh = m_meshSource.Get()) {
        PilotPath::Find(*mesh, position, goal, m_corners);
    }
    // The goal itself is the last point: the mesh keeps clear of walls by the agent's radius, and
    // zones sit against machines.
    if (m_corners.empty() || Vec3::Distance(Flat(m_corners.back()), Flat(goal)) > 0.05f) {
        // This also keeps the route from ever being empty, which Steer relies on when it indexes
        // m_corners. Without a mesh the goal is the sole corner and the walk is a straight line.
        m_corners.push_back(goal);
    }
}

bool PilotNavigator::WatchProgress(const Vec3& position, float deltaTime, bool pushing) {
    if (!pushing) {
        m_watchTime = 0;
        m_watchStart = position;
        return false;
    }
    m_watchTime += deltaTime;
    if (m_watchTime < WATCH_SECONDS) {
        return false;
    }
    const bool stuck = Vec3::Distance(Flat(position), Flat(m_watchStart)) < WATCH_MIN_MOVE;
    m_watchTime = 0;
    m_watchStart = position;
    return stuck;
}

Vec2 PilotNavigator::Steer(const Vec3& position, const Vec3& goal, float arriveRadius, float deltaTime,
                           bool& arrived) {
    const float toGoal = Vec3::Distance(Flat(position), Flat(goal));
    arrived = toGoal <= arriveRadius;
    if (arrived) {
        m_sidestepLeft = 0;
        m_sidestepCount = 0;
        WatchProgress(position, deltaTime, false);
        return {};
    }
    m_sincePlan += deltaTime;
    if (!m_hasPlan || Vec3::Distance(Flat(goal), Flat(m_plannedGoal)) > REPLAN_GOAL_MOVE ||
        m_sincePlan > REPLAN_SECONDS) {
        Replan(position, goal);
    }
    if (m_sidestepLeft > 0) {
        m_sidestepLeft -= deltaTime;
        // The sidestep has left the old route, so the next frame starts from a fresh one; this
        // frame still steers sideways.
        if (m_sidestepLeft <= 0) {
            Replan(position, goal);
        }
        WatchProgress(position, deltaTime, false);
        return ToJoystick(m_sidestep);
    }
    // Stops at the last corner however close it is, so the index stays valid.
    while (m_nextCorner + 1 < m_corners.size() &&
           Vec3::Distance(Flat(position), Flat(m_corners[m_nextCorner])) < CORNER_REACHED) {
        ++m_nextCorner;
    }
    Vec3 direction = Flat(m_corners[m_nextCorner] - position);
    if (direction.SqrLength() < 1e-8f) {
        direction = Flat(goal - position);
    }
    if (direction.SqrLength() < 1e-8f) {
        return {};
    }
    direction = direction.Normalized();
    const bool lastLeg = m_nextCorner + 1 >= m_corners.size();
    // Slows on the last leg only: 0.6 from the goal gives half speed, while 0.12 would give 0.1
    // and is raised to 0.25 so the worker keeps moving.
    const float speed = lastLeg ? std::clamp(toGoal / SLOW_DOWN_DISTANCE, MIN_SPEED, 1.0f) : 1.0f;
    // Slow pushes are not watched, since a gentle approach covers little ground and could pass for
    // being stuck.
    if (WatchProgress(position, deltaTime, speed > 0.5f)) {
        // Pushing against something: step to one side, the other side next time.
        const float side = (m_sidestepCount++ % 2 == 0) ? 1.0f : -1.0f;
        // A quarter turn on the ground: heading (0,0,1) gives (-1,0,0) first and (1,0,0) the next
        // time. Arrival resets the count.
        m_sidestep = Vec3(-direction.z * side, 0, direction.x * side);
        m_sidestepLeft = SIDESTEP_SECONDS;
        return ToJoystick(m_sidestep);
    }
    return ToJoystick(direction * speed);
}
