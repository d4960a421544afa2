#pragma once
// Writes the current level and stage into the Text on this object when it is first shown, from an
// authored format: {level} and {stage} (counted from 1, plus the authored offsets; screens shown
// after a completion see the counters already moved on), {stages} (stages in the current level) and
// {name} (the level's display name with the pass of a looped level, empty when the level has none).
#include "engine/core/Component.h"

#include <string>

namespace TQUserInterface {

class LevelInfoText : public engine::Component {
    WC_TYPE_NAME(LevelInfoText)
public:
    struct Values {
        int level = 1;
        int stage = 1;
        int stageCount = 0;
        std::string name;
    };

    // Unknown tokens and lone braces are kept as written.
    static std::string Format(const std::string& format, const Values& values, bool upperCase);
    static Values Current(int levelOffset, int stageOffset);

    void Start() override;
    void Fields(engine::FieldSet& f) override;

private:
    std::string m_format = "{name}";
    int m_levelOffset = 0;
    int m_stageOffset = 0;
    bool m_upperCase = false;
};

} // namespace TQUserInterface
