// Ghosts: recording at the frame rate with events and tagged values, the files a level's recordings
// make, playback that replays them frame for frame, and names and files from outside that must not
// reach past the data folder or stop the run.
#include "game/meta/competition/ghosts/GhostDataJson.h"
#include "game/meta/competition/ghosts/GhostFiles.h"
#include "game/meta/competition/ghosts/GhostManager.h"
#include "game/meta/competition/ghosts/GhostPlayer.h"
#include "game/meta/competition/ghosts/IGhostPlayer.h"
#include "game/util/files/DataFileName.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/core/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>

using namespace TQGameplay;
using engine::Vec3;

namespace {

// Frames of 1/64 s and recordings at 32 frames a second: every time adds up exactly.
constexpr double FRAME = 1.0 / 64.0;
// A recorded frame lasts 1/32 s, two steps of FRAME. Both numbers are powers of two, so their sums
// are exact in binary and frame counts can be compared with plain equality.
constexpr float RATE = 32;

class GhostTest : public LogCaptureTest {
protected:
    void SetUp() override {
        LogCaptureTest::SetUp();
        GhostFiles::SetDataFolder(m_dir.Path());
        manager = GhostManager::Instance();
        engine::FieldSet fields(m_rate, nullptr, "test");
        manager->Fields(fields);
    }
    void TearDown() override {
        // The data folder is shared static state. Left pointing at m_dir, it would name a deleted
        // folder once this test is over.
        GhostFiles::SetDataFolder({});
        LogCaptureTest::TearDown();
    }
    // A run of `frames` frames along x at 3 m/s, recorded every frame.
    void RecordRun(int frames, const std::function<void(int)>& during = {}) {
        manager->StartRecording({0, 0, 0}, engine::Quat::Identity());
        for (int i = 1; i <= frames; ++i) {
            // Time has to move before Record is called, because elapsed time decides whether that
            // call writes a frame. `during` runs between the two, so the events and values it adds
            // are already pending when call i is made.
            world.Frame(FRAME);
            if (during) {
                during(i);
            }
            manager->Record({static_cast<float>(3.0 * i * FRAME), 0, 0}, engine::Quat::Euler(0, i * 1.0f, 0));
        }
    }
    std::string Folder() const { return m_dir.Path() + "/" + GhostFiles::DATA_SUBFOLDER; }

    const nlohmann::json m_rate{{"m_frameRate", RATE}};
    testsupport::TempDir m_dir;
    engine::World world;
    GhostManager* manager = nullptr;
};

// A rival's controller that writes down what playback hands it.
struct Rival final : IGhostPlayer {
    std::vector<Vec3> poses;
    std::vector<std::pair<int, size_t>> events; // event number, metadata entries of its frame
    int finishes = 0;
    bool moving = true;
    // A factor of 1 leaves playback at the recorded speed. The frame-for-frame test relies on this
    // when it works out times from the step count alone.
    float factor = 1;
    void SetRecordData(const Vec3& p, const engine::Quat&, const std::vector<GhostMetadata>*) override {
        poses.push_back(p);
    }
    void TriggerEvent(int e, const std::vector<GhostMetadata>& m) override {
        events.emplace_back(e, m.size());
    }
    void Finish() override { ++finishes; }
    bool IsMoving() override { return moving; }
    float RubberBandingValue() override { return factor; }
};

} // namespace

