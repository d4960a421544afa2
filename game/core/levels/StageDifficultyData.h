#pragma once
// Difficulty names per stage, stored beside the multi-scene list; the game does not read them.
#include "engine/core/Asset.h"

#include <string>
#include <vector>

namespace TQGameplay {

class StageDifficultyData final : public engine::Asset {
public:
    static constexpr const char* TYPE_NAME = "StageDifficultyData";
    struct LevelDifficulty {
        std::vector<int> difficulties;
        void Fields(engine::FieldSet& f);
    };

    std::vector<std::string> difficultyList = {"Easy", "Easy medium", "Medium", "Medium Hard", "Hard"};
    std::vector<LevelDifficulty> levels;

    const char* GetTypeName() const override { return TYPE_NAME; }
    void Fields(engine::FieldSet& f) override;
};

} // namespace TQGameplay
