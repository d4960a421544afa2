/*
 * Fills a text template from the level counters. Start gathers the values through Current, expands
 * the format with them and writes the result once to the Text beside it, so later counter changes
 * do not show. Both helpers are static and can be used without a component.
 */
#include "game/core/ui/LevelInfoText.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/levels/LevelDisplayName.h"
#include "game/core/levels/LevelManager.h"
#include "game/core/ui/TextTarget.h"

namespace TQUserInterface {

WC_REGISTER_COMPONENT(LevelInfoText);

void LevelInfoText::Fields(engine::FieldSet& f) {
    f.Field("m_format", m_format);
    f.Field("m_levelOffset", m_levelOffset);
    f.Field("m_stageOffset", m_stageOffset);
    f.Field("m_upperCase", m_upperCase);
}

std::string LevelInfoText::Format(const std::string& format, const Values& values, bool upperCase) {
    const std::string name = upperCase ? TextTarget::ToUpper(values.name) : values.name;
    const std::pair<const char*, std::string> tokens[] = {
        {"{level}", std::to_string(values.level)},
        {"{stage}", std::to_string(values.stage)},
        {"{stages}", std::to_string(values.stageCount)},
        {"{name}", name},
    };
    // One pass over the format: inserted values are not scanned again, so a name containing
    // "{stage}" appears literally. "{level}-{stage}" with level 2 and stage 3 gives "2-3".
    std::string out;
    for (size_t i = 0; i < format.size();) {
        bool replaced = false;
        if (format[i] == '{') {
            for (const auto& [token, value] : tokens) {
                if (format.compare(i, std::char_traits<char>::length(token), token) == 0) {
                    out += value;
                    i += std::char_traits<char>::length(token);
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) {
            out += format[i++];
        }
    }
    return out;
}

// The counters start at 0, hence the + 1: a stage counter of 2 with an offset of -1 shows stage 2.
// The stage count is 0 when there is no LevelManager.
LevelInfoText::Values LevelInfoText::Current(int levelOffset, int stageOffset) {
    Values v;
    v.level = LevelManager::CurrentLevel() + 1 + levelOffset;
    v.stage = LevelManager::CurrentStage() + 1 + stageOffset;
    v.stageCount = LevelManager::Exist() ? LevelManager::Instance()->CurrentLevelSize() : 0;
    v.name = LevelDisplayName::ForCurrentLevel();
    return v;
}

void LevelInfoText::Start() {
    if (auto* text = GetComponent<engine::ui::Text>()) {
        text->SetText(Format(m_format, Current(m_levelOffset, m_stageOffset), m_upperCase));
    }
}

} // namespace TQUserInterface