TEST_F(GhostTest, RecordingWritesAFramePerBoundaryWithItsEventsAndValues) {
    RecordRun(12, [this](int frame) {
        // Call 4 falls between two boundaries and writes nothing itself, so its events and values
        // have to wait for call 5, which writes frames[2].
        if (frame == 4) {
            manager->RecordEvent(3);
            // A frame's events are a set of bits, so the second 3 changes nothing: 1 << 3 is 8, 1
            // << 5 is 32, and together they make the 40 expected below.
            manager->RecordEvent(3);
            manager->RecordEvent(37); // 37 & 31 = 5
            manager->AddMetadata(7, 2.5f);
            manager->AddMetadata(8, Vec3{1, 2, 3});
        }
    });
    // Twice as many calls as frames: the first call after each boundary (calls 3, 5, …) writes one.
    const auto& frames = manager->RecordedFrames();
    ASSERT_EQ(frames.size(), 6u);
    EXPECT_EQ(frames[0].position, Vec3{}) << "frame 0 is the starting pose";
    EXPECT_EQ(frames[0].events, 0u);
    const GhostFrame& withEvents = frames[2];
    EXPECT_EQ(withEvents.events, 40u) << "bits 3 and 5";
    ASSERT_EQ(withEvents.metadata.size(), 2u);
    // The members are key, vector, integer and float. The type of the value passed to AddMetadata
    // picks the one that is filled, and the others stay zero.
    EXPECT_EQ(withEvents.metadata[0], (GhostMetadata{7, {}, 0, 2.5f}));
    EXPECT_EQ(withEvents.metadata[1], (GhostMetadata{8, {1, 2, 3}, 0, 0}));
    EXPECT_EQ(frames[3].events, 0u) << "the pending events went with their frame";
    EXPECT_TRUE(frames[3].metadata.empty());

    manager->FinishRecording("2");
    EXPECT_FALSE(manager->IsRecording());
    // The finishing time covers all twelve world frames, 12 / 64 = 0.1875 s, although the last
    // recorded frame was written at call 11.
    EXPECT_NEAR(manager->FinishingTime(), 12 * FRAME, 1e-4);
    EXPECT_EQ(manager->LastSavedFileName(), "Track_l2_g0");
    EXPECT_TRUE(std::filesystem::is_regular_file(Folder() + "/Track_l2_g0.bytes"));
}

// Numbering carries on from the files a level already has: three recordings become g0, g1 and g2,
// so index 3 is still absent. Level 8 has a count of its own and starts from none.
TEST_F(GhostTest, EachFinishedRecordingIsTheLevelsNextFile) {
    for (int i = 0; i < 3; ++i) {
        RecordRun(6);
        manager->FinishRecording("7");
    }
    EXPECT_EQ(manager->LastSavedFileName(), "Track_l7_g2");
    EXPECT_EQ(manager->FileCount("7"), 3);
    EXPECT_TRUE(GhostManager::GhostFileExists("7", 1));
    EXPECT_FALSE(GhostManager::GhostFileExists("7", 3));
    EXPECT_EQ(manager->FileCount("8"), 0);
}

// Play keeps adding laps; a level's recordings stop growing at the cap and keep the fastest.
TEST_F(GhostTest, AFullLevelReplacesADamagedRecordingElseTheSlowest) {
    const int cap = GhostFiles::MAX_RECORDINGS_PER_LEVEL;
    for (int i = 0; i < cap; ++i) {
        // Recording 5 lasts 40 frames and the others 6, 7 or 8, so exactly one is the slowest and
        // the file that has to give way is known in advance.
        RecordRun(i == 5 ? 40 : 6 + i % 3);
        manager->FinishRecording("4");
    }
    ASSERT_EQ(manager->FileCount("4"), cap);
    RecordRun(8);
    manager->FinishRecording("4");
    EXPECT_EQ(manager->LastSavedFileName(), "Track_l4_g5") << "the slowest lap gave way";
    EXPECT_EQ(manager->FileCount("4"), cap);

    std::ofstream(Folder() + "/Track_l4_g9.bytes") << "{";
    // Fifty frames are slower than every other lap, yet this one is still saved: the damaged file
    // is picked before times are compared.
    RecordRun(50);
    manager->FinishRecording("4");
    EXPECT_EQ(manager->LastSavedFileName(), "Track_l4_g9") << "a damaged recording goes first";
    EXPECT_FALSE(GhostManager::GhostFileExists("4", cap));
    ASSERT_EQ(manager->BuildFileNamesForLevel("4", GhostManager::CompareType::TIME), cap);
    EXPECT_NEAR(manager->GetGhostData(0)->m_recordingTime, 6 * FRAME, 1e-4);
}

