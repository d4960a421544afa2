#pragma once
// Live parameter values of one Animator, and the transition conditions that read them.
#include "engine/anim/AnimatorController.h"

#include <vector>

namespace engine {

class AnimatorParameters {
public:
    void Reset(const std::vector<AnimatorParameter>* definitions);

    // Each answers false when there is no parameter of that hash and type (nothing changes).
    bool SetFloat(int hash, float value);
    bool SetInteger(int hash, int value);
    bool SetBool(int hash, bool value);
    bool SetTrigger(int hash);
    bool ResetTrigger(int hash);

    float GetFloat(int hash) const;
    int GetInteger(int hash) const;
    bool GetBool(int hash) const; // bools and triggers

    bool ConditionsMet(const std::vector<AnimatorCondition>& conditions) const;
    // A transition that fires uses up the triggers it tested.
    void ConsumeTriggers(const std::vector<AnimatorCondition>& conditions);
    void ClearTriggers();

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    int Find(int hash, AnimatorParameterType type) const;
    int Find(int hash) const;

    const std::vector<AnimatorParameter>* m_definitions = nullptr;
    std::vector<Value> m_values;
};

} // namespace engine
