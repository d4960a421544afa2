#pragma once
// Display names for computer-controlled rivals, from two built-in lists (RandomAINameLists): the
// general one and a restricted one of Latin-script names and handles. Both draws walk their list with
// one shared index, so names come in the lists' order (shuffled, after ShuffleList) and start over at
// the end. The lists and the index live for the whole run and start afresh, unshuffled and at 0, with
// the program.
//
// One index serves both lists, so it can point past the shorter one: each draw wraps it by the length
// of the list it draws from, and an empty list gives "".
#include <string>
#include <vector>

namespace TQGameplay {

class RandomAINameManager {
public:
    static std::string GetRandomName();
    static std::string GetRandomNameRestricted();
    // Seeds the run's random source first when newSeed > 0, then shuffles both lists in place. The
    // index stays where it is.
    static void ShuffleList(int newSeed);
    static void AddName(const std::string& name, bool includeRestricted);
    static void AddNames(const std::vector<std::string>& names, bool includeRestricted);
    static void ClearRestricted();
    static void ClearNonRestriced();

    static const std::vector<std::string>& GeneralNames();
    static const std::vector<std::string>& RestrictedNames();
    static int CurrentIndex();
    // Back to the built-in lists, unshuffled, at index 0 (as at the program's start); for tests.
    static void ResetForTests();

private:
    static std::string Draw(const std::vector<std::string>& list);
};

} // namespace TQGameplay