TEST_F(GhostTest, ARecordingIsReplayedFrameForFrame) {
    RecordRun(60, [this](int frame) {
        // Call 30 writes no frame; call 31 does, as frames[15], and carries the event and the
        // single metadata entry. Event 31 uses the top bit of the 32-bit set, which becomes the
        // sign when the set is stored as a signed number.
        if (frame == 30) {
            manager->RecordEvent(31);
            manager->AddMetadata(1, 9);
        }
    });
    manager->FinishRecording("1");
    ASSERT_EQ(manager->BuildFileNamesForLevel("1", GhostManager::CompareType::TIME), 1);
    const GhostData recorded = *manager->GetGhostData(0);
    ASSERT_EQ(recorded.m_frames, manager->RecordedFrames()) << "the file holds the recording as it was";

    engine::GameObject* go = engine::GameObject::Create("Ghost");
    auto* player = go->AddComponent<GhostPlayer>();
    Rival rival;
    player->RegisterAIController(&rival);
    world.Frame(FRAME); // the player resets as it starts
    player->StartPlayback(recorded);
    // Step by step, half a frame of the recording at a time.
    const float half = 0.5f / recorded.m_frameRate;
    // Sixty calls give 30 frames, so playback spans 29 intervals and ends at step 58. The limit of
    // 1000 turns a playback that never finishes into a failed test instead of a hang.
    for (int i = 1;; ++i) {
        if (!player->IsPlaying()) {
            break;
        }
        player->Step(half);
        ASSERT_LT(i, 1000);
    }
    // Each pose lies on the straight line between the two frames around its time.
    const size_t n = recorded.m_frames.size();
    // Two steps for each of 29 intervals make 58. The step that reaches the last frame finishes
    // without handing over a pose, which leaves 57.
    ASSERT_EQ(rival.poses.size(), 2 * (n - 1) - 1);
    for (size_t k = 1; k < rival.poses.size(); ++k) {
        const double t = static_cast<double>(k) * 0.5;
        // Step k lies at k / 2 recorded frames: k = 5 gives t = 2.5, so b = 2 and s = 0.5, halfway
        // from frame 2 to frame 3.
        const size_t b = static_cast<size_t>(t);
        const float s = static_cast<float>(t - b);
        Vec3 want = Vec3::Lerp(recorded.m_frames[b].position, recorded.m_frames[b + 1].position, s);
        const float time = static_cast<float>(k) * half;
        // At first the ghost is eased from where it stands, the origin here, onto the recorded
        // path. The path's share grows from 0 to 1 over LerpTime, and from then on the recorded
        // pose counts alone.
        if (time < player->LerpTime()) {
            want = Vec3::Lerp(Vec3{}, want, time / player->LerpTime());
        }
        ASSERT_NEAR(rival.poses[k - 1].x, want.x, 1e-4f) << "step " << k;
    }
    ASSERT_EQ(rival.events.size(), 1u);
    EXPECT_EQ(rival.events[0], (std::pair<int, size_t>{31, 1u})) << "bit 31 comes back as event 31";
    EXPECT_EQ(rival.finishes, 1);
    player->Step(half);
    EXPECT_EQ(rival.finishes, 1) << "Finish once, then nothing plays";
}

TEST_F(GhostTest, PlaybackWaitsForItsControllerAndRewindsNoFurtherThanTheStart) {
    RecordRun(30);
    manager->FinishRecording("1");
    manager->BuildFileNamesForLevel("1", GhostManager::CompareType::FRAMES);
    auto* player = engine::GameObject::Create("Ghost")->AddComponent<GhostPlayer>();
    player->StartPlayback(*manager->GetGhostData(0));
    // The two idle steps must be dropped, not saved up: if they counted, the check after the first
    // rewind would find 0.35 s instead of 0.15.
    player->Step(0.1f);
    EXPECT_EQ(player->PlaybackTime(), 0.0f) << "no controller: nothing plays";
    Rival rival;
    rival.moving = false;
    player->RegisterAIController(&rival);
    player->Step(0.1f);
    EXPECT_EQ(player->PlaybackTime(), 0.0f) << "the rival is not moving";
    rival.moving = true;
    // 0.2 s at 32 frames a second is 6.4 frames, so frame 6 is the last one passed. The recording
    // has 15 frames and lasts 0.4375 s, so its end is not reached.
    player->Step(0.2f);
    player->Rewind(0.05f);
    EXPECT_NEAR(player->PlaybackTime(), 0.15f, 1e-5f);
    // Rewinding past the start stops at zero, while the last frame passed stays at 6. Time and
    // events are tracked apart, so going back does not make old events new again.
    player->Rewind(5);
    EXPECT_EQ(player->PlaybackTime(), 0.0f);
    EXPECT_EQ(player->LastFrame(), 6) << "events already fired stay fired";
}

