#pragma once
// The camera rig's brain, on the object with the real CameraComponent. Each LateUpdate it advances
// every enabled VirtualCamera, picks the one with the highest priority and drives the real camera
// to it: the first shot is a cut, every later change a blend of m_blendTime seconds (scaled time)
// eased by m_blendEase (a TQEase type), starting from wherever the camera is at that moment.
//     {"type": "CameraBrain", "m_blendTime": 1.2, "m_blendEase": 3}
#include <functional>

#include "engine/core/Component.h"
#include "game/core/camera/VirtualCamera.h"
#include "game/util/tweens/TQEase.h"

namespace engine {
class CameraComponent;
}

class CameraBrain final : public engine::Component {
    WC_TYPE_NAME(CameraBrain)
public:
    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void LateUpdate() override;

    // True from the frame a blend starts until the frame it reaches its shot.
    bool IsBlending() const { return m_blending; }
    // 0..1 through the current blend (1 when not blending).
    float BlendProgress() const;
    VirtualCamera* GetLiveCamera() const { return m_live.Get(); }
    const CameraShotState& GetOutput() const { return m_output; }

    float GetBlendTime() const { return m_blendTime; }
    void SetBlend(float seconds, TQCore::TQEase::Type ease);

    // The enabled shot with the highest priority; ties go to the one enabled last.
    static VirtualCamera* PickShot();

private:
    void Apply();

    float m_blendTime = 1.0f;
    TQCore::TQEase::Type m_blendEase = TQCore::TQEase::Type::IN_OUT_SINE;
    TQCore::TQEase::EaseFunction m_ease;
    engine::Handle<engine::CameraComponent> m_camera;

    engine::Handle<VirtualCamera> m_live;
    bool m_hasOutput = false;
    bool m_blending = false;
    float m_blendElapsed = 0.0f;
    float m_blendDuration = 0.0f;
    CameraShotState m_from;
    CameraShotState m_output;
};
