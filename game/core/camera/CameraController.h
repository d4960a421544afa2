#pragma once
// Switches the stage's camera between its authored shots by setting their priorities (the rig's
// CameraBrain blends to the highest), and reports the start and end of each blend on the gameplay
// event hub. Kept light: the event hub includes this header for the shot kinds.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class CameraComponent;
class FieldSet;
class Routine;
class Transform;
} // namespace engine
class CameraBrain;
class VirtualCamera;

class CameraController final : public engine::Component {
    WC_TYPE_NAME(CameraController)
public:
    enum class VirtualCameraType : std::int32_t {
        START = 0,
        FOLLOW = 1,
        END = 2,
        FOCUS = 3,
        DRILL = 4,
        OVERVIEW = 5,
    };

    // Seconds after a switch before the brain is asked whether it is blending.
    static constexpr float CAMERA_BLENDING_MIN = 0.05f;

    // One shot of the rig with the two priorities it is switched between. (The rig's component is
    // ::VirtualCamera; this record shares the name.)
    class VirtualCamera {
    public:
        void SwapToMaxPriority();
        void SwapToMinPriority();
        void SetFollowTarget(engine::Transform* target);
        ::VirtualCamera* GetCamera() const;
        void Fields(engine::FieldSet& f);

        engine::Handle<::VirtualCamera> m_camera;
        int m_maxPriority = 10;
        int m_minPriority = 0;
    };

    class VirtualCameraData {
    public:
        VirtualCamera& GetVirtualCamera() { return m_camera; }
        const VirtualCamera& GetVirtualCamera() const { return m_camera; }
        VirtualCameraType GetVirtualCameraType() const { return m_type; }
        void Fields(engine::FieldSet& f);

        VirtualCamera m_camera;
        VirtualCameraType m_type = VirtualCameraType::START;
    };

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Raises the shots of that type to their maximum priority and every other to its minimum, then
    // reports the blend: started at once, finished once the brain stops blending (at least
    // CAMERA_BLENDING_MIN seconds later). Each call reports its own pair.
    void ChangeCamera(VirtualCameraType cameraType);
    // The follow target of every FOCUS shot.
    void SetFocusCameraTarget(engine::Transform* newTarget);
    // The shots live in the main scene and the player in the stage's, so the player hands itself over.
    void SetShotTarget(VirtualCameraType cameraType, engine::Transform* target);
    // OVERVIEW now, FOLLOW after delayAfterMove seconds of scaled time.
    void SwitchToOverviewCamera(float delayAfterMove);

    // The shot a stage opens on: FOCUS on the first level while its tutorial wants to show something,
    // else FOLLOW once that level's intro has been seen, else START.
    static VirtualCameraType FirstShot(int currentLevel, bool tutorialFocusing, bool introCompleted);

    const std::vector<VirtualCameraData>& GetCameras() const { return m_cameras; }
    std::vector<VirtualCameraData>& GetCameras() { return m_cameras; }
    CameraBrain* GetCameraBrain() const;
    void SetCameraBrain(CameraBrain* brain);
    engine::CameraComponent* GetUiCamera() const;

    void GameplayEvents_FocusCameraTargetEvent(engine::Transform* target, float delayBeforeMove,
                                               float delayAfterMove);
    void GameplayEvents_VehicleFullEvent();
    void GameplayEvents_LevelGeneratedEvent();

private:
    // Puts this controller in the game manager's camera slot.
    void Register();
    // Hands the interface camera over and opens on the first shot (FirstShot) for the current level.
    void ChooseFirstShot();
    engine::Routine BlendReport(VirtualCameraType cameraType);
    engine::Routine FocusThenFollow(float delayBeforeMove, float delayAfterMove);
    engine::Routine FollowAfter(float delay);

    engine::Handle<CameraBrain> m_cameraBrain;
    engine::Handle<engine::CameraComponent> m_uiCamera;
    std::vector<VirtualCameraData> m_cameras;
    bool m_subscribed = false;
    // The stage's vehicle is full: the end shot stays until the next stage, whatever a focus or
    // overview still waiting would switch to.
    bool m_stageOver = false;
};