TEST_F(GhostTest, ALevelsRecordingsLoadInOrderAndADamagedOneIsPassedOverWithOneLine) {
    // These are saved as g0, g1 and g2. The 12-frame lap is the fastest and is the one damaged
    // next, so if it were wrongly kept it would come first by time.
    for (int frames : {30, 12, 20}) {
        RecordRun(frames);
        manager->FinishRecording("3");
    }
    // Recording 1 is damaged on disk.
    std::ofstream(Folder() + "/Track_l3_g1.bytes") << R"({"m_fileName": "Track_l3_g1", "m_frames": [)";
    Lines().clear();
    ASSERT_EQ(manager->BuildFileNamesForLevel("3", GhostManager::CompareType::TIME), 2);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_NE(Lines()[0].find("Track_l3_g1.bytes is damaged"), std::string::npos) << Lines()[0];
    EXPECT_EQ(manager->GetGhostData(0)->m_fileName, "Track_l3_g2") << "the faster first";
    manager->BuildFileNamesForLevel("3", GhostManager::CompareType::FRAMES);
    EXPECT_EQ(manager->GetGhostData(0)->m_fileName, "Track_l3_g0") << "the longer first";
    EXPECT_EQ(manager->GetGhostData(2), nullptr);
    EXPECT_EQ(manager->GetAndRemoveGhostData(0)->m_fileName, "Track_l3_g0");
    EXPECT_EQ(manager->GetNumLoadedRecordings(), 1);
}

// Names that come from data never lead outside the ghost folder, for reading or for writing.
TEST_F(GhostTest, NamesFromDataStayInsideTheDataFolder) {
    // Something outside the ghost folder that a name might try to reach.
    std::ofstream(m_dir.Path() + "/Track_lx_g0.bytes") << GhostDataJson::Write(GhostData{});
    RecordRun(4);
    const std::string outside = m_dir.Path() + "/escaped";
    // The decoy is a complete recording that parses, so a name that did reach it would load and
    // fail the test, not be turned down for its contents.
    for (const std::string& name :
         {std::string("../Track_lx_g0"), std::string("../../escaped"), std::string("sub/Track_l1_g0"),
          std::string("..\\Track_lx_g0"), outside, std::string("CON"), std::string("nul.txt"),
          std::string("LPT1"), std::string(""), std::string("a\nb")}) {
        SCOPED_TRACE(name);
        Lines().clear();
        EXPECT_FALSE(manager->LoadGhostData(name).has_value());
        EXPECT_EQ(Lines().size(), 1u) << "one line says why";
        EXPECT_FALSE(GhostFiles::Exists(name));
    }
    for (const std::string& id : {std::string("/../../x"), std::string("../"), std::string("a/b"),
                                  std::string("\\..\\x"), std::string("x:")}) {
        SCOPED_TRACE(id);
        manager->StartRecording({}, engine::Quat::Identity());
        Lines().clear();
        manager->FinishRecording(id);
        EXPECT_EQ(manager->LastSavedFileName(), "");
        EXPECT_EQ(Lines().size(), 1u);
        EXPECT_EQ(manager->BuildFileNamesForLevel(id, GhostManager::CompareType::TIME), 0);
    }
    // Nothing was written anywhere but the one decoy, and the ghost folder holds nothing.
    size_t files = 0;
    // Walks the whole temporary folder and not just the ghost folder, so a file written one level
    // too high is counted as well.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_dir.Path())) {
        files += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(files, 1u);
    EXPECT_FALSE(std::filesystem::exists(outside));
}

