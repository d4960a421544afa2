/*
 * Starts and stops routines by forwarding to the component's own StartRoutine and StopRoutine, and
 * registers the component type.
 */
#include "game/util/tweens/RoutineRunner.h"

#include "engine/core/ComponentRegistry.h"

namespace TQCore {

WC_REGISTER_COMPONENT(RoutineRunner);

engine::RoutineHandle RoutineRunner::Run(engine::Routine routine) {
    return StartRoutine(std::move(routine));
}

void RoutineRunner::Stop(engine::RoutineHandle handle) {
    StopRoutine(handle);
}

} // namespace TQCore
