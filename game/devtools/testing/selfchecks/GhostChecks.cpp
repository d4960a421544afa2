// The library's own marked checks of ghost recordings, run by the showcase's test page.
#include "game/devtools/testing/TQUnitTestRegistry.h"
#include "game/meta/competition/ghosts/GhostDataJson.h"

namespace TQCore::UnitTest {

using TQGameplay::GhostData;
using TQGameplay::GhostDataJson;

// Checks that Write and Parse agree with each other, and that Parse leaves its output alone when
// it refuses a text.
class GhostChecks {
public:
    static void FileTextRoundTrip(TQUnitTestCallback& callback) {
        GhostData data;
        data.m_fileName = "Track_lCheck_g0";
        data.m_recordingTime = 1.25f;
        data.m_frameRate = 30;
        for (int i = 0; i < 4; ++i) {
            TQGameplay::GhostFrame frame;
            frame.position = {0.1f * i, 0, -0.3f * i};
            frame.rotation = engine::Quat::Euler(0, 10.0f * i, 0);
            // The last frame's events have the top bit set: 0x80000008 is 2147483656, above the
            // signed 32-bit maximum of 2147483647, so a signed reading would not bring it back.
            frame.events = i == 3 ? 0x80000008u : 0u;
            // One frame alone carries metadata, so frames with and without it are both covered.
            if (i == 2) {
                frame.metadata.push_back({7, {1, 2, 3}, 0, 0});
            }
            data.m_frames.push_back(frame);
        }
        GhostData back;
        // The comparison runs only if Parse succeeded.
        callback.Check(GhostDataJson::Parse(GhostDataJson::Write(data), back) && back == data);
    }

    static void DamagedFileRefused(TQUnitTestCallback& callback) {
        GhostData back;
        back.m_fileName = "untouched";
        // The first text breaks off inside the frame list; the second is complete JSON, but with a
        // frame rate of 0 and no frames. Both carry the name "x", so a parser that filled in
        // fields before refusing would overwrite "untouched".
        const bool refused = !GhostDataJson::Parse("{\"m_fileName\": \"x\", \"m_frames\": [", back) &&
                             !GhostDataJson::Parse(R"({"m_fileName":"x","m_recordingTime":1,"m_frameRate":0,
                                                      "m_frames":[]})",
                                                   back);
        callback.Check(refused && back.m_fileName == "untouched");
    }
};

TQ_UNIT_TEST(GhostChecks, FileTextRoundTrip, UnitTestType::EDIT_MODE, "Ghosts",
             "A recording reads back from its file text frame for frame", 1);
TQ_UNIT_TEST(GhostChecks, DamagedFileRefused, UnitTestType::EDIT_MODE, "Ghosts",
             "A damaged recording is refused and nothing is half read", 2);

} // namespace TQCore::UnitTest
