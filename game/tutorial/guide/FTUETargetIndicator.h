#pragma once
// Keeps the screen-edge markers (the OnScreenIndicators on this object) on what the guide arrow
// points at, so a target off screen shows a marker at the edge in its direction.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class FTUETargetIndicator : public engine::Component {
    WC_TYPE_NAME(FTUETargetIndicator)
public:
    void Update() override;
    void OnDestroy() override;

    engine::GameObject* GetTracked() const { return m_tracked.Get(); }

private:
    engine::Handle<engine::GameObject> m_tracked;
    bool m_tracking = false;
};
