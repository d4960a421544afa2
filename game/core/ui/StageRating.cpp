/*
 * Turns a stage's time and par into stars and a caption. Start collects both numbers, Show applies
 * them to the objects, and the static helpers do the arithmetic and the text. A missing manager
 * gives time 0, and missing level data gives par 0, which hides the stars.
 */
#include "game/core/ui/StageRating.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/levels/ClientLevelData.h"
#include "game/core/levels/LevelManager.h"

#include <algorithm>
#include <cstdio>

namespace TQUserInterface {

WC_REGISTER_COMPONENT(StageRating);

void StageRating::Fields(engine::FieldSet& f) {
    f.Field("m_stars", m_stars);
    f.Field("m_starsGroup", m_starsGroup);
    f.Field("m_timeText", m_timeText);
    f.Field("m_stageOffset", m_stageOffset);
}

// Whole-number comparison keeps the two-star limit exact: with a par of 45, 67 seconds gives 134
// <= 135 and two stars, while 68 gives 136 and one. Negative times count as 0.
int StageRating::StarsFor(int seconds, int parSeconds) {
    if (parSeconds <= 0) {
        return 0;
    }
    seconds = std::max(0, seconds);
    if (seconds <= parSeconds) {
        return 3;
    }
    // Half as long again as par still earns two.
    return seconds * 2 <= parSeconds * 3 ? 2 : 1;
}

// Minutes are not split into hours: 3600 gives "60:00".
std::string StageRating::Clock(int seconds) {
    seconds = std::max(0, seconds);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d:%02d", seconds / 60, seconds % 60);
    return buffer;
}

std::string StageRating::Caption(int seconds, int parSeconds) {
    std::string caption = "TIME " + Clock(seconds);
    if (parSeconds > 0) {
        caption += "   PAR " + Clock(parSeconds);
    }
    return caption;
}

void StageRating::Show(int seconds, int parSeconds) {
    m_shownStars = StarsFor(seconds, parSeconds);
    if (engine::GameObject* group = m_starsGroup.Get()) {
        group->SetActive(m_shownStars > 0);
    }
    // An empty star handle is skipped but still takes up its place in the count.
    for (size_t i = 0; i < m_stars.size(); ++i) {
        if (engine::GameObject* star = m_stars[i].Get()) {
            star->SetActive(static_cast<int>(i) < m_shownStars);
        }
    }
    if (engine::ui::Text* text = m_timeText.Get()) {
        text->SetText(Caption(seconds, parSeconds));
    }
}

void StageRating::Start() {
    const int seconds = GameManager::Exist() ? GameManager::Instance()->GetStagePlayTime() : 0;
    const ClientLevelData* level = ClientLevelData::ForCurrentLevel();
    // With the default offset of -1, a counter of 3 rates stage index 2.
    const int stage = LevelManager::CurrentStage() + m_stageOffset;
    Show(seconds, level ? level->GetStageParSeconds(stage) : 0);
}

} // namespace TQUserInterface
