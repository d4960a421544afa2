#pragma once
// The rating on the stage-complete card: the stage's play time against its par. Three stars within
// par, two within half as long again, one beyond; the stars not earned stay as empty slots. A stage
// with no par shows its time and no stars. Read once, when the card is shown after the completion.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace engine::ui {
class Text;
}

namespace TQUserInterface {

class StageRating : public engine::Component {
    WC_TYPE_NAME(StageRating)
public:
    static constexpr int MAX_STARS = 3;

    // 0 when there is no par to measure against.
    static int StarsFor(int seconds, int parSeconds);
    // "1:05"
    static std::string Clock(int seconds);
    // "TIME 1:05   PAR 2:00", or "TIME 1:05" without a par.
    static std::string Caption(int seconds, int parSeconds);

    void Show(int seconds, int parSeconds);
    int GetShownStars() const { return m_shownStars; }

    void Fields(engine::FieldSet& f) override;
    void Start() override;

private:
    std::vector<engine::Handle<engine::GameObject>> m_stars;
    engine::Handle<engine::GameObject> m_starsGroup;
    engine::Handle<engine::ui::Text> m_timeText;
    // Which stage the card rates, from the current one (the counters have moved on by now).
    int m_stageOffset = -1;
    int m_shownStars = 0;
};

} // namespace TQUserInterface
