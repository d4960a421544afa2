#pragma once
// The tutorial of one built stage: at most one controller; at most ten steps (a step's index is
// one digit of its saved key); every step names an item that has what its kind needs and asks for
// no produced resources (nothing reports production); no two items' completion keys can be equal
// at any level.
#include "game/devtools/content/ObjectProblem.h"

#include <string>
#include <vector>

class FTUEController;

namespace devtools {

class TutorialCheck {
public:
    static constexpr int MAX_STEPS = 10;
    // Levels over which two keys are compared (the level part is the level's number).
    static constexpr int LEVELS_COMPARED = 100;

    void Check(const engine::GameObject& go, ObjectProblems& out);

private:
    void CheckController(const engine::GameObject& go, const FTUEController& controller,
                         ObjectProblems& out) const;
    std::vector<const engine::GameObject*> m_controllers;
};

} // namespace devtools
