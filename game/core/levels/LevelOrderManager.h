#pragma once
// Answers questions about the level structure through the level data source on the same object.
#include "game/core/SceneSingleton.h"
#include "game/core/levels/ILevelData.h"

#include <string>
#include <vector>

namespace TQGameplay {

class LevelOrderManager : public SceneSingleton<LevelOrderManager> {
    WC_TYPE_NAME(LevelOrderManager)
public:
    using OrderType = LevelOrderType;

    OrderType Order() const { return m_order; }
    std::vector<std::string> GetScenes(int level, int stage) const;
    int GetStageCount(int level) const;
    int GetlevelCount() const;
    int LoopedLevelBuffer() const;
    std::string GetUniqueId(int level, int stage) const;
    std::optional<GameRequests::Level> GetServerLevelData(int level, int stage) const;
    std::vector<GameRequests::Level> GetAllLevels() const;
    template <class T> T* GetLevelCustomData(int level) const {
        const ILevelData* data = GetLevelData();
        return data ? data->GetLevelCustomData<T>(level) : nullptr;
    }
    void SetLevelDataFilter(FilterByClientId filterFunc);
    void SetStageDataFilter(FilterByClientId filterFunc);

    // "l{level}s{stage}".
    static std::string GetSenarioKey(int level, int stage);

    // Which time round a level index plays its authored level: 1 on the way through the list, then
    // 2, 3, ... each time the looped last levels come round again.
    int GetLevelPass(int level) const;
    // The same for n authored levels whose last `loopedBuffer` repeat (0 or less, or more than n:
    // all of them).
    static int LevelPass(int level, int levelCount, int loopedBuffer);

    // Null when the object carries no data source.
    ILevelData* GetLevelData() const;

    void Fields(engine::FieldSet& f) override;

protected:
    void Init() override;

private:
    OrderType m_order = OrderType::LEVELS_WITH_STAGES;
    engine::Handle<engine::Component> m_levelData;
    FilterByClientId m_levelDataFilter;
    FilterByClientId m_stageDataFilter;
};

} // namespace TQGameplay
