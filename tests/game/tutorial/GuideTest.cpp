// What helps the player find things: the screen-edge markers, the guide arrow at the worker's feet
// and the zoom prompt's overview.
#include "game/tutorial/TutorialFixture.h"

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/components/CameraComponent.h"
#include "engine/ui/RectTransform.h"
#include "game/core/camera/CameraController.h"
#include "game/tutorial/guide/CameraZoomPromptController.h"
#include "game/tutorial/guide/OnScreenIndicators.h"
#include "game/tutorial/guide/PlayerFTUEArrow.h"

#include <cmath>

namespace {

using namespace tutorialtest;
using engine::Vec2;
using engine::Vec3;

// Anchored positions are read here from the screen's middle, so they run from -500 to 500 across
// and from -1000 to 1000 up; with the 50 pixel buffer a marker reaches 450 and 950 at most.
constexpr Vec2 SCREEN{1000, 2000};
const engine::TemplateRef MARKER{"Prefabs/Tutorial/ScreenEdgeMarker"};

class GuideTest : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        engine::CameraComponent::SetScreenSize(SCREEN);
        engine::GameObject* go = engine::GameObject::Create("Camera");
        go->SetTag(engine::CameraComponent::MAIN_CAMERA_TAG);
        go->GetTransform()->SetPosition({0, 20, -10});
        go->GetTransform()->SetRotation(engine::Quat::Euler(60, 0, 0));
        m_camera = go->AddComponent<engine::CameraComponent>();
    }
    // A world point at a viewport point, 20 units in front of the camera.
    Vec3 AtViewport(float x, float y) const { return m_camera->ViewportToWorldPoint({x, y, 20}); }
    static engine::GameObject* Target(Vec3 at) {
        engine::GameObject* go = engine::GameObject::Create("Target");
        go->GetTransform()->SetPosition(at);
        return go;
    }
    static Vec2 Placed(const OnScreenIndicatorTargetData& data) {
        return data.indicator->GetComponent<engine::ui::RectTransform>()->GetAnchoredPosition();
    }
    // The way the marker's up points, on screen.
    static Vec3 Pointing(const OnScreenIndicatorTargetData& data) {
        // Turns the up vector by the marker's own rotation: (-1, 0) means it points left, (0, 1)
        // means up.
        return data.indicator->GetTransform()->GetLocalRotation() * Vec3(0, 1, 0);
    }

    engine::CameraComponent* m_camera = nullptr;
};

TEST_F(GuideTest, MarkersSitAtTheEdgeTowardsWhatIsOffScreen) {
    auto* markers = engine::GameObject::Create("Markers")->AddComponent<OnScreenIndicators>();
    markers->SetOptions(/*rotate*/ true, false, false, false);
    int entered = 0;
    int left = 0;
    // At 0.999 of a 1000 wide screen the target stands at pixel 999, inside the 50 pixel buffer
    // yet still on screen, so the buffer must not decide visibility.
    engine::GameObject* near = Target(AtViewport(0.999f, 0.5f));
    engine::GameObject* west = Target(AtViewport(-0.5f, 0.5f));
    const int nearId = markers->AddTarget(
        near, MARKER, false, [&] { ++entered; }, [&] { ++left; });
    const int westId = markers->AddTarget(west, MARKER);
    // The base class has to be named: TutorialFixture's own Step, which builds a tutorial step,
    // hides the one that runs frames.
    PurchaseFixture::Step();
    const auto& data = markers->GetTargets();
    ASSERT_EQ(data.size(), 2u);
    EXPECT_FALSE(data[0].indicator->IsActiveSelf()) << "on screen, at the very edge: no marker";
    EXPECT_EQ(entered, 1);
    ASSERT_TRUE(data[1].indicator->IsActiveSelf());
    EXPECT_NEAR(Placed(data[1]).x, -SCREEN.x / 2 + 50, 0.5f) << "held the edge buffer in";
    EXPECT_NEAR(Placed(data[1]).y, 0, 1.0f);
    EXPECT_NEAR(Pointing(data[1]).x, -1, 1e-3f) << "turned to point left";

    // Leaving the screen snaps the marker to the edge at once, then it glides after a moving target.
    near->GetTransform()->SetPosition(AtViewport(0.5f, 1.6f));
    PurchaseFixture::Step();
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(data[0].indicator->IsActiveSelf());
    EXPECT_NEAR(Placed(data[0]).y, SCREEN.y / 2 - 50, 0.5f);
    EXPECT_NEAR(Pointing(data[0]).y, 1, 1e-3f);
    const Vec2 before = Placed(data[0]);
    near->GetTransform()->SetPosition(AtViewport(1.6f, 1.6f));
    PurchaseFixture::Step();
    // One frame's glide is the screen diagonal, hypot(1000, 2000) or about 2236, times MOVE_SPEED.
    // The match also needs the new edge position to lie at least one such step away.
    const float step = OnScreenIndicators::MOVE_SPEED * std::hypot(SCREEN.x, SCREEN.y);
    EXPECT_NEAR(std::hypot(Placed(data[0]).x - before.x, Placed(data[0]).y - before.y), step, 0.01f);
    // No frame runs between the two moves, so the frames that follow find the target off screen as
    // before and neither count may change.
    near->GetTransform()->SetPosition(AtViewport(0.5f, 0.5f));
    near->GetTransform()->SetPosition(AtViewport(0.5f, 1.6f));
    PurchaseFixture::Step(2);
    EXPECT_EQ(entered, 1) << "each notification once";
    EXPECT_EQ(left, 1);

    // Ids keep naming one entry each after removals.
    markers->RemoveTarget(near);
    // Removing the first entry moves west from index 1 to 0 and puts the new one at 1, so an id
    // taken from the list's size could now repeat west's. A removed id and one never given out
    // both yield -1.
    const int laterId = markers->AddTarget(Target({}), MARKER);
    EXPECT_NE(laterId, westId);
    EXPECT_EQ(markers->GetIndicatorIndex(nearId), -1);
    EXPECT_EQ(markers->GetIndicatorIndex(westId), 0);
    EXPECT_EQ(markers->GetIndicatorIndex(laterId), 1);
    EXPECT_EQ(markers->GetIndicatorIndex(1000), -1);

    markers->Hide();
    // West is still off screen, so this frame would show its marker again if Hide did not outlast
    // the update.
    PurchaseFixture::Step();
    EXPECT_FALSE(markers->GetTargets()[0].indicator->IsActiveSelf());
}

