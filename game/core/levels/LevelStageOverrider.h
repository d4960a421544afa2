#pragma once
// A start-up aid: jumps the progress counters to the first level and stage whose scenes include
// debugScene. With an empty name nothing changes. It removes itself once it has looked.
#include "engine/core/Component.h"

#include <string>

namespace TQGameplay {

class LevelStageOverrider : public engine::Component {
    WC_TYPE_NAME(LevelStageOverrider)
public:
    // Runs before the game manager first runs, so the stage it loads is the overridden one (the
    // overrider is authored ahead of the managers).
    void Awake() override;
    void Start() override;
    void Fields(engine::FieldSet& f) override;

    // Searches every level and stage in order; answers whether the counters were moved.
    static bool ApplyDebugScene(const std::string& debugScene);

private:
    std::string debugScene;
};

} // namespace TQGameplay
