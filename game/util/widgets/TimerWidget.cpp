/*
 * Steps a clock by the frame time, writes it to the display and fires actions from a list sorted
 * by time, taken from the front when counting down and from the back when counting up. The
 * finished callback runs before the display and the actions are handled, so if it starts a new
 * count-down, the rest of that Update already works with the new time.
 */
#include "game/util/widgets/TimerWidget.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace TQCore {

WC_REGISTER_COMPONENT(TimerWidget);

void TimerWidget::TimeAction::Fields(engine::FieldSet& f) {
    f.Field("time", time);
    f.Struct("action", action);
}

void TimerWidget::Fields(engine::FieldSet& f) {
    f.Field("m_display", m_display);
    f.Field("m_displayFormat", m_displayFormat);
    f.StructList("m_timeActions", m_timeActions);
}

void TimerWidget::Awake() {
    SortActions();
}

// The sort is stable, so actions with equal times keep the order they were added in: counting down
// fires the first added first, counting up the last added first.
void TimerWidget::SortActions() {
    std::stable_sort(m_timeActions.begin(), m_timeActions.end(),
                     [](const TimeAction& a, const TimeAction& b) { return a.time > b.time; });
}

void TimerWidget::AddTimeAction(int time, AuthoredEvent::Listener action) {
    TimeAction entry;
    entry.time = time;
    entry.action.AddListener(std::move(action));
    m_timeActions.push_back(std::move(entry));
    SortActions();
}

void TimerWidget::SetDisplay(engine::ui::Text* display) {
    m_display = display;
}

void TimerWidget::StartTimer() {
    m_countDown = false;
    m_timer = 0;
    // Differs from any whole second at or above 0, so the first Update after a start checks the
    // actions even when it is still in second 0.
    m_lastSecond = -1;
    m_running = true;
}

void TimerWidget::StartCountDown(float seconds, Callback callback) {
    m_countDown = true;
    m_time = seconds;
    m_timer = seconds;
    m_countDownFinishedCallback = std::move(callback);
    m_lastSecond = -1;
    m_running = true;
}

// Actions that have fired are gone from the list and do not come back with a reset.
void TimerWidget::Reset() {
    m_timer = m_countDown ? m_time : 0.0f;
}

// A timer of 125.7 gives "02:05", "125" or "126", depending on the format.
std::string TimerWidget::FormatTime(float timer, Format format) {
    const int s = static_cast<int>(std::floor(timer));
    char buffer[32];
    switch (format) {
    case Format::MINUTES_SECONDS:
        std::snprintf(buffer, sizeof(buffer), "%02d:%02d", static_cast<int>(std::floor(timer / 60.0f)),
                      s % 60);
        return buffer;
    case Format::SECONDS:
        return std::to_string(s);
    case Format::SECONDS_PLUS_1:
        return std::to_string(s + 1);
    }
    return std::to_string(s);
}

void TimerWidget::Update() {
    if (!m_running) {
        return;
    }
    if (m_countDown) {
        m_timer -= engine::Time::DeltaTime();
        if (m_timer <= 0) {
            m_timer = 0;
            // Cleared before the callback runs, so a count-down started by the callback stays
            // running.
            m_running = false;
            if (m_countDownFinishedCallback) {
                // A copy: the callback may start the next count-down.
                Callback callback = m_countDownFinishedCallback;
                callback();
            }
        }
    } else {
        m_timer += engine::Time::DeltaTime();
    }
    if (engine::ui::Text* display = m_display.Get()) {
        display->SetText(FormatTime(m_timer, m_displayFormat));
    }
    const int s = static_cast<int>(std::floor(m_timer));
    if (s != m_lastSecond) {
        FireTimedAction(s);
    }
    m_lastSecond = s;
}

// Counting down with actions at 10 and 5, second 11 fires nothing, second 10 fires the first, and
// the second then waits at the front until 5. With two actions at 10, the other one fires when the
// second changes to 9, since only one is taken per call.
void TimerWidget::FireTimedAction(int second) {
    if (m_timeActions.empty()) {
        return;
    }
    auto next = m_countDown ? m_timeActions.begin() : m_timeActions.end() - 1;
    if (m_countDown ? next->time < second : next->time > second) {
        return;
    }
    // Set before the action is invoked, so its listeners can read their second through ActionTime.
    s_actionTime = second;
    // Taken out first: the action may add actions or restart the timer.
    AuthoredEvent action = std::move(next->action);
    m_timeActions.erase(next);
    action.Invoke();
}

} // namespace TQCore
