// The camera controller over the rig: priorities per shot kind, and the started/finished blend
// reports in order for every change, from direct calls and from the hub's events.
#include "game/core/camera/CameraController.h"
#include "game/core/camera/VirtualCamera.h"
#include "game/core/camera/VirtualCameraBrain.h"
#include "game/core/events/GameplayEvents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Type = CameraController::VirtualCameraType;

// One blend report and the moment it arrived. Equality leaves the time out, so expected lists can
// put 0 there and the tests check times separately with a tolerance.
struct Report {
    bool started;
    Type type;
    double time;
    bool operator==(const Report& o) const { return started == o.started && type == o.type; }
};

// Lets gtest print reports readably when two lists differ. It includes the time, which the
// comparison ignores but which helps to explain a wrong order.
std::ostream& operator<<(std::ostream& os, const Report& r) {
    return os << (r.started ? "started " : "finished ") << static_cast<int>(r.type) << " at " << r.time;
}

// Shots: start, follow, two focus shots (own maxima), drill; no overview entry.
constexpr const char* SCENE = R"({"objects": [
  {"name": "Main Camera", "id": "cam", "tag": "MainCamera", "components": [
    {"type": "CameraComponent"}, {"type": "CameraBrain", "m_blendTime": 0.5, "m_blendEase": 0}]},
  {"name": "Start", "id": "start", "position": [0, 20, -10], "components": [{"type": "VirtualCamera"}]},
  {"name": "Follow", "id": "follow", "position": [4, 12, -6], "components": [{"type": "VirtualCamera"}]},
  {"name": "FocusA", "id": "focusA", "components": [{"type": "VirtualCamera", "m_followOffset": [0, 8, -4]}]},
  {"name": "FocusB", "id": "focusB", "components": [{"type": "VirtualCamera"}]},
  {"name": "Drill", "id": "drill", "position": [-3, 6, -3], "components": [{"type": "VirtualCamera"}]},
  {"name": "Controller", "id": "controller", "components": [{"type": "CameraController", "m_cameraBrain": "cam",
    "m_cameras": [
      {"m_camera": {"m_camera": "start", "m_maxPriority": 10, "m_minPriority": 0}, "m_type": 0},
      {"m_camera": {"m_camera": "follow", "m_maxPriority": 11, "m_minPriority": 1}, "m_type": 1},
      {"m_camera": {"m_camera": "focusA", "m_maxPriority": 20, "m_minPriority": 2}, "m_type": 3},
      {"m_camera": {"m_camera": "focusB", "m_maxPriority": 15, "m_minPriority": 3}, "m_type": 3},
      {"m_camera": {"m_camera": "drill"}, "m_type": 4}]}]}
]})";

// Writes SCENE to a temporary folder, loads it as a stage and records every started and finished
// report in m_reports. Tests step time with Run, then compare the order of reports, the shots'
// priorities and the brain's live camera.
class CameraControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        m_dir = fs::temp_directory_path() / ("wc_camctl_" + std::to_string(::getpid()));
        fs::create_directories(m_dir / "scenes");
        std::ofstream(m_dir / "scenes/Stage.json") << SCENE;
        engine::Resources::SetRoot(m_dir.string());
        engine::SetLogSink([this](const std::string& l) { m_log.push_back(l); });
        // Subscribed before the load, because the controller reports its opening shot by itself
        // and the first test expects that pair.
        GameplayEvents::SubscribeStartedCameraBlendingEvent(Started());
        GameplayEvents::SubscribeFinishedCameraBlendingEvent(Finished());
        m_world.GetScenes().LoadSceneNow("Stage");
        m_controller = m_world.FindObjectOfType<CameraController>();
        m_brain = m_world.FindObjectOfType<CameraBrain>();
    }
    void TearDown() override {
        GameplayEvents::UnsubscribeStartedCameraBlendingEvent(Started());
        GameplayEvents::UnsubscribeFinishedCameraBlendingEvent(Finished());
        // The sink captures this fixture and must not outlive it.
        engine::SetLogSink({});
        engine::Resources::Clear();
        fs::remove_all(m_dir);
    }
    // Each call makes a new lambda, so the address passed to Bind is what ties the delegate built
    // in TearDown to the one subscribed in SetUp. Changing it in one place only would leave the
    // subscription behind.
    GameplayEvents::CameraTypeDelegate Started() {
        return GameplayEvents::CameraTypeDelegate::Bind(&m_reports, [this](Type t) {
            m_reports.push_back({true, t, engine::Time::TimeAsDouble()});
        });
    }
    GameplayEvents::CameraTypeDelegate Finished() {
        return GameplayEvents::CameraTypeDelegate::Bind(&m_finishedToken, [this](Type t) {
            m_reports.push_back({false, t, engine::Time::TimeAsDouble()});
        });
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            m_world.Frame(1.0 / 60);
        }
    }
    VirtualCamera* Shot(const std::string& name) const {
        engine::GameObject* go = m_world.Find(name);
        return go ? go->GetComponent<VirtualCamera>() : nullptr;
    }
    // Lists priorities in the fixed order Start, Follow, FocusA, FocusB, Drill, which the expected
    // lists in the tests rely on. Each name must be a shot in SCENE.
    std::vector<int> Priorities() const {
        std::vector<int> p;
        for (const char* n : {"Start", "Follow", "FocusA", "FocusB", "Drill"}) {
            p.push_back(Shot(n)->GetPriority());
        }
        return p;
    }
    // Returns the time of the first matching report, or -1 if there is none. Tests clear m_reports
    // before a new sequence, otherwise an older report of the same kind would be found.
    double TimeOf(bool started, Type type) const {
        for (const Report& r : m_reports) {
            if (r.started == started && r.type == type) {
                return r.time;
            }
        }
        return -1;
    }

    fs::path m_dir;
    std::vector<std::string> m_log;
    std::vector<Report> m_reports;
    int m_finishedToken = 0; // names the finished subscription
    engine::World m_world;
    CameraController* m_controller = nullptr;
    CameraBrain* m_brain = nullptr;
};

} // namespace

