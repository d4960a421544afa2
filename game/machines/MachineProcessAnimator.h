#pragma once
// The clock and animation of one processing cycle. A cycle is two halves ("Idle-Process", then
// "Process-Idle"), each lasting half the machine's processing time (at least MIN_PROCESS_TIME); the
// engine animator is driven by normalised time, so the animation always fits the current time.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>

namespace engine {
class AnimatorComponent;
}
namespace TQCore {
class AnimatorHelper;
}

class MachineProcessAnimator : public engine::Component {
public:
    using Callback = std::function<void()>;

    static constexpr const char* ANIM_IDLE = "Idle";
    static constexpr const char* ANIM_IDLE_PROCESS = "Idle-Process";
    static constexpr const char* ANIM_PROCESS_IDLE = "Process-Idle";
    static constexpr float CROSS_FADE_IDLE = 0.1f;
    static constexpr float ANIMATOR_NON_SPEED = 0.0f;
    static constexpr float ANIMATOR_NORMAL_SPEED = 1.0f;
    static constexpr float MIN_PROCESS_TIME = 0.01f;
    static constexpr const char* ANIM_SPEED_UP = "Speed_up";
    static constexpr const char* ANIM_SPEED_UP_IDLE = "Speed_up_idle";
    static constexpr int SPEED_UP_LAYER = 1;

    void Fields(engine::FieldSet& f) override;
    void Start() override;

    virtual void PlayIdle();
    // The first half; finished runs when it has lasted its time (never when stopped first).
    virtual void PlayProcessing(Callback finished);
    // The second half.
    void PlayProcessed(Callback finished);
    // Marks the animator as processing.
    virtual void Continue();
    // Stops the running half without calling its end and marks the animator idle.
    virtual void Stop();
    void SpeedUp();
    void StopSpeedUp();
    void SetTime(float processTime) { m_processTime = processTime; }
    float GetTime() const { return m_processTime; }
    void StopAnimRoutine();

    bool IsProcessing() const { return m_isProcessing; }
    bool IsHalfRunning() const { return static_cast<bool>(m_animRoutine); }
    // How long one half lasts with the current time.
    float GetHalfDuration() const;
    void SetAnimatorHelper(TQCore::AnimatorHelper* helper);

protected:
    TQCore::AnimatorHelper* Helper() const;
    float GetCurrentSpeed() const { return m_currentSpeed; }
    void MarkProcessing(bool processing) { m_isProcessing = processing; }

private:
    void StartHalf(const char* stateName, Callback finished);
    engine::Routine HalfRoutine(std::string stateName, Callback finished);
    void SetAnimatorTime(const std::string& stateName, int layer, float normalisedTime);
    engine::AnimatorComponent* Animator();

    engine::Handle<TQCore::AnimatorHelper> m_processAnimator;
    engine::Handle<engine::AnimatorComponent> m_animator;
    float m_currentSpeed = 1.0f;
    float m_processTime = 1.0f;
    bool m_isProcessing = false;
    engine::RoutineHandle m_animRoutine;
};

// The oil station's process animator also runs its drill.
class MachineProcessAnimatorCentralOilStation : public MachineProcessAnimator {
    WC_TYPE_NAME(MachineProcessAnimatorCentralOilStation)
public:
    static constexpr const char* ANIM_ACTIVE = "Active";
    static constexpr const char* ANIM_IDLE = "Idle";

    void Fields(engine::FieldSet& f) override;
    void PlayIdle() override;
    void PlayProcessing(Callback finished) override;
    void Continue() override;
    void Stop() override;

private:
    engine::Handle<TQCore::AnimatorHelper> m_drillAnimator;
};

class MachineProcessAnimatorDistillationPlant : public MachineProcessAnimator {
    WC_TYPE_NAME(MachineProcessAnimatorDistillationPlant)
};

class MachineProcessAnimatorFurnaceStation : public MachineProcessAnimator {
    WC_TYPE_NAME(MachineProcessAnimatorFurnaceStation)
};

class MachineProcessAnimatorGemStation : public MachineProcessAnimator {
    WC_TYPE_NAME(MachineProcessAnimatorGemStation)
};
