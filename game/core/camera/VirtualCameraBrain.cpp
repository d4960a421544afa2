/*
 * Chooses the shot to film and drives the real camera to it, blending when the choice changes.
 * LateUpdate advances the shots, picks one, moves the blend clock on, computes m_output and hands
 * it to Apply. The shots are advanced before they are read, so the camera shows this frame's
 * state. m_output also serves as the starting point of the next blend.
 */
#include "game/core/camera/VirtualCameraBrain.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/components/CameraComponent.h"

WC_REGISTER_COMPONENT(CameraBrain);

void CameraBrain::Fields(engine::FieldSet& f) {
    f.Field("m_blendTime", m_blendTime);
    f.Field("m_blendEase", m_blendEase);
    SetBlend(m_blendTime, m_blendEase);
}

void CameraBrain::Awake() {
    m_camera = GetComponent<engine::CameraComponent>();
    // SetBlend, which Fields calls, may have set the ease already; this covers a brain that has
    // none yet.
    if (!m_ease) {
        m_ease = TQCore::TQEase::GetEase(m_blendEase);
    }
}

void CameraBrain::SetBlend(float seconds, TQCore::TQEase::Type ease) {
    m_blendTime = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    m_blendEase = ease;
    m_ease = TQCore::TQEase::GetEase(ease);
}

float CameraBrain::BlendProgress() const {
    if (!m_blending || m_blendDuration <= 0.0f) {
        return 1.0f;
    }
    return engine::Clamp01(m_blendElapsed / m_blendDuration);
}

VirtualCamera* CameraBrain::PickShot() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : VirtualCamera::AllEnabled()) {
        // Priorities 10, 0 and 10 with activation orders 1, 2 and 3 pick the third shot.
        if (!best || v->GetPriority() > best->GetPriority() ||
            (v->GetPriority() == best->GetPriority() && v->ActivationOrder() > best->ActivationOrder())) {
            best = v;
        }
    }
    return best;
}

void CameraBrain::LateUpdate() {
    const float dt = engine::Time::DeltaTime();
    for (VirtualCamera* v : VirtualCamera::AllEnabled()) {
        // Shots that are not live are advanced too, so a damped one has kept up with its target
        // when it is picked.
        v->UpdateState(dt);
    }
    VirtualCamera* shot = PickShot();
    if (!shot) {
        // Nothing to film: the camera stays where it is; the next shot blends from here.
        m_live = nullptr;
        m_blending = false;
        return;
    }
    bool switched = shot != m_live.Get();
    if (switched) {
        m_live = shot;
        if (m_hasOutput && m_blendTime > 0.0f) {
            // Starting from the last output and not from the old shot's state keeps a switch in
            // mid-blend from jumping.
            m_from = m_output;
            m_blendElapsed = 0.0f;
            // Copied so that a SetBlend call during the blend does not change its length; a new
            // ease does apply at once.
            m_blendDuration = m_blendTime;
            m_blending = true;
        } else {
            m_blending = false;
        }
    } else if (m_blending) {
        // Skipped on the frame of the switch, so a blend begins at progress 0.
        m_blendElapsed += dt;
    }
    if (m_blending && m_blendElapsed >= m_blendDuration) {
        m_blending = false;
    }
    if (m_blending) {
        float t = m_ease ? m_ease(BlendProgress()) : BlendProgress();
        // The far end is the shot's current state, so the blend still meets a shot that moves
        // meanwhile.
        m_output = CameraShotState::Lerp(m_from, shot->GetState(), t);
    } else {
        m_output = shot->GetState();
    }
    m_hasOutput = true;
    Apply();
}

void CameraBrain::Apply() {
    GetTransform()->SetPositionAndRotation(m_output.position, m_output.rotation);
    if (engine::CameraComponent* cam = m_camera.Get()) {
        cam->SetFieldOfView(m_output.fieldOfView);
        cam->SetClipPlanes(m_output.nearClip, m_output.farClip);
    }
}
