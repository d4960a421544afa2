#pragma once
// One recorded run, as a ghost file holds it: poses at a fixed frame rate, with the events and tagged
// values recorded between frames. Frame k is the pose k / m_frameRate seconds after the start.
#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace TQGameplay {

// A tagged value; the member of its kind holds it and the others are zero.
struct GhostMetadata {
    enum class Kind { VECTOR3, INTEGER, FLOAT };

    int key = 0;
    engine::Vec3 vector3Value{};
    int integerValue = 0;
    float floatValue = 0;

    bool operator==(const GhostMetadata&) const = default;
};

struct GhostFrame {
    engine::Vec3 position{};
    engine::Quat rotation{};
    // Bit n set: event n (event & 31) was recorded since the previous frame. Bit 31 makes the stored
    // integer negative; read it as unsigned.
    std::uint32_t events = 0;
    std::vector<GhostMetadata> metadata;

    bool operator==(const GhostFrame&) const = default;
};

struct GhostData {
    std::string m_fileName;
    float m_recordingTime = 0;
    float m_frameRate = 30;
    std::vector<GhostFrame> m_frames;

    bool operator==(const GhostData&) const = default;
};

} // namespace TQGameplay