TEST_F(CameraControllerTest, OpensOnTheStartShotAndReportsEachChangeStartedThenFinished) {
    ASSERT_NE(m_controller, nullptr);
    ASSERT_EQ(m_controller->GetCameras().size(), 5u);
    ASSERT_EQ(m_controller->GetCameraBrain(), m_brain);
    Run(0.2);
    EXPECT_TRUE(m_log.empty()) << m_log.front();
    // Start is at its maximum of 10 and the others rest at their minimum. Drill's entry in SCENE
    // sets no priorities and reads 0.
    EXPECT_EQ(Priorities(), (std::vector<int>{10, 1, 2, 3, 0}));
    EXPECT_EQ(m_brain->GetLiveCamera(), Shot("Start"));
    // The opening shot is a cut: finished at the first look, 0.05 s on.
    ASSERT_EQ(m_reports, (std::vector<Report>{{true, Type::START, 0}, {false, Type::START, 0}}));
    // The wait can only end on a frame, so the tolerance is just over one frame.
    EXPECT_NEAR(m_reports[1].time - m_reports[0].time, CameraController::CAMERA_BLENDING_MIN, 1.01 / 60);

    m_reports.clear();
    m_controller->ChangeCamera(Type::FOLLOW);
    EXPECT_EQ(m_reports, (std::vector<Report>{{true, Type::FOLLOW, 0}})) << "started is raised at once";
    // Follow rises to its maximum of 11 while Start falls back to its minimum of 0.
    EXPECT_EQ(Priorities(), (std::vector<int>{0, 11, 2, 3, 0}));
    // 0.3 s lies inside the 0.5 s blend, so no finish may have come yet. The 0.4 s run after it
    // passes the end of the blend with room to spare.
    Run(0.3);
    EXPECT_TRUE(m_brain->IsBlending());
    EXPECT_EQ(m_reports.size(), 1u) << "no finish while the brain blends";
    Run(0.4);
    ASSERT_EQ(m_reports, (std::vector<Report>{{true, Type::FOLLOW, 0}, {false, Type::FOLLOW, 0}}));
    // The brain starts in the next LateUpdate and the report looks before the brain each frame,
    // so the finish trails the blend's end by up to two frames.
    EXPECT_NEAR(m_reports[1].time - m_reports[0].time, 0.5, 2.5 / 60) << "finished when the blend ends";
    EXPECT_EQ(m_brain->GetTransform()->GetPosition(), (engine::Vec3{4, 12, -6}));

    // Two shots of one kind both rise to their own maxima; the higher one is filmed.
    m_reports.clear();
    m_controller->ChangeCamera(Type::FOCUS);
    EXPECT_EQ(Priorities(), (std::vector<int>{0, 1, 20, 15, 0}));
    Run(1.0);
    EXPECT_EQ(m_brain->GetLiveCamera(), Shot("FocusA"));
    EXPECT_EQ(m_reports, (std::vector<Report>{{true, Type::FOCUS, 0}, {false, Type::FOCUS, 0}}));
}

