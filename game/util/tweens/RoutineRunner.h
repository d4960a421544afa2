#pragma once
// Runs routines that belong to no particular object, so they outlive whoever started them.
#include "engine/core/Routine.h"
#include "game/core/SceneSingleton.h"

namespace TQCore {

class RoutineRunner : public SceneSingleton<RoutineRunner> {
    WC_TYPE_NAME(RoutineRunner)
public:
    engine::RoutineHandle Run(engine::Routine routine);
    void Stop(engine::RoutineHandle handle);

protected:
    void Init() override {}
};

} // namespace TQCore
