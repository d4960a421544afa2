#pragma once
// A timer shown in a text, counting up from 0 or down to 0, with authored actions at whole seconds.
// Each frame while running: step the timer (a count-down stops at 0 and calls its finished callback),
// show it, then fire at most one timed action when the whole second has changed.
//
// Timed actions fire once each. Counting down, the next is the largest time not below the current
// second; counting up, the smallest time not above it (so a count-up does not fire them all at 0).
//
// Authored fields: "m_display" (text, may be absent), "m_displayFormat" (0 "mm:ss", 1 seconds,
// 2 seconds + 1), "m_timeActions" (list of {"time": whole seconds, "action": AuthoredEvent}).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/util/animation/AuthoredEvent.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Text;
}

namespace TQCore {

class TimerWidget : public engine::Component {
    WC_TYPE_NAME(TimerWidget)
public:
    enum class Format { MINUTES_SECONDS = 0, SECONDS = 1, SECONDS_PLUS_1 = 2 };
    using Callback = std::function<void()>;

    struct TimeAction {
        int time = 0;
        AuthoredEvent action;
        void Fields(engine::FieldSet& f);
    };

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void Update() override;

    void StartTimer();
    void StartCountDown(float seconds, Callback callback = {});
    void PauseTimer() { m_running = false; }
    void ResumeTimer() { m_running = true; }
    // A count-down goes back to its start value, a count-up to 0; running or paused stays as it was.
    void Reset();
    void AddTime(float seconds) { m_timer += seconds; }
    bool IsRunning() const { return m_running; }
    float GetTime() const { return m_timer; }

    void SetDisplay(engine::ui::Text* display);
    void SetDisplayFormat(Format format) { m_displayFormat = format; }
    // Kept in firing order with the authored ones.
    void AddTimeAction(int time, AuthoredEvent::Listener action);

    // The second at which the last timed action fired, across all timers.
    static int ActionTime() { return s_actionTime; }
    static std::string FormatTime(float timer, Format format);

private:
    void SortActions();
    void FireTimedAction(int second);

    engine::Handle<engine::ui::Text> m_display;
    Format m_displayFormat = Format::MINUTES_SECONDS;
    std::vector<TimeAction> m_timeActions; // by time, largest first
    float m_timer = 0;
    bool m_running = false;
    bool m_countDown = false;
    float m_time = 0;
    int m_lastSecond = -1;
    Callback m_countDownFinishedCallback;

    inline static int s_actionTime = 0;
};

} // namespace TQCore
