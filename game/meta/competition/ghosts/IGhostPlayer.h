#pragma once
// The rival's controller a GhostPlayer drives: each step's pose, the recorded events as playback passes
// them, the end of the recording, whether the rival is moving now (playback waits while it is not),
// and its rubber-banding speed factor.
#include "engine/core/Math.h"
#include "game/meta/competition/ghosts/GhostData.h"

#include <vector>

namespace TQGameplay {

class IGhostPlayer {
public:
    virtual ~IGhostPlayer() = default;
    // metadata: the tagged values of the last frame passed in this step; null when none was passed.
    virtual void SetRecordData(const engine::Vec3& position, const engine::Quat& rotation,
                               const std::vector<GhostMetadata>* metadata) = 0;
    virtual void TriggerEvent(int recordedEvent, const std::vector<GhostMetadata>& metadata) = 0;
    virtual void Finish() = 0;
    virtual bool IsMoving() = 0;
    virtual float RubberBandingValue() = 0;
};

} // namespace TQGameplay
