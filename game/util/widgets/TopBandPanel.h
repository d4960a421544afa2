#pragma once
// Marks a panel of the screen's top band (the level, the rank bar, the tutorial's line): world-space
// bubbles that drift up the view keep below the lowest edge of the band's shown panels, so the
// interface never hides what they ask for.
#include "engine/core/Component.h"

class TopBandPanel : public engine::Component {
    WC_TYPE_NAME(TopBandPanel)
public:
    void OnEnable() override;
    void OnDisable() override;

    // Screen y (pixels, origin bottom-left) of the lowest edge of the panels now shown (active, laid
    // out and not faded out); false when none is.
    static bool LowestEdge(float& screenY);
};
