#pragma once
// A level's own data: the display names shown in turn, its theme, its palette and the par time of
// each of its stages.
#include "engine/core/Asset.h"
#include "game/core/data/GameEnums.h"
#include "game/core/data/LevelPaletteData.h"

#include <optional>
#include <string>
#include <vector>

class ClientLevelData final : public engine::Asset {
public:
    static constexpr const char* TYPE_NAME = "ClientLevelData";
    static constexpr const char* NONE_NAME = "none_name";

    // The custom data of the progress manager's current level; null when it has none.
    static ClientLevelData* ForCurrentLevel();

    // The name for this visit of the current stage's scene; empty when the level has no names.
    std::string GetLevelName() const;
    std::string GetLevelName(const std::string& sceneName) const;
    // The next visit of the same scene shows the next name, wrapping to the first.
    void FinishedLevel() const;
    void FinishedLevel(const std::string& sceneName) const;

    // Null when no palette was authored or it could not be read.
    const LevelPaletteData* GetPaletteData() const { return m_paletteData ? &*m_paletteData : nullptr; }
    GameEnums::ThemeType GetTheme() const { return m_themeType; }
    const std::vector<std::string>& GetLevelNames() const { return m_levelNames; }
    // Seconds a stage is meant to take; 0 when none was authored for it.
    int GetStageParSeconds(int stage) const;

    const char* GetTypeName() const override { return TYPE_NAME; }
    // m_paletteData is the resource path of a LevelPaletteData record.
    void Fields(engine::FieldSet& f) override;

private:
    std::optional<LevelPaletteData> m_paletteData;
    std::vector<std::string> m_levelNames;
    std::vector<int> m_stageParSeconds;
    GameEnums::ThemeType m_themeType = GameEnums::ThemeType::DESERT;
};
