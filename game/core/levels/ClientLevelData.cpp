/*
 * Loads a level's authored record and picks which of its display names to show. The choice rests
 * on a saved index kept per scene name: FinishedLevel advances it, and GetLevelName reads it and
 * brings it back to zero once it runs past the list.
 */
#include "game/core/levels/ClientLevelData.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Resources.h"
#include "game/core/levels/LevelManager.h"
#include "game/core/levels/LevelOrderManager.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/store/SaveKeys.h"

#include <algorithm>

WC_REGISTER_ASSET(ClientLevelData);

namespace {
std::string CurrentSceneName() {
    return LevelManager::Exist() ? LevelManager::Instance()->GetCurrentLevelSceneName() : std::string();
}
} // namespace

ClientLevelData* ClientLevelData::ForCurrentLevel() {
    using TQGameplay::LevelOrderManager;
    return LevelOrderManager::Exist() ? LevelOrderManager::Instance()->GetLevelCustomData<ClientLevelData>(
                                            LevelManager::CurrentLevel())
                                      : nullptr;
}

void ClientLevelData::Fields(engine::FieldSet& f) {
    std::string palettePath;
    f.Field("m_paletteData", palettePath);
    if (!palettePath.empty()) {
        // The record stores only a path, so the palette is read from a second JSON file while the
        // fields load.
        if (const nlohmann::json* j = engine::Resources::LoadJson("resources/" + palettePath + ".json")) {
            m_paletteData = LevelPaletteData::FromJson(*j);
        }
    }
    f.Field("m_levelNames", m_levelNames);
    f.Field("m_themeType", m_themeType);
    f.Field("m_stageParSeconds", m_stageParSeconds);
}

int ClientLevelData::GetStageParSeconds(int stage) const {
    if (stage < 0 || stage >= static_cast<int>(m_stageParSeconds.size())) {
        return 0;
    }
    // A negative authored time is reported as 0, the same as no par time.
    return std::max(0, m_stageParSeconds[static_cast<size_t>(stage)]);
}

std::string ClientLevelData::GetLevelName() const {
    return GetLevelName(CurrentSceneName());
}

std::string ClientLevelData::GetLevelName(const std::string& sceneName) const {
    if (m_levelNames.empty()) {
        return std::string();
    }
    const int index = Corvane::GetInt(SaveKeys::LEVEL_NAME_INDEX, 0, sceneName);
    if (index >= 0 && index < static_cast<int>(m_levelNames.size())) {
        return m_levelNames[static_cast<size_t>(index)];
    }
    // With three names the saved index runs 0, 1, 2; the next finish makes it 3, which fails the
    // range check, so 0 is saved and the first name returned.
    Corvane::SetInt(SaveKeys::LEVEL_NAME_INDEX, 0, sceneName);
    return m_levelNames.front();
}

void ClientLevelData::FinishedLevel() const {
    FinishedLevel(CurrentSceneName());
}

void ClientLevelData::FinishedLevel(const std::string& sceneName) const {
    // The index may pass the end here, because the wrap happens on the next GetLevelName call.
    Corvane::IncrementAndSetInt(SaveKeys::LEVEL_NAME_INDEX, 0, sceneName, 1);
}