TEST(DataFileName, AcceptsOnlyOnePlainFileName) {
    // A space inside a name is fine, and console.txt shows that a device name has to match as a
    // whole: CON with more letters after it is an ordinary name.
    for (const char* good :
         {"Track_l1_g0.bytes", "CorvaneUnitTestResults_EDIT_MODE.json", "a b", "console.txt"}) {
        EXPECT_TRUE(TQCore::DataFileName::IsPlain(good)) << good;
    }
    // Windows takes CON, NUL, COM1 and the like for devices in upper or lower case and even with
    // an extension, and it drops a dot or space at the end of a name. C:x names a file on a drive
    // without using a slash.
    for (const char* bad :
         {"", ".", "..", "../a", "a/../b", "/etc/passwd", "a\\b", "C:x", ".hidden", "name.", "name ", "CON",
          "con.json", "Nul", "COM1", "lpt9.txt", "AUX", "PRN.bytes", "a\tb"}) {
        std::string why;
        EXPECT_FALSE(TQCore::DataFileName::IsPlain(bad, &why)) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
    EXPECT_FALSE(TQCore::DataFileName::IsPlain(std::string(200, 'a')));
}

// The file's parser: what it reads back and what it refuses.
TEST(GhostDataJson, ReadsWhatItWritesAndRefusesDamagedText) {
    GhostData data;
    data.m_fileName = "Track_l1_g0";
    // 0.1f has no exact binary form. The text has to show the short 0.1 and still read back as the
    // same float.
    data.m_recordingTime = 0.1f;
    data.m_frameRate = 30;
    GhostFrame frame;
    frame.position = {0.1f, -2, 1e-7f};
    frame.rotation = engine::Quat::Euler(10, 20, 30);
    // Bits 0 and 31. As a signed 32-bit number this is 2147483649 - 4294967296 = -2147483647, the
    // text looked for below.
    frame.events = 0x80000001u;
    frame.metadata = {{-4, {1, 2, 3}, 0, 0}, {5, {}, -7, 0}};
    data.m_frames = {frame, GhostFrame{}};
    const std::string text = GhostDataJson::Write(data);
    EXPECT_EQ(text.rfind(R"({"m_fileName":"Track_l1_g0","m_recordingTime":0.1,"m_frameRate":30)", 0), 0u)
        << "members in order, floats as written: " << text.substr(0, 80);
    EXPECT_NE(text.find(R"("events":-2147483647)"), std::string::npos) << "bit 31 stored as a signed set";
    GhostData back;
    ASSERT_TRUE(GhostDataJson::Parse(text, back));
    EXPECT_EQ(back, data);
    ASSERT_TRUE(GhostDataJson::Parse(R"({"m_fileName":"","m_recordingTime":1,"m_frameRate":2.5,"m_frames":[
        {"position":{"x":0,"y":0,"z":0},"rotation":{"x":0,"y":0,"z":0,"w":1},"events":4294967295}]})",
                                     back));
    EXPECT_EQ(back.m_frames[0].events, 0xFFFFFFFFu) << "the unsigned spelling is read too";
    EXPECT_TRUE(back.m_frames[0].metadata.empty()) << "metadata may be absent";

    std::string deep(200, '[');
    const std::string frame0 =
        R"({"position":{"x":0,"y":0,"z":0},"rotation":{"x":0,"y":0,"z":0,"w":1},"events":0})";
    auto with = [&](const std::string& frameText, const std::string& rate = "30") {
        return R"({"m_fileName":"x","m_recordingTime":1,"m_frameRate":)" + rate + R"(,"m_frames":[)" +
               frameText + "]}";
    };
    // Shows that the wrapper parses with a good frame, so a refusal below comes from the damage in
    // that case and not from the text around it.
    ASSERT_TRUE(GhostDataJson::Parse(with(frame0), back));
    // Several cases are well-formed JSON with unusable values: 1e300 fits a double but not a
    // float, and 8589934592 is 2 to the power 33, too large for 32 bits. The metadata entry with
    // three members lacks its fourth.
    const std::string damaged[] = {
        "",
        "not json",
        "[1, 2]",
        deep,
        R"({"m_fileName":"x","m_recordingTime":1,"m_frameRate":30})",
        R"({"m_fileName":7,"m_recordingTime":1,"m_frameRate":30,"m_frames":[]})",
        with(frame0, "0"),
        with(frame0, "-30"),
        with(frame0, "1e300"),
        with(R"({"position":{"x":0,"y":0},"rotation":{"x":0,"y":0,"z":0,"w":1},"events":0})"),
        with(R"({"position":{"x":"0","y":0,"z":0},"rotation":{"x":0,"y":0,"z":0,"w":1},"events":0})"),
        with(R"({"position":{"x":0,"y":0,"z":0},"rotation":{"x":0,"y":0,"z":0,"w":1},"events":1.5})"),
        with(R"({"position":{"x":0,"y":0,"z":0},"rotation":{"x":0,"y":0,"z":0,"w":1},"events":8589934592})"),
        with(
            R"({"position":{"x":0,"y":0,"z":0},"rotation":{"x":0,"y":0,"z":0,"w":1},"events":0,"metadata":[1]})"),
        with(R"({"position":{"x":0,"y":0,"z":0},"rotation":{"x":0,"y":0,"z":0,"w":1},"events":0,
                 "metadata":[{"key":1,"vector3Value":{"x":0,"y":0,"z":0},"integerValue":1}]})"),
        with(frame0 + "," + R"({"position":[[[[[[[[1]]]]]]]]})"),
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text.substr(0, 120));
        GhostData untouched;
        // Parse may fill its output only when the whole text is good. The last case has a good
        // frame before the bad one, so an output written along the way would lose this name.
        untouched.m_fileName = "kept";
        std::string why;
        EXPECT_FALSE(GhostDataJson::Parse(text, untouched, &why));
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(untouched.m_fileName, "kept") << "nothing half read";
    }
}
