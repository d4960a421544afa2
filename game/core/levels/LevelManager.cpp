/*
 * Joins the saved progress counters, the level order and the scene handler. Loading turns the
 * current level and stage into a scenario key and a scene list, hands both to the handler and
 * keeps the key; unloading later uses that kept key. The other queries read the counters afresh on
 * each call, so their answers follow progress, not what is loaded.
 */
#include "game/core/levels/LevelManager.h"

#include "engine/core/ComponentRegistry.h"
#include "game/core/levels/LevelOrderManager.h"
#include "game/core/scenes/SceneHandler.h"
#include "game/core/scenes/SceneReference.h"
#include "game/persistence/ProgressManager.h"
#include "game/services/Trellis.h"

#include <algorithm>

WC_REGISTER_COMPONENT(LevelManager);

using TQGameplay::LevelOrderManager;

int LevelManager::CurrentLevel() {
    const TQCore::ProgressManager* progress = Trellis::Progress();
    return progress ? progress->CurrentLevel() : 0;
}

int LevelManager::CurrentStage() {
    const TQCore::ProgressManager* progress = Trellis::Progress();
    return progress ? progress->CurrentStage() : 0;
}

void LevelManager::LoadCurrentStage(Callback callback) {
    const int level = CurrentLevel();
    const int stage = CurrentStage();
    LevelOrderManager* order = LevelOrderManager::Instance();
    TQGameplay::SceneHandler* handler = TQGameplay::SceneHandler::Instance();
    // With either singleton absent nothing loads, the callback is dropped and the stored key keeps
    // its old value.
    if (!order || !handler) {
        return;
    }
    // Kept so that the unload still names this stage after the progress counters have moved on.
    m_loadedScenarioKey = LevelOrderManager::GetSenarioKey(level, stage);
    handler->LoadScenario(m_loadedScenarioKey, order->GetScenes(level, stage), std::move(callback), false,
                          false);
}

bool LevelManager::UnloadLastStage(Callback callback) {
    TQGameplay::SceneHandler* handler = TQGameplay::SceneHandler::Instance();
    if (m_loadedScenarioKey.empty() || !handler) {
        return false;
    }
    std::string key;
    // The member is emptied before the handler is called, so a repeated call finds no key and
    // returns false; the local copy stays alive for the handler's reference parameter.
    key.swap(m_loadedScenarioKey);
    handler->UnloadScenario(key, std::move(callback));
    return true;
}

// With 3 stages and a saved stage of 5, min(5, 2) + 1 is 3, so the answer is true; a level with no
// stages gives false.
bool LevelManager::IsLastStage() const {
    const int count =
        LevelOrderManager::Instance() ? LevelOrderManager::Instance()->GetStageCount(CurrentLevel()) : 0;
    // A saved stage past the end plays the last stage, so it is the last too.
    return count > 0 && std::min(CurrentStage(), count - 1) + 1 == count;
}

int LevelManager::CurrentLevelSize() const {
    LevelOrderManager* order = LevelOrderManager::Instance();
    return order ? order->GetStageCount(CurrentLevel()) : 0;
}

int LevelManager::NumLevels() const {
    LevelOrderManager* order = LevelOrderManager::Instance();
    return order ? order->GetlevelCount() : 0;
}

int LevelManager::GetWrappedLevelIndex() const {
    LevelOrderManager* order = LevelOrderManager::Instance();
    const int level = CurrentLevel();
    if (!order || order->LoopedLevelBuffer() <= 0) {
        return level;
    }
    // With 10 levels and a buffer of 3, level 11 maps to 10 - 3 + 1 = 8. An empty list gives -1,
    // and then the unwrapped level is returned.
    const int wrapped = TQGameplay::LoopedLevel(level, order->GetlevelCount(), order->LoopedLevelBuffer());
    return wrapped < 0 ? level : wrapped;
}

std::string LevelManager::GetCurrentLevelSceneName() const {
    LevelOrderManager* order = LevelOrderManager::Instance();
    if (!order) {
        return std::string();
    }
    const std::vector<std::string> scenes = order->GetScenes(CurrentLevel(), CurrentStage());
    return scenes.empty() ? std::string() : scenes.front();
}
