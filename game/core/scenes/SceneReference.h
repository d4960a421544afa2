#pragma once
// A scene by name, as the level lists author it; an empty name means no scene.
#include <string>
#include <vector>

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

// The entry of a level list for a level index after looping; null when the list is empty.
template <class Entry>
const Entry* LoopedEntry(const std::vector<Entry>& levels, int levelIndex, int loopedLevelBuffer) {
    const int i = LoopedLevel(levelIndex, static_cast<int>(levels.size()), loopedLevelBuffer);
    return i < 0 ? nullptr : &levels[static_cast<size_t>(i)];
}

} // namespace TQGameplay
