#pragma once
// The ghost car of the ghost race: the controller a GhostPlayer drives. It stands m_lane metres
// outside the recorded centre line (inside, when negative), so it runs beside the live car; a
// recorded boost makes its marker flare up for a moment.
//
// Authored: "m_lane" (-1), "m_boostEvent" (1), "m_flareSeconds" (0.4).
#include "engine/core/Component.h"
#include "game/meta/competition/ghosts/IGhostPlayer.h"

class ShowcaseGhostRival : public engine::Component, public TQGameplay::IGhostPlayer {
    WC_TYPE_NAME(ShowcaseGhostRival)
public:
    void Fields(engine::FieldSet& f) override;
    void Update() override;

    void SetRecordData(const engine::Vec3& position, const engine::Quat& rotation,
                       const std::vector<TQGameplay::GhostMetadata>* metadata) override;
    void TriggerEvent(int recordedEvent, const std::vector<TQGameplay::GhostMetadata>& metadata) override;
    void Finish() override { m_finished = true; }
    bool IsMoving() override { return m_moving; }
    float RubberBandingValue() override { return 1.0f; }

    void SetMoving(bool moving) { m_moving = moving; }
    void Restart() {
        m_finished = false;
        m_boosts = 0;
    }
    bool IsFinished() const { return m_finished; }
    int BoostsSeen() const { return m_boosts; }

private:
    float m_lane = -1;
    int m_boostEvent = 1;
    float m_flareSeconds = 0.4f;
    float m_flare = 0;
    float m_baseSize = -1;
    bool m_moving = false;
    bool m_finished = false;
    int m_boosts = 0;
};
