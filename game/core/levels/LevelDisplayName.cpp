/*
 * Builds the shown level name from the level data's own name and the pass number that the order
 * manager works out.
 */
#include "game/core/levels/LevelDisplayName.h"

#include "game/core/levels/ClientLevelData.h"
#include "game/core/levels/LevelManager.h"
#include "game/core/levels/LevelOrderManager.h"

std::string LevelDisplayName::Compose(const std::string& name, int pass) {
    if (name.empty() || pass <= 1) {
        return name;
    }
    return name + PASS_SEPARATOR + std::to_string(pass);
}

std::string LevelDisplayName::ForCurrentLevel() {
    using TQGameplay::LevelOrderManager;
    const ClientLevelData* data = ClientLevelData::ForCurrentLevel();
    if (!data) {
        return std::string();
    }
    // Without an order manager the pass falls back to 1, so Compose returns the bare name.
    const int pass = LevelOrderManager::Exist()
                         ? LevelOrderManager::Instance()->GetLevelPass(LevelManager::CurrentLevel())
                         : 1;
    return Compose(data->GetLevelName(), pass);
}
