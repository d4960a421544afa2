#pragma once
// A group of upgrade buttons that shake in a wave: child button i first waits m_waveButtonDelay × i,
// then every m_waveDelay seconds shakes when its upgrade is affordable (and not maxed).
//
// Authored: "m_waveButtonDelay" (0.3 s), "m_waveDelay" (2.5 s).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace TQGameplay {

class UpgradeButton;

class UpgradeButtonGroup : public engine::Component {
    WC_TYPE_NAME(UpgradeButtonGroup)
public:
    void Fields(engine::FieldSet& f) override;
    void Start() override;
    void OnEnable() override;

private:
    void StartWaves();
    engine::Routine Wave(engine::Handle<UpgradeButton> button, int index);

    float m_waveButtonDelay = 0.3f;
    float m_waveDelay = 2.5f;
    bool m_started = false;
};

} // namespace TQGameplay
