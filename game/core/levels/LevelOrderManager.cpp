/*
 * Forwards level queries to the data source found on the same object during Init, and gives an
 * empty or zero answer while there is none. Two static helpers need no source: one counts how
 * often a level index has come round, the other builds the key under which a stage's scenes are
 * loaded. Filters are stored here and passed on to the source.
 */
#include "game/core/levels/LevelOrderManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace TQGameplay {

WC_REGISTER_COMPONENT(LevelOrderManager);

void LevelOrderManager::Fields(engine::FieldSet& f) {
    f.Field("m_order", m_order);
}

void LevelOrderManager::Init() {
    if (ILevelData* data = GetComponent<ILevelData>()) {
        // ILevelData is a plain interface, so the handle holds the component side of the object;
        // GetLevelData casts it back to the interface on each use.
        m_levelData = dynamic_cast<engine::Component*>(data);
        // The source must learn the authored order here, as its answers may depend on it.
        data->SetOrder(m_order);
    }
}

ILevelData* LevelOrderManager::GetLevelData() const {
    return dynamic_cast<ILevelData*>(m_levelData.Get());
}

std::vector<std::string> LevelOrderManager::GetScenes(int level, int stage) const {
    const ILevelData* data = GetLevelData();
    return data ? data->GetScenesInternal(level, stage) : std::vector<std::string>{};
}

int LevelOrderManager::GetStageCount(int level) const {
    const ILevelData* data = GetLevelData();
    return data ? data->GetLevelSizeInternal(level) : 0;
}

int LevelOrderManager::GetlevelCount() const {
    const ILevelData* data = GetLevelData();
    return data ? data->GetLevelCount() : 0;
}

int LevelOrderManager::LoopedLevelBuffer() const {
    const ILevelData* data = GetLevelData();
    return data ? data->LoopedLevelBuffer() : 0;
}

std::string LevelOrderManager::GetUniqueId(int level, int stage) const {
    const ILevelData* data = GetLevelData();
    return data ? data->GetUniqueIdInternal(level, stage) : std::string();
}

std::optional<GameRequests::Level> LevelOrderManager::GetServerLevelData(int level, int stage) const {
    const ILevelData* data = GetLevelData();
    return data ? data->GetSeverLevelData(level, stage) : std::nullopt;
}

// Asks only for stage 0 of each level and skips levels without server data, so a position in the
// result need not equal the level index.
std::vector<GameRequests::Level> LevelOrderManager::GetAllLevels() const {
    std::vector<GameRequests::Level> out;
    for (int level = 0; level < GetlevelCount(); ++level) {
        if (auto data = GetServerLevelData(level, 0)) {
            out.push_back(std::move(*data));
        }
    }
    return out;
}

void LevelOrderManager::SetLevelDataFilter(FilterByClientId filterFunc) {
    // Copied first, because the parameter is moved into the data source below.
    m_levelDataFilter = filterFunc;
    if (ILevelData* data = GetLevelData()) {
        data->ApplyDataFilter(std::move(filterFunc));
    }
}

void LevelOrderManager::SetStageDataFilter(FilterByClientId filterFunc) {
    m_stageDataFilter = filterFunc;
    if (ILevelData* data = GetLevelData()) {
        data->ApplyStageFilter(std::move(filterFunc));
    }
}

int LevelOrderManager::GetLevelPass(int level) const {
    return LevelPass(level, GetlevelCount(), LoopedLevelBuffer());
}

// With 10 levels and a buffer of 3, level 9 is pass 1, levels 10 to 12 are pass 2 and level 13 is
// 2 + 3 / 3 = pass 3.
int LevelOrderManager::LevelPass(int level, int levelCount, int loopedBuffer) {
    if (levelCount <= 0 || level < levelCount) {
        return 1;
    }
    // The result lies between 1 and levelCount, which keeps the division valid and matches the
    // clamp in LoopedLevel, so the pass changes exactly when the looped levels restart.
    const int looped = loopedBuffer <= 0 || loopedBuffer > levelCount ? levelCount : loopedBuffer;
    return 2 + (level - levelCount) / looped;
}

std::string LevelOrderManager::GetSenarioKey(int level, int stage) {
    std::string key = "l";
    key += std::to_string(level);
    key += 's';
    key += std::to_string(stage);
    return key;
}

} // namespace TQGameplay
