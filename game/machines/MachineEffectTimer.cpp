/*
 * Runs a callback after a delay, on a time controller if one can be found, or else as a routine on
 * the owner.
 */
#include "game/machines/MachineEffectTimer.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "game/core/GameManager.h"
#include "game/core/TimeController.h"
#include "game/util/tweens/RoutineUtils.h"

// With neither a controller nor an owner, nothing is started and finished never runs.
void MachineEffectTimer::Start(engine::Component* owner, std::int64_t ms, std::function<void()> finished) {
    TimeController* controller =
        GameManager::Exist() ? GameManager::Instance()->GetTimeController() : nullptr;
    // The manager can be missing or have no controller, so the world is searched before falling
    // back to the owner.
    if (!controller) {
        controller = engine::World::Current().FindObjectOfType<TimeController>();
    }
    if (controller) {
        controller->StartTimer(ms, std::move(finished));
    } else if (owner) {
        // The same whole seconds the controller counts.
        owner->StartRoutine(TQCore::RoutineUtils::Delay(static_cast<float>(ms / 1000), std::move(finished)));
    }
}
