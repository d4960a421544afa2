/*
 * Binds a scene reference's name and folds level indices past the end back into the authored list.
 */
#include "game/core/scenes/SceneReference.h"

#include "engine/core/Fields.h"

#include <algorithm>

namespace TQGameplay {

void SceneReference::Fields(engine::FieldSet& f) {
    f.Field("m_name", m_name);
}

int LoopedLevel(int levelIndex, int levelCount, int loopedLevelBuffer) {
    if (levelCount <= 0) {
        return -1;
    }
    levelIndex = std::max(levelIndex, 0);
    if (levelIndex < levelCount) {
        return levelIndex;
    }
    const int buffer = loopedLevelBuffer <= 0 ? levelCount : std::min(loopedLevelBuffer, levelCount);
    // With 5 levels and a buffer of 2, indices 5, 6 and 7 give 3, 4 and 3.
    return levelCount - buffer + (levelIndex - levelCount) % buffer;
}

} // namespace TQGameplay