TEST_F(CameraControllerTest, OverlappingChangesEachGetTheirOwnPairAndAMissingKindStillReports) {
    Run(0.2);
    m_reports.clear();
    // The drill blend is only 0.1 s old when the next change arrives, so two finishes are
    // outstanding at once. Neither may be swallowed or merged, and they come in the order of their
    // starts.
    m_controller->ChangeCamera(Type::DRILL);
    Run(0.1);
    m_controller->ChangeCamera(Type::OVERVIEW); // no shot of that kind: all drop to their minimum
    EXPECT_EQ(Priorities(), (std::vector<int>{0, 1, 2, 3, 0}));
    Run(1.5);
    const std::vector<Report> expected = {{true, Type::DRILL, 0},
                                          {true, Type::OVERVIEW, 0},
                                          {false, Type::DRILL, 0},
                                          {false, Type::OVERVIEW, 0}};
    EXPECT_EQ(m_reports, expected);
    // The brain's own rule picks among equals: FocusB has the highest minimum.
    EXPECT_EQ(m_brain->GetLiveCamera(), Shot("FocusB"));
}

TEST_F(CameraControllerTest, WithoutABrainOrWithACutTheFinishComesAtTheFirstLook) {
    Run(0.2);
    // The cut goes first, while the brain is still attached; the second pass detaches it.
    for (bool noBrain : {false, true}) {
        SCOPED_TRACE(noBrain ? "no brain" : "cut");
        m_brain->SetBlend(0, TQCore::TQEase::Type::LINEAR);
        m_controller->SetCameraBrain(noBrain ? nullptr : m_brain);
        m_reports.clear();
        // The second pass asks for another kind than the first, so that each pass makes a real
        // change of shot.
        m_controller->ChangeCamera(noBrain ? Type::START : Type::DRILL);
        Run(0.2);
        ASSERT_EQ(m_reports.size(), 2u);
        EXPECT_FALSE(m_reports[1].started);
        // The finish may not come before the minimum wait, less a rounding allowance, nor more
        // than about one frame after it.
        EXPECT_GE(m_reports[1].time - m_reports[0].time, CameraController::CAMERA_BLENDING_MIN - 1e-6);
        EXPECT_LE(m_reports[1].time - m_reports[0].time, CameraController::CAMERA_BLENDING_MIN + 1.01 / 60);
    }
}

TEST_F(CameraControllerTest, FocusRequestsFollowTheTargetThenReturnToFollow) {
    Run(0.2);
    engine::GameObject* target = engine::GameObject::Create("Deposit");
    target->GetTransform()->SetPosition({5, 0, 5});
    m_reports.clear();
    GameplayEvents::SendFocusCameraTargetEvent(target->GetTransform(), 0.25f, 0.8f);
    // Both focus shots get the target as soon as the event is sent, although the switch itself
    // waits 0.25 s. Drill is of another kind and must keep none.
    EXPECT_EQ(Shot("FocusA")->GetFollowTarget(), target->GetTransform()) << "the target is set at once";
    EXPECT_EQ(Shot("FocusB")->GetFollowTarget(), target->GetTransform());
    EXPECT_EQ(Shot("Drill")->GetFollowTarget(), nullptr);
    EXPECT_TRUE(m_reports.empty());
    // The sequence needs about 0.25 + 0.8 + 0.5 = 1.55 s for the delay, the hold and the blend
    // back, so 2.5 s covers it.
    Run(2.5);
    const std::vector<Report> expected = {
        {true, Type::FOCUS, 0}, {false, Type::FOCUS, 0}, {true, Type::FOLLOW, 0}, {false, Type::FOLLOW, 0}};
    ASSERT_EQ(m_reports, expected);
    // Clock time at which the event was sent, after the 12 frames of Run(0.2).
    double sent = 0.2;
    EXPECT_NEAR(TimeOf(true, Type::FOCUS) - sent, 0.25, 1.5 / 60);
    EXPECT_NEAR(TimeOf(true, Type::FOLLOW) - TimeOf(true, Type::FOCUS), 0.8, 1.5 / 60);

    // Both delays zero: focus and back on the next frames, still two pairs.
    m_reports.clear();
    GameplayEvents::SendFocusCameraTargetEvent(target->GetTransform(), 0, 0);
    Run(1.5);
    // Here both starts come before either finish, because Follow begins while the focus blend is
    // still running. In the list above, the 0.8 s hold outlasts the 0.5 s blend, so Focus finishes
    // before Follow starts.
    const std::vector<Report> quick = {
        {true, Type::FOCUS, 0}, {true, Type::FOLLOW, 0}, {false, Type::FOCUS, 0}, {false, Type::FOLLOW, 0}};
    EXPECT_EQ(m_reports, quick);
    EXPECT_LE(TimeOf(true, Type::FOLLOW) - TimeOf(true, Type::FOCUS), 1.01 / 60);
}

