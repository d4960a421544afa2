#pragma once
// Server-side level records. Nothing in this game produces them; the local lists answer none.
#include <string>
#include <vector>

namespace TQGameplay::GameRequests {

struct Level {
    std::string category;
    std::string levelType;
    std::string clientID;
    std::vector<std::string> stageIDs;
};

struct LevelOrder {
    std::vector<std::string> orderedLevelIDs;
};

} // namespace TQGameplay::GameRequests
