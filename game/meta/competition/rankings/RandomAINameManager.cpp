/*
 * Hands out rival names from two lists held in one Names object, which is built on first use. Both
 * public draws go through Draw, which reads and advances the shared index, so a draw from one list
 * moves the place in the other too. Shuffling, adding and clearing change the lists in place and
 * leave that index alone.
 */
#include "game/meta/competition/rankings/RandomAINameManager.h"

#include "game/meta/competition/rankings/RandomAINameLists.h"
#include "game/util/math/GameRandom.h"

#include <utility>

namespace TQGameplay {

namespace {

struct Names {
    int currentIndex = 0;
    std::vector<std::string> nameList = RandomAINameLists::General();
    std::vector<std::string> nameListRestricted = RandomAINameLists::Restricted();
};

Names& State() {
    static Names names;
    return names;
}

void Shuffle(std::vector<std::string>& list, TQCore::IRandomSource& random) {
    // A Fisher-Yates shuffle: i runs from the last place down to 1 and swaps with a place at or
    // below it, so places above i are settled. Lists of 0 or 1 names skip the loop.
    for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i) {
        const int j = TQCore::GameRandom::RangeInt(random, 0, i);
        std::swap(list[i], list[j]);
    }
}

} // namespace

std::string RandomAINameManager::Draw(const std::vector<std::string>& list) {
    Names& names = State();
    if (list.empty()) {
        return {};
    }
    const int size = static_cast<int>(list.size());
    // Wrapped before use, since the other list may be longer: with 271 names an index of 300 reads
    // place 29 and stores 30, and the next general draw then goes on from 30, not 301.
    const int index = names.currentIndex >= 0 ? names.currentIndex % size : 0;
    names.currentIndex = index + 1 >= size ? 0 : index + 1;
    return list[index];
}

std::string RandomAINameManager::GetRandomName() {
    return Draw(State().nameList);
}

std::string RandomAINameManager::GetRandomNameRestricted() {
    return Draw(State().nameListRestricted);
}

void RandomAINameManager::ShuffleList(int newSeed) {
    if (newSeed > 0) {
        TQCore::GameRandom::Seed(static_cast<std::uint64_t>(newSeed));
    }
    TQCore::IRandomSource& random = TQCore::GameRandom::Shared();
    // Both shuffles draw from one source, so for a given seed the restricted order also depends on
    // how many names the general list holds.
    Shuffle(State().nameList, random);
    Shuffle(State().nameListRestricted, random);
}

void RandomAINameManager::AddName(const std::string& name, bool includeRestricted) {
    State().nameList.push_back(name);
    if (includeRestricted) {
        State().nameListRestricted.push_back(name);
    }
}

void RandomAINameManager::AddNames(const std::vector<std::string>& names, bool includeRestricted) {
    for (const std::string& name : names) {
        AddName(name, includeRestricted);
    }
}

void RandomAINameManager::ClearRestricted() {
    State().nameListRestricted.clear();
}

void RandomAINameManager::ClearNonRestriced() {
    State().nameList.clear();
}

const std::vector<std::string>& RandomAINameManager::GeneralNames() {
    return State().nameList;
}

const std::vector<std::string>& RandomAINameManager::RestrictedNames() {
    return State().nameListRestricted;
}

int RandomAINameManager::CurrentIndex() {
    return State().currentIndex;
}

void RandomAINameManager::ResetForTests() {
    State() = Names();
}

} // namespace TQGameplay
