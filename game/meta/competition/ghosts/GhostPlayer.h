#pragma once
// Replays one recording on a rival: playback time advances with the rival's controller's speed (its
// rubber-banding factor when the ghost manager asks for it, times m_topSpeedModifier) on every fixed
// step, or once per frame after the updates when m_useFixedStep is off. Each step it interpolates the
// pose between the two recorded frames around the time, fires the events of every frame it passed
// (bits from 0 up; frame 0's are never fired), blends in from where the rival stood over the first
// m_lerpTime seconds, and hands the pose to the controller. Reaching the last frame calls Finish()
// once and drops the recording. Nothing plays while the controller is not moving, or without one.
//
// Poses are local positions and rotations: recordings are made and replayed in the rival's parent's
// space. A reset (at first activation and at every GhostReset) rewinds to the start and takes the
// rival's current position as the blend's start; the recording itself stays.
//
// Authored: "m_lerpTime" (3 s), "m_useFixedStep" (true), "m_topSpeedModifier" (1).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/events/GameplayEvent.h"
#include "game/meta/competition/ghosts/GhostData.h"
#include "game/util/InterfaceHandle.h"

#include <optional>

namespace TQGameplay {

class IGhostPlayer;

class GhostPlayer : public engine::Component {
    WC_TYPE_NAME(GhostPlayer)
public:
    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    void RegisterAIController(IGhostPlayer* ai) { m_aiController.Assign(ai); }
    void StartPlayback(GhostData ghostData) {
        m_ghostData = std::move(ghostData);
        ++m_generation;
    }
    // Playback time back by this much, not below 0; events already fired are not fired again.
    void Rewind(float timeToRewind);
    // Kept for the kit's callers: the modifier always goes back to 1.
    void SetSpeedModifier(float) { m_topSpeedModifier = 1; }
    // Back to the start (see above).
    void ResetPlayback();
    // One playback step of delta seconds; what the fixed step or the frame runs.
    void Step(float delta);

    bool IsPlaying() const { return m_ghostData.has_value(); }
    float PlaybackTime() const { return m_time; }
    int LastFrame() const { return m_lastFrame; }
    float LerpTime() const { return m_lerpTime; }
    float SpeedControl() const { return m_rubberBandSpeedControl; }

    static void SendGhostResetEvent() { s_ghostReset.Raise(); }
    static void SubscribeGhostReset(const GameplayDelegate<>& callback) { s_ghostReset.Subscribe(callback); }
    static void UnsubscribeGhostReset(const GameplayDelegate<>& callback) {
        s_ghostReset.Unsubscribe(callback);
    }

private:
    void GhostPlayer_GhostReset() { ResetPlayback(); }

    TQCore::InterfaceHandle<IGhostPlayer> m_aiController;
    std::optional<GhostData> m_ghostData;
    engine::Vec3 m_initialPos{};
    float m_rubberBandSpeedControl = 1;
    float m_time = 0;
    int m_lastFrame = 0;
    float m_topSpeedModifier = 1;
    float m_lerpTime = 3;
    bool m_useFixedStep = true;
    bool m_doRubberBanding = false;
    // Counts recordings given, so a step notices one given by a controller it called.
    unsigned m_generation = 0;

    inline static GameplayEvent<> s_ghostReset{"GhostPlayer.GhostReset"};
};

} // namespace TQGameplay
