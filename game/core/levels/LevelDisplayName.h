#pragma once
// The name a level is shown by: its data's display name, followed, when the order has looped and the
// level is being played again, by which pass it is ("Dusty Flats · pass 2"). The level's number
// keeps counting regardless (LevelInfoText's {level}).
#include <string>

class LevelDisplayName {
public:
    static constexpr const char* PASS_SEPARATOR = " · pass ";

    // For the progress manager's current level; empty when the level has no name.
    static std::string ForCurrentLevel();
    // A name shown on `pass` of its level: the name alone on the first pass; empty stays empty.
    static std::string Compose(const std::string& name, int pass);
};
