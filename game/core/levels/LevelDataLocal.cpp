/*
 * Answers level questions from two authored lists: the simple list holds one scene per level, the
 * multi list several. The current order selects the list and how an entry becomes scenes, so the
 * same level number can give different results after SetOrder. Lookups pass the level together
 * with the looped buffer to the list, and a missing list or entry yields an empty, zero or null
 * result instead of an error.
 */
#include "game/core/levels/LevelDataLocal.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/core/GameLog.h"
#include "game/core/scenes/MultiSceneListData.h"
#include "game/core/scenes/SimpleSceneListData.h"

#include <algorithm>

namespace TQGameplay {

WC_REGISTER_COMPONENT(LevelDataLocal);

namespace {
// Skips unset references, so optional start, final and in-between scenes leave no blank names in
// the result.
void AddScene(std::vector<std::string>& out, const SceneReference& scene) {
    if (!scene.IsEmpty()) {
        out.push_back(scene.m_name);
    }
}
} // namespace

void LevelDataLocal::Fields(engine::FieldSet& f) {
    f.Field("m_loopedLevelBuffer", m_loopedLevelBuffer);
    f.Field("m_simpleList", m_simpleList);
    f.Field("m_multiList", m_multiList);
    f.Field("m_randomSeedFudge", m_randomSeedFudge);
}

// Stores the buffer as given. SetOrder is what limits it to the level count, so call that after
// the lists are in place.
void LevelDataLocal::SetLists(SimpleSceneListData* simpleList, MultiSceneListData* multiList,
                              int loopedLevelBuffer) {
    m_simpleList = simpleList;
    m_multiList = multiList;
    m_loopedLevelBuffer = loopedLevelBuffer;
}

std::vector<std::string> LevelDataLocal::GetScenesInternal(int level, int stage) const {
    std::vector<std::string> out;
    if (m_order == LevelOrderType::LEVELS) {
        const auto* entry = m_simpleList ? m_simpleList->GetLevel(level, m_loopedLevelBuffer) : nullptr;
        // Without an entry the result stays empty; the start and final scenes are not returned on
        // their own.
        if (entry) {
            AddScene(out, m_simpleList->startScene);
            AddScene(out, entry->scene);
            AddScene(out, m_simpleList->finalScene);
        }
        return out;
    }
    const auto* entry = m_multiList ? m_multiList->GetLevel(level, m_loopedLevelBuffer) : nullptr;
    if (!entry) {
        return out;
    }
    if (m_order == LevelOrderType::LEVELS_WITH_STAGES) {
        AddScene(out, m_multiList->startScene);
        if (!entry->scenes.empty()) {
            // A saved stage past the level's end (content shortened since) plays the last stage.
            const int last = static_cast<int>(entry->scenes.size()) - 1;
            // The clamp also covers negative values: with three scenes, stage 5 plays index 2 and
            // stage -1 plays index 0.
            AddScene(out, entry->scenes[static_cast<size_t>(std::clamp(stage, 0, last))]);
        }
        AddScene(out, m_multiList->finalScene);
    } else if (m_order == LevelOrderType::LEVELS_WITH_CHUNKS) {
        AddScene(out, m_multiList->startScene);
        // All chunks load together, so the stage is not used here. The in-between scene goes
        // before each chunk but the first: chunks A, B, C with in-between X give A, X, B, X, C,
        // framed by the start and final scenes.
        for (size_t i = 0; i < entry->scenes.size(); ++i) {
            if (i > 0) {
                AddScene(out, m_multiList->inbetweenScene);
            }
            AddScene(out, entry->scenes[i]);
        }
        AddScene(out, m_multiList->finalScene);
    }
    return out;
}

int LevelDataLocal::GetLevelSizeInternal(int level) const {
    if (m_order == LevelOrderType::LEVELS) {
        return 1;
    }
    const auto* entry = m_multiList ? m_multiList->GetLevel(level, m_loopedLevelBuffer) : nullptr;
    // Counts the entry's own scenes only; start, final and in-between scenes are left out.
    return entry ? static_cast<int>(entry->scenes.size()) : 0;
}

std::string LevelDataLocal::GetUniqueIdInternal(int level, int stage) const {
    if (m_order == LevelOrderType::LEVELS) {
        const auto* entry = m_simpleList ? m_simpleList->GetLevel(level, m_loopedLevelBuffer) : nullptr;
        return entry ? entry->scene.m_name : std::string();
    }
    if (m_order == LevelOrderType::LEVELS_WITH_CHUNKS) {
        const auto* entry = m_multiList ? m_multiList->GetLevel(level, m_loopedLevelBuffer) : nullptr;
        // Here stage is the index of a chunk. An index out of range gives an empty identifier
        // rather than being clamped as in GetScenesInternal, so a wrong index never borrows
        // another chunk's name.
        if (entry && stage >= 0 && stage < static_cast<int>(entry->scenes.size())) {
            return entry->scenes[static_cast<size_t>(stage)].m_name;
        }
    }
    return std::string();
}

void LevelDataLocal::SetOrder(LevelOrderType order) {
    // The order must change first, because GetLevelCount reads it to choose the list. With a
    // buffer of 10 and 4 levels the buffer becomes 4; a missing list counts as 0 levels and makes
    // it 0.
    m_order = order;
    m_loopedLevelBuffer = std::min(m_loopedLevelBuffer, GetLevelCount());
}

std::optional<GameRequests::Level> LevelDataLocal::GetSeverLevelData(int, int) const {
    if (m_order == LevelOrderType::LEVELS || m_order == LevelOrderType::LEVELS_WITH_CHUNKS) {
        GameLog("LevelDataLocal: server level data is not implemented for local lists");
    }
    return std::nullopt;
}

// Counts authored entries, not the repeats played after them.
int LevelDataLocal::GetLevelCount() const {
    if (m_order == LevelOrderType::LEVELS) {
        return m_simpleList ? static_cast<int>(m_simpleList->levels.size()) : 0;
    }
    return m_multiList ? static_cast<int>(m_multiList->levels.size()) : 0;
}

void LevelDataLocal::SubscribeLevelsUpdatedEvent(const GameplayDelegate<>& callback) {
    m_levelsUpdatedEvent.Subscribe(callback);
}

void LevelDataLocal::UnsubscribeLevelsUpdatedEvent(const GameplayDelegate<>& callback) {
    m_levelsUpdatedEvent.Unsubscribe(callback);
}

// Uses the same lookup and buffer as GetScenesInternal, so a level's custom data comes from the
// same entry as its scenes.
engine::Asset* LevelDataLocal::GetLevelCustomDataAsset(int level) const {
    if (m_order == LevelOrderType::LEVELS) {
        const auto* entry = m_simpleList ? m_simpleList->GetLevel(level, m_loopedLevelBuffer) : nullptr;
        return entry ? entry->m_customData : nullptr;
    }
    if (m_order == LevelOrderType::LEVELS_WITH_STAGES || m_order == LevelOrderType::LEVELS_WITH_CHUNKS) {
        const auto* entry = m_multiList ? m_multiList->GetLevel(level, m_loopedLevelBuffer) : nullptr;
        return entry ? entry->m_customData : nullptr;
    }
    return nullptr;
}

} // namespace TQGameplay