TEST_F(GuideTest, TheArrowFollowsTheNextStepUntilPutOut) {
    Guarded yard = MakeGuarded("yard");
    Guarded deposit = MakeGuarded("deposit");
    PurchaseFixture::Step(); // the items stand at their areas; put them somewhere of their own
    yard.item->GetTransform()->SetPosition({6, 0, 0});
    deposit.item->GetTransform()->SetPosition({0, 0, 8});
    // The first step is due at once; the second waits for yard's area at level 1 and for one pipe
    // connection, which leaves a gap between them where no step is due.
    FTUEController* tutorial = MakeController({Step(yard.item), Step(deposit.item, {yard.area}, 1)});
    engine::GameObject* worker = engine::GameObject::Create("Worker");
    engine::Instantiate("Prefabs/Tutorial/PlayerFTUEArrow", worker->GetTransform());
    PlayerFTUEArrow* arrow = PlayerFTUEArrow::Current();
    ASSERT_NE(arrow, nullptr);
    PurchaseFixture::Step();
    EXPECT_FALSE(arrow->IsShowing()) << "hidden until play starts";

    StartPlay();
    EXPECT_EQ(arrow->GetCurrentTarget(), yard.item->GetTransform());
    EXPECT_NEAR(arrow->GetTransform()->Forward().x, 1, 1e-3f) << "turned at once when it appears";
    EXPECT_NE(arrow->GetTransform()->GetParent(), worker->GetTransform())
        << "no longer turns with the worker";

    // Between two steps it goes out, and comes back for the next one.
    worker->GetTransform()->SetPosition({3, 0, 0});
    Buy(yard.area);
    EXPECT_FALSE(arrow->IsShowing());
    tutorial->IncreaseConnections(1);
    PurchaseFixture::Step(60);
    EXPECT_EQ(arrow->GetCurrentTarget(), deposit.item->GetTransform());
    // (-3, 0, 8) over its length of about 8.54 gives (-0.35, 0, 0.94); a dot product above 0.99
    // allows about 8 degrees off.
    const Vec3 towards = (Vec3(0, 0, 8) - Vec3(3, 0, 0)).Normalized();
    EXPECT_GT(Vec3::Dot(arrow->GetTransform()->Forward(), towards), 0.99f)
        << "turned smoothly to the next step";
    EXPECT_NEAR(arrow->GetTransform()->GetPosition().x, 3, 1e-3f) << "at the worker's feet";

    // Standing on the target keeps the direction.
    worker->GetTransform()->SetPosition({0, 0, 8});
    // The offset to the target is now zero and has no direction, so the arrow has to keep its last
    // heading.
    PurchaseFixture::Step(5);
    EXPECT_GT(Vec3::Dot(arrow->GetTransform()->Forward(), towards), 0.99f);

    // Put out by a null request even with a step pending; a request with a target brings it back.
    GameplayEvents::SendShowFTUEArrowEvent(nullptr);
    PurchaseFixture::Step(2);
    EXPECT_FALSE(arrow->IsShowing());
    EXPECT_EQ(arrow->GetCurrentTarget(), nullptr);
    // The request names yard's area, yet the pending step's item wins: here the request only
    // relights the arrow.
    GameplayEvents::SendShowFTUEArrowEvent(yard.area->GetTransform());
    PurchaseFixture::Step(2);
    EXPECT_EQ(arrow->GetCurrentTarget(), deposit.item->GetTransform()) << "the next step before the request";
    // The deposit was never bought, so its step is still pending when the full vehicle puts the
    // arrow out.
    GameplayEvents::SendVehicleFullEvent();
    PurchaseFixture::Step(2);
    EXPECT_FALSE(arrow->IsShowing());
}

