/*
 * Holds one live value per controller parameter, at the same index as its definition, so hash
 * lookups and a condition's stored index reach the same slot. Reset comes first, and it keeps only
 * a pointer to the definitions, which must outlive this object and keep their size and order.
 * Testing conditions changes nothing; a trigger stays set until it is consumed, reset or cleared.
 */
#include "engine/anim/AnimatorParameters.h"

namespace engine {

void AnimatorParameters::Reset(const std::vector<AnimatorParameter>* definitions) {
    m_definitions = definitions;
    m_values.clear();
    if (!definitions) {
        return;
    }
    for (const AnimatorParameter& p : *definitions) {
        m_values.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    }
}

int AnimatorParameters::Find(int hash) const {
    if (!m_definitions) {
        return -1;
    }
    // Linear search; if two definitions share a hash, the first one wins.
    for (size_t i = 0; i < m_definitions->size(); ++i) {
        if ((*m_definitions)[i].nameHash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The type is checked on the found entry only, so a wrong type gives -1 just like an unknown hash.
int AnimatorParameters::Find(int hash, AnimatorParameterType type) const {
    int i = Find(hash);
    return i >= 0 && (*m_definitions)[i].type == type ? i : -1;
}

bool AnimatorParameters::SetFloat(int hash, float value) {
    int i = Find(hash, AnimatorParameterType::Float);
    if (i >= 0) {
        m_values[i].f = value;
    }
    return i >= 0;
}

bool AnimatorParameters::SetInteger(int hash, int value) {
    int i = Find(hash, AnimatorParameterType::Int);
    if (i >= 0) {
        m_values[i].i = value;
    }
    return i >= 0;
}

bool AnimatorParameters::SetBool(int hash, bool value) {
    int i = Find(hash, AnimatorParameterType::Bool);
    if (i >= 0) {
        m_values[i].b = value;
    }
    return i >= 0;
}

bool AnimatorParameters::SetTrigger(int hash) {
    int i = Find(hash, AnimatorParameterType::Trigger);
    if (i >= 0) {
        m_values[i].b = true;
    }
    return i >= 0;
}

bool AnimatorParameters::ResetTrigger(int hash) {
    int i = Find(hash, AnimatorParameterType::Trigger);
    if (i >= 0) {
        m_values[i].b = false;
    }
    return i >= 0;
}

float AnimatorParameters::GetFloat(int hash) const {
    int i = Find(hash, AnimatorParameterType::Float);
    return i >= 0 ? m_values[i].f : 0.0f;
}

int AnimatorParameters::GetInteger(int hash) const {
    int i = Find(hash, AnimatorParameterType::Int);
    return i >= 0 ? m_values[i].i : 0;
}

bool AnimatorParameters::GetBool(int hash) const {
    // Looks up by hash alone because bools and triggers share the b field and both are accepted
    // here.
    int i = Find(hash);
    if (i < 0) {
        return false;
    }
    auto type = (*m_definitions)[i].type;
    return (type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger) && m_values[i].b;
}

// Every condition must hold, so an empty list gives true. An index outside the values fails the
// whole test.
bool AnimatorParameters::ConditionsMet(const std::vector<AnimatorCondition>& conditions) const {
    for (const AnimatorCondition& c : conditions) {
        if (c.parameter < 0 || c.parameter >= static_cast<int>(m_values.size())) {
            return false;
        }
        const Value& v = m_values[c.parameter];
        const bool isFloat = (*m_definitions)[c.parameter].type == AnimatorParameterType::Float;
        // Greater and Less compare as floats even for an int: a value of 3 passes Greater with
        // threshold 2.5.
        const float number = isFloat ? v.f : static_cast<float>(v.i);
        bool ok = false;
        switch (c.mode) {
        case AnimatorConditionMode::If:
            ok = v.b;
            break;
        case AnimatorConditionMode::IfNot:
            ok = !v.b;
            break;
        case AnimatorConditionMode::Greater:
            ok = number > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            ok = number < c.threshold;
            break;
        case AnimatorConditionMode::Equals:
            // Equality uses the integer field, and the cast drops the threshold's fraction, so 2.0
            // is compared as 2.
            ok = v.i == static_cast<int>(c.threshold);
            break;
        case AnimatorConditionMode::NotEqual:
            ok = v.i != static_cast<int>(c.threshold);
            break;
        }
        if (!ok) {
            return false;
        }
    }
    return true;
}

// Kept apart from ConditionsMet so that a test alone never uses up a trigger. Bools named in the
// same conditions keep their value.
void AnimatorParameters::ConsumeTriggers(const std::vector<AnimatorCondition>& conditions) {
    for (const AnimatorCondition& c : conditions) {
        if (c.parameter >= 0 && c.parameter < static_cast<int>(m_values.size()) &&
            (*m_definitions)[c.parameter].type == AnimatorParameterType::Trigger) {
            m_values[c.parameter].b = false;
        }
    }
}

void AnimatorParameters::ClearTriggers() {
    for (size_t i = 0; i < m_values.size(); ++i) {
        if ((*m_definitions)[i].type == AnimatorParameterType::Trigger) {
            m_values[i].b = false;
        }
    }
}

} // namespace engine