TEST_F(CameraControllerTest, OverviewReturnsToFollowAndAFullVehicleEndsOnTheEndShot) {
    Run(0.2);
    m_reports.clear();
    // A hold of 0.8 s is longer than the 0.5 s blend, so the overview's finish is expected before
    // the return to Follow.
    m_controller->SwitchToOverviewCamera(0.8f);
    Run(2.0);
    EXPECT_EQ(m_reports, (std::vector<Report>{{true, Type::OVERVIEW, 0},
                                              {false, Type::OVERVIEW, 0},
                                              {true, Type::FOLLOW, 0},
                                              {false, Type::FOLLOW, 0}}));
    EXPECT_NEAR(TimeOf(true, Type::FOLLOW) - TimeOf(true, Type::OVERVIEW), 0.8, 1.5 / 60);
    m_reports.clear();
    GameplayEvents::SendVehicleFullEvent();
    Run(1.0);
    EXPECT_EQ(m_reports, (std::vector<Report>{{true, Type::END, 0}, {false, Type::END, 0}}));

    // A focus or overview still running when the vehicle fills does not take the camera off the end.
    for (bool overview : {false, true}) {
        SCOPED_TRACE(overview ? "overview" : "focus");
        GameplayEvents::SendLevelGeneratedEvent(); // a new stage
        Run(1.0);
        engine::GameObject* target = engine::GameObject::Create("Deposit");
        if (overview) {
            m_controller->SwitchToOverviewCamera(0.8f);
        } else {
            GameplayEvents::SendFocusCameraTargetEvent(target->GetTransform(), 0.4f, 0.8f);
        }
        // Short enough that the focus, due at 0.4 s, has not switched yet, while the overview
        // already has and still has its return ahead. The 2 s run after the vehicle fills covers
        // the moments when those switches would have come.
        Run(0.1);
        m_reports.clear();
        GameplayEvents::SendVehicleFullEvent();
        Run(2.0);
        // Only starts are collected: a change made before the list was cleared can still report
        // its finish, which says nothing about a new switch.
        std::vector<Type> switches;
        for (const Report& r : m_reports) {
            if (r.started) {
                switches.push_back(r.type);
            }
        }
        EXPECT_EQ(switches, std::vector<Type>{Type::END});
    }
}

TEST_F(CameraControllerTest, ADestroyedControllerStopsListeningAndReporting) {
    Run(0.2);
    m_controller->ChangeCamera(Type::FOLLOW);
    // Drops the started report of the change just made. Its finish is still outstanding when the
    // controller is destroyed, and it must not arrive during the next second.
    m_reports.clear();
    engine::Destroy(m_controller->GetGameObject());
    Run(1.0);
    // These events would move the camera if the controller were still subscribed, so an empty list
    // also shows that it stopped listening.
    GameplayEvents::SendVehicleFullEvent();
    engine::Transform* none = nullptr;
    GameplayEvents::SendFocusCameraTargetEvent(none, 0, 0);
    Run(0.5);
    EXPECT_TRUE(m_reports.empty());
}

TEST(CameraControllerFirstShot, DependsOnLevelTutorialAndIntro) {
    struct Case {
        int level;
        bool tutorialFocusing, introCompleted;
        Type expected;
    };
    // At level 0 a focusing tutorial wins whether or not the intro is done. At level 3 the
    // tutorial flag has no effect, and the intro alone decides: Start until it is completed,
    // Follow afterwards.
    const Case cases[] = {
        {0, true, false, Type::FOCUS},  {0, true, true, Type::FOCUS},  {0, false, false, Type::START},
        {0, false, true, Type::FOLLOW}, {3, true, false, Type::START}, {3, true, true, Type::FOLLOW},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CameraController::FirstShot(c.level, c.tutorialFocusing, c.introCompleted), c.expected)
            << "level " << c.level << " focusing " << c.tutorialFocusing << " intro " << c.introCompleted;
    }
}
