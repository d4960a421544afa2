#pragma once
// On a build effect: when it first runs, its particles take a start colour between the current
// level's two particle colours, so the dust of a new building matches the site.
#include "engine/core/Component.h"

class BuildParticleRecolor : public engine::Component {
    WC_TYPE_NAME(BuildParticleRecolor)
public:
    void Start() override;
};
