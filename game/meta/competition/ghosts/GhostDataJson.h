#pragma once
// The ghost file's text: UTF-8 JSON of one GhostData, members always present and in the kit's order:
//     {"m_fileName": "Track_l1_g0", "m_recordingTime": 12.5, "m_frameRate": 30,
//      "m_frames": [{"position": {"x":0,"y":0,"z":0}, "rotation": {"x":0,"y":0,"z":0,"w":1},
//                    "events": 40, "metadata": [{"key": 1, "vector3Value": {"x":0,"y":0,"z":0},
//                                                "integerValue": 3, "floatValue": 0}]}, …]}
//
// Parse is the one door for outside text (files from disk, fuzzing): it answers a recording or a
// refusal with its reason, never throws and never keeps a half-read recording. Refused: text that is
// not JSON, missing or mistyped members, numbers no float holds, a frame rate that is not positive
// (or above MAX_FRAME_RATE), more than MAX_FRAMES frames or MAX_METADATA tagged values in one frame,
// and nesting deeper than the format has. Extra members are ignored; metadata may be absent.
#include "game/meta/competition/ghosts/GhostData.h"

#include <string>
#include <string_view>

namespace TQGameplay {

class GhostDataJson {
public:
    static constexpr std::size_t MAX_TEXT_BYTES = 16u << 20;
    static constexpr std::size_t MAX_FRAMES = 200000;
    static constexpr std::size_t MAX_METADATA = 256;
    static constexpr float MAX_FRAME_RATE = 1000;

    static std::string Write(const GhostData& data);
    // True with `out` filled; false with `why` saying what was wrong (and `out` untouched).
    static bool Parse(std::string_view text, GhostData& out, std::string* why = nullptr);
};

} // namespace TQGameplay
