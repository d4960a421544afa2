#pragma once
// Authored animator controller: parameters and layers of named states with exit-time transitions.
// Shared, read-only, by every Animator that plays it.
#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimationClip.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorParameterType : uint8_t { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode : uint8_t {
    If,    // bool or trigger set
    IfNot, // bool clear
    Greater,
    Less,
    Equals,   // int only
    NotEqual, // int only
};

struct AnimatorCondition {
    int parameter = -1; // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int destination = -1; // state index in the same layer
    bool hasExitTime = false;
    float exitTime = 1; // normalised time of the source state
    float duration = 0; // seconds of blending
    float offset = 0;   // normalised start time of the destination
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    std::shared_ptr<const AnimationClip> clip; // may be null: a timed state without a clip
    float speed = 1;
    bool loop = false;
    float duration = 0; // seconds of one pass: the clip's length, or the authored length without a clip
    std::vector<AnimatorTransition> transitions;
    std::vector<int> trackBindings; // per clip track: index into AnimatorController::Bindings()
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1;
    int defaultState = -1;
    std::vector<AnimatorState> states;
};

// Answers a clip for a name used in a controller; may answer null.
using AnimationClipResolver = std::function<std::shared_ptr<const AnimationClip>(std::string_view name)>;

class AnimatorController {
public:
    AnimatorController() = default;

    // Never throws: malformed input is logged and gives a controller without layers; a bad state,
    // transition or parameter is logged and left out.
    static AnimatorController FromJson(const nlohmann::json& json, const AnimationClipResolver& clips,
                                       std::string_view sourceName);
    static AnimatorController FromJsonText(std::string_view text, const AnimationClipResolver& clips,
                                           std::string_view sourceName);
    static AnimatorController LoadFromFile(const std::string& path, const AnimationClipResolver& clips);

    const std::string& Name() const { return m_name; }
    const std::vector<AnimatorLayer>& Layers() const { return m_layers; }
    const std::vector<AnimatorParameter>& Parameters() const { return m_parameters; }
    // Every distinct (path, property, channel) that some state's clip animates.
    const std::vector<AnimationBindingKey>& Bindings() const { return m_bindings; }

    int FindState(int layer, int stateHash) const; // state index or -1
    int FindParameter(int nameHash) const;         // parameter index or -1
    int FindLayer(std::string_view name) const;    // layer index or -1

private:
    void IndexBindings();

    std::string m_name;
    std::vector<AnimatorLayer> m_layers;
    std::vector<AnimatorParameter> m_parameters;
    std::vector<AnimationBindingKey> m_bindings;
};

} // namespace engine
