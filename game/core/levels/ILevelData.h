#pragma once
// A source of level structure: which scenes make a stage, how many stages a level has, how levels
// repeat past the authored list, and each level's custom data.
#include "game/core/events/GameRequests.h"
#include "game/core/events/GameplayDelegate.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Asset;
}

namespace TQGameplay {

// Known to LevelOrderManager as its nested OrderType.
enum class LevelOrderType : std::int32_t {
    LEVELS = 0,
    LEVELS_WITH_STAGES = 1,
    LEVELS_WITH_CHUNKS = 2,
    LEVELS_WITH_STAGE_WITH_CHUNKS = 3,
    OVERRIDE = 4,
};

using FilterByClientId = std::function<bool(const std::string& clientId)>;

class ILevelData {
public:
    virtual ~ILevelData() = default;
    virtual std::vector<std::string> GetScenesInternal(int level, int stage) const = 0;
    virtual int LoopedLevelBuffer() const = 0;
    virtual int GetLevelSizeInternal(int level) const = 0;
    // Empty when the order has no unique identifier.
    virtual std::string GetUniqueIdInternal(int level, int stage) const = 0;
    virtual void SetOrder(LevelOrderType order) = 0;
    virtual std::optional<GameRequests::Level> GetSeverLevelData(int level, int stage) const = 0;
    virtual int GetLevelCount() const = 0;
    virtual void ApplyDataFilter(FilterByClientId filterFunc) = 0;
    virtual void ApplyStageFilter(FilterByClientId filterFunc) = 0;
    virtual void SubscribeLevelsUpdatedEvent(const GameplayDelegate<>& callback) = 0;
    virtual void UnsubscribeLevelsUpdatedEvent(const GameplayDelegate<>& callback) = 0;
    // The level's custom data asset, whatever its type; null when it has none.
    virtual engine::Asset* GetLevelCustomDataAsset(int level) const = 0;

    template <class T> T* GetLevelCustomData(int level) const {
        return dynamic_cast<T*>(GetLevelCustomDataAsset(level));
    }
};

} // namespace TQGameplay
