#pragma once
// A scene by name, as the level lists author it; an empty name means no scene.
#include <string>

namespace engine {
class FieldSet;
}

namespace TQGameplay {

struct SceneReference {
    std::string m_name;

    bool IsEmpty() const { return m_name.empty(); }
    void Fields(engine::FieldSet& f);
};

// Maps a level index into an authored list of levelCount levels: past the end, the last
// loopedLevelBuffer levels repeat in order (a buffer of 0 or less, or more than the list, repeats the
// whole list). -1 when there are no levels. A negative index reads as 0.
int LoopedLevel(int levelIndex, int levelCount, int loopedLevelBuffer);

} // namespace TQGameplay
