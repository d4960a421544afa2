/*
 * On quit, reads the duration stored for the current level, adds this run's level time and writes
 * the sum back.
 */
#include "game/core/levels/LevelTimeManager.h"

#include "engine/core/ComponentRegistry.h"
#include "game/core/GameManager.h"
#include "game/core/levels/LevelManager.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/store/SaveKeys.h"

#include <string>

WC_REGISTER_COMPONENT(LevelTimeManager);

void LevelTimeManager::OnApplicationQuit() {
    const std::string level = std::to_string(LevelManager::CurrentLevel());
    const int stored = Corvane::GetInt(SaveKeys::LEVEL_DURATION, 0, level);
    // Without a game manager the stored total is kept: 120 stored plus 35 played gives 155,
    // otherwise 120 stays.
    const int current = GameManager::Exist() ? GameManager::Instance()->GetLevelTime() : 0;
    Corvane::SetInt(SaveKeys::LEVEL_DURATION, stored + current, level);
    Corvane::SaveAndWait();
}
