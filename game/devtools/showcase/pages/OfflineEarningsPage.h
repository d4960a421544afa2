#pragma once
// The offline earnings' page: registers the per-minute rate as the offline-earnings upgrade (with the
// game settings' multiplier buttons), configures the manager, and fakes absences: a button stamps
// the time as going away does, moves the stamp back by its hours (forward for a negative number, as
// a clock moved back would) and comes back, so the manager opens the pop-up as it would on a return.
//
// Authored: "m_key", "m_data" (UpgradeData path), "m_minTimeAway" and "m_maxTimeAway" (ms),
// "m_absences" ([{"m_button": ref, "m_hoursAway": 3}]), "m_rateText", "m_statusText".
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/util/widgets/ClickListener.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
namespace TQGameplay {
class UpgradeData;
}

class OfflineEarningsPage : public engine::Component {
    WC_TYPE_NAME(OfflineEarningsPage)
public:
    struct Absence {
        engine::Handle<engine::ui::Button> m_button;
        float m_hoursAway = 1;
        void Fields(engine::FieldSet& f);
    };

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Going away for that long and coming back; the line it shows.
    std::string FakeAbsence(float hoursAway);

private:
    void UpgradeManager_UpgradeUpgraded(const std::string& name);
    void RefreshRate();

    std::string m_key = "offline_earnings";
    TQGameplay::UpgradeData* m_data = nullptr;
    std::int64_t m_minTimeAway = 60000;
    std::int64_t m_maxTimeAway = 7200000;
    std::vector<Absence> m_absences;
    engine::Handle<engine::ui::Text> m_rateText;
    engine::Handle<engine::ui::Text> m_statusText;
    std::vector<ClickListener> m_clicks;
    bool m_subscribed = false;
};