TEST_F(GuideTest, TheZoomPromptShowsTheOverviewOnceTheAreasStand) {
    auto* camera = engine::GameObject::Create("CameraRig")->AddComponent<CameraController>();
    GameManager::Instance()->SetCameraController(camera);
    std::vector<CameraController::VirtualCameraType> shots;
    // The handler writes to a local list, so it must be unsubscribed before the test returns.
    GameplayEvents::SubscribeStartedCameraBlendingEvent(GameplayEvents::CameraTypeDelegate::Bind(
        this, [&](CameraController::VirtualCameraType type) { shots.push_back(type); }));
    const auto overviews = [&] {
        return std::count(shots.begin(), shots.end(), CameraController::VirtualCameraType::OVERVIEW);
    };
    Guarded station = MakeGuarded("station");
    auto* prompt = engine::GameObject::Create("Zoom")->AddComponent<CameraZoomPromptController>();
    prompt->SetRequiredBuilds({station.area});
    prompt->SetTimes(0.5f, 1.0f);
    shots.clear();

    GameplayEvents::SendBuildingBuiltEvent();
    PurchaseFixture::Step(60);
    EXPECT_EQ(overviews(), 0) << "the station does not stand yet";
    Buy(station.area);
    GameplayEvents::SendBuildingBuiltEvent();
    // Reports come at frame 0 and frame 20. By frame 40 one overview has been shown, and by 110
    // the zoom is over with the camera following again, so the second report was dropped, not
    // queued.
    PurchaseFixture::Step(20);
    EXPECT_TRUE(prompt->IsZooming());
    GameplayEvents::SendBuildingBuiltEvent();
    PurchaseFixture::Step(20);
    EXPECT_EQ(overviews(), 1) << "one zoom at a time";
    PurchaseFixture::Step(70);
    EXPECT_FALSE(prompt->IsZooming());
    EXPECT_EQ(shots.back(), CameraController::VirtualCameraType::FOLLOW);

    // Each later building report zooms again, but none once the vehicle is full.
    GameplayEvents::SendBuildingBuiltEvent();
    // The vehicle fills before the zoom just asked for has shown its overview, so that zoom is
    // dropped too: the count is still 1 after 120 frames.
    GameplayEvents::SendVehicleFullEvent();
    GameplayEvents::SendBuildingBuiltEvent();
    PurchaseFixture::Step(120);
    EXPECT_EQ(overviews(), 1);
    EXPECT_EQ(shots.back(), CameraController::VirtualCameraType::END);

    auto* open = engine::GameObject::Create("OpenZoom")->AddComponent<CameraZoomPromptController>();
    open->SetTimes(0, 1.0f);
    // This prompt was created after the vehicle-full event and has no required builds and a first
    // time of 0, so the report starts its zoom without a frame being run.
    GameplayEvents::SendBuildingBuiltEvent();
    EXPECT_TRUE(open->IsZooming()) << "nothing to wait for";
    // The empty lambda shares only `this` with the subscribed one, so the removal has to go by
    // that owner.
    GameplayEvents::UnsubscribeStartedCameraBlendingEvent(
        GameplayEvents::CameraTypeDelegate::Bind(this, [](CameraController::VirtualCameraType) {}));
}

} // namespace
