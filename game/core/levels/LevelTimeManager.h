#pragma once
// Adds the run's play time to the current level's stored duration when the application quits.
#include "engine/core/Component.h"

class LevelTimeManager : public engine::Component {
    WC_TYPE_NAME(LevelTimeManager)
public:
    void OnApplicationQuit() override;
};
