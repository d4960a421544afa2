#pragma once
// The level data source built from the authored scene lists.
#include "engine/core/Component.h"
#include "game/core/events/GameplayEvent.h"
#include "game/core/levels/ILevelData.h"

namespace TQGameplay {

class SimpleSceneListData;
class MultiSceneListData;

class LevelDataLocal : public engine::Component, public ILevelData {
    WC_TYPE_NAME(LevelDataLocal)
public:
    std::vector<std::string> GetScenesInternal(int level, int stage) const override;
    int LoopedLevelBuffer() const override { return m_loopedLevelBuffer; }
    int GetLevelSizeInternal(int level) const override;
    std::string GetUniqueIdInternal(int level, int stage) const override;
    // Stores the order and clamps the looped-level buffer to the level count of the list in use.
    void SetOrder(LevelOrderType order) override;
    // The local lists hold no server data.
    std::optional<GameRequests::Level> GetSeverLevelData(int level, int stage) const override;
    int GetLevelCount() const override;
    void ApplyDataFilter(FilterByClientId) override {}
    void ApplyStageFilter(FilterByClientId) override {}
    void SubscribeLevelsUpdatedEvent(const GameplayDelegate<>& callback) override;
    void UnsubscribeLevelsUpdatedEvent(const GameplayDelegate<>& callback) override;
    engine::Asset* GetLevelCustomDataAsset(int level) const override;

    // For set-up in code and tests; authored scenes set these as fields.
    void SetLists(SimpleSceneListData* simpleList, MultiSceneListData* multiList, int loopedLevelBuffer);

    void Fields(engine::FieldSet& f) override;

private:
    GameplayEvent<> m_levelsUpdatedEvent{"LevelsUpdatedEvent"};
    int m_loopedLevelBuffer = 0;
    SimpleSceneListData* m_simpleList = nullptr;
    MultiSceneListData* m_multiList = nullptr;
    int m_randomSeedFudge = 0;
    LevelOrderType m_order = LevelOrderType::LEVELS_WITH_STAGES;
};

} // namespace TQGameplay
