/*
 * Turns controller JSON into an AnimatorController and answers lookups in it. FromJson reads the
 * parameters first, then each layer with its states and transitions, and last numbers the track
 * bindings of all clips. Transitions, conditions and tracks refer to their targets by vector
 * index, so the order of states, parameters and bindings must not change once those indexes are
 * stored. A faulty entry is skipped or given a fallback with a warning, while an unreadable
 * document gives an empty controller. The lookups are linear searches that return -1 when nothing
 * matches.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimationHash.h"
#include "engine/anim/detail/AnimationJson.h"
#include "engine/anim/detail/NameTable.h"

#include <algorithm>
#include <optional>

namespace engine {

// A layer index out of range gives -1, the same as an unknown state, so callers can pass either
// unchecked.
int AnimatorController::FindState(int layer, int stateHash) const {
    if (layer < 0 || layer >= static_cast<int>(m_layers.size())) {
        return -1;
    }
    const auto& states = m_layers[layer].states;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].nameHash == stateHash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The parser refuses a second parameter with the same hash, so a parsed controller has at most one
// match.
int AnimatorController::FindParameter(int nameHash) const {
    for (size_t i = 0; i < m_parameters.size(); ++i) {
        if (m_parameters[i].nameHash == nameHash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Compares the names themselves, not hashes. Layer names are not checked for duplicates when
// parsed, so the first of two equal names is returned.
int AnimatorController::FindLayer(std::string_view name) const {
    for (size_t i = 0; i < m_layers.size(); ++i) {
        if (m_layers[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Gives each distinct binding one slot shared by all states, and records for track t of a state's
// clip its slot in trackBindings[t]. If one state animates P and Q and the next Q and R,
// m_bindings becomes P, Q, R and the states get 0, 1 and 1, 2. It clears its earlier results
// first, so it can be run again after the states change.
void AnimatorController::IndexBindings() {
    m_bindings.clear();
    for (AnimatorLayer& layer : m_layers) {
        for (AnimatorState& state : layer.states) {
            state.trackBindings.clear();
            // A state without a clip keeps an empty list, not one left from an earlier run.
            if (!state.clip) {
                continue;
            }
            for (const AnimationTrack& track : state.clip->Tracks()) {
                auto it = std::find(m_bindings.begin(), m_bindings.end(), track.binding);
                if (it == m_bindings.end()) {
                    m_bindings.push_back(track.binding);
                    // push_back may reallocate and invalidate the iterator, so it is taken again
                    // before the index is computed from it.
                    it = m_bindings.end() - 1;
                }
                state.trackBindings.push_back(static_cast<int>(it - m_bindings.begin()));
            }
        }
    }
}

// ---- JSON ----

namespace {

const std::pair<std::string_view, AnimatorParameterType> PARAMETER_TYPES[] = {
    {"float", AnimatorParameterType::Float},
    {"int", AnimatorParameterType::Int},
    {"bool", AnimatorParameterType::Bool},
    {"trigger", AnimatorParameterType::Trigger},
};

const std::pair<std::string_view, AnimatorConditionMode> CONDITION_MODES[] = {
    {"if", AnimatorConditionMode::If},           {"ifNot", AnimatorConditionMode::IfNot},
    {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
    {"equals", AnimatorConditionMode::Equals},   {"notEqual", AnimatorConditionMode::NotEqual},
};

// Since a condition's mode defaults to "if", one on a float or int must name its mode, or its
// whole transition is skipped.
bool ModeFitsType(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Trigger:
        return mode == AnimatorConditionMode::If;
    case AnimatorParameterType::Bool:
        return mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
    case AnimatorParameterType::Float:
        return mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less;
    case AnimatorParameterType::Int:
        return mode != AnimatorConditionMode::If && mode != AnimatorConditionMode::IfNot;
    }
    return false;
}

// Reads the parts of one controller. It keeps a reference to the resolver and a view of the source
// name, so it must not outlive either; FromJson uses it only within its own call. A nullopt from
// Layer, State or Transition means the entry is left out and the caller goes on with the next.
class ControllerParser {
public:
    ControllerParser(const AnimationClipResolver& clips, std::string_view source)
        : m_clips(clips), m_reader(source), m_source(source) {}

    std::vector<AnimatorParameter> Parameters(const nlohmann::json& root) const {
        std::vector<AnimatorParameter> out;
        const nlohmann::json& array = m_reader.Array(root, "parameters");
        for (size_t i = 0; i < array.size(); ++i) {
            const std::string where = "parameter " + std::to_string(i);
            const nlohmann::json* object = m_reader.ObjectAt(array, i, where);
            if (!object) {
                continue;
            }
            const nlohmann::json& p = *object;
            AnimatorParameter param;
            param.name = m_reader.Text(p, "name", "");
            const std::string typeName = m_reader.Text(p, "type", "");
            auto type = ValueOfName(PARAMETER_TYPES, typeName);
            if (param.name.empty() || !type) {
                m_reader.Warn(where +
                              " needs a \"name\" and a \"type\" (float, int, bool, trigger); skipped");
                continue;
            }
            param.nameHash = StringToHash(param.name);
            // Compared by hash because FindParameter looks up by hash; two names with equal hashes
            // could not both be reached.
            if (std::any_of(out.begin(), out.end(),
                            [&](const AnimatorParameter& o) { return o.nameHash == param.nameHash; })) {
                m_reader.Warn("parameter \"" + param.name + "\" declared twice; the first is kept");
                continue;
            }
            param.type = *type;
            // A trigger has no branch here, so a "default" given for one is not read.
            if (*type == AnimatorParameterType::Bool) {
                param.defaultBool = m_reader.Flag(p, "default", false);
            } else if (*type == AnimatorParameterType::Int) {
                param.defaultInt = m_reader.Integer(p, "default", 0);
            } else if (*type == AnimatorParameterType::Float) {
                param.defaultFloat = m_reader.Number(p, "default", 0);
            }
            out.push_back(std::move(param));
        }
        return out;
    }

    // Works in two passes, all states and then all transitions, so a transition may lead to a
    // state that stands later in the JSON. The parameter list must already be complete, since
    // conditions store indexes into it.
    std::optional<AnimatorLayer> Layer(const nlohmann::json& json,
                                       const std::vector<AnimatorParameter>& params, size_t index) const {
        if (!json.is_object()) {
            m_reader.Warn("layer " + std::to_string(index) + " is not an object; skipped");
            return std::nullopt;
        }
        AnimatorLayer layer;
        // The fallback name uses the position in the JSON: an unnamed third layer is "Layer 2",
        // even if an earlier one was skipped.
        layer.name = m_reader.Text(json, "name", "Layer " + std::to_string(index));
        // A weight of 1.5 becomes 1 and a negative one 0.
        layer.defaultWeight = std::clamp(m_reader.Number(json, "weight", 1), 0.0f, 1.0f);
        const nlohmann::json& stateArray = m_reader.Array(json, "states");
        // Holds the JSON of each accepted state at the same index as in layer.states. Skipped
        // states shift the numbering: if entry 1 of three is bad, layer.states[1] comes from
        // stateArray[2], and sources[1] still finds its transitions.
        std::vector<const nlohmann::json*> sources;
        for (size_t i = 0; i < stateArray.size(); ++i) {
            if (auto state = State(stateArray[i], layer, i)) {
                layer.states.push_back(std::move(*state));
                sources.push_back(&stateArray[i]);
            }
        }
        // The state list no longer grows from here on, so the destination indexes found below stay
        // right.
        for (size_t i = 0; i < layer.states.size(); ++i) {
            const nlohmann::json& transitions = m_reader.Array(*sources[i], "transitions");
            for (size_t t = 0; t < transitions.size(); ++t) {
                const std::string where = "layer \"" + layer.name + "\" state \"" + layer.states[i].name +
                                          "\" transition " + std::to_string(t);
                if (auto transition = Transition(transitions[t], layer, params, where)) {
                    layer.states[i].transitions.push_back(std::move(*transition));
                }
            }
        }
        const std::string defaultName = m_reader.Text(json, "defaultState", "");
        // A layer without states gets -1. Otherwise the first accepted state is the fallback, also
        // when "defaultState" names a state that was skipped above.
        layer.defaultState = layer.states.empty() ? -1 : 0;
        if (!defaultName.empty()) {
            int found = FindIn(layer, defaultName);
            if (found >= 0) {
                layer.defaultState = found;
            } else {
                m_reader.Warn("layer \"" + layer.name + "\": default state \"" + defaultName +
                              "\" does not exist; the first state is used");
            }
        }
        return layer;
    }

private:
    // Sees only the states accepted so far. State uses that to detect duplicates, while
    // destinations and the default state are looked up after the list is complete.
    static int FindIn(const AnimatorLayer& layer, std::string_view name) {
        for (size_t i = 0; i < layer.states.size(); ++i) {
            if (layer.states[i].name == name) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // A state needs a unique, non-empty name to be kept. A problem with its clip only costs it the
    // clip, so transitions leading to it still resolve.
    std::optional<AnimatorState> State(const nlohmann::json& json, const AnimatorLayer& layer,
                                       size_t index) const {
        const std::string where = "layer \"" + layer.name + "\" state " + std::to_string(index);
        if (!json.is_object()) {
            m_reader.Warn(where + " is not an object; skipped");
            return std::nullopt;
        }
        AnimatorState state;
        state.name = m_reader.Text(json, "name", "");
        if (state.name.empty()) {
            m_reader.Warn(where + " has no \"name\"; skipped");
            return std::nullopt;
        }
        if (FindIn(layer, state.name) >= 0) {
            m_reader.Warn("layer \"" + layer.name + "\": state \"" + state.name +
                          "\" declared twice; the first is kept");
            return std::nullopt;
        }
        state.nameHash = StringToHash(state.name);
        state.speed = m_reader.Number(json, "speed", 1);
        // A string names a clip to fetch through the resolver; an object is a clip written in
        // place.
        if (auto clip = json.find("clip"); clip != json.end()) {
            if (clip->is_string()) {
                // With no resolver set, every named clip counts as not found.
                state.clip = m_clips ? m_clips(clip->get<std::string>()) : nullptr;
                if (!state.clip) {
                    m_reader.Warn("state \"" + state.name + "\": clip \"" + clip->get<std::string>() +
                                  "\" not found");
                }
            } else if (clip->is_object()) {
                state.clip = std::make_shared<const AnimationClip>(
                    AnimationClip::FromJson(*clip, std::string(m_source) + " state " + state.name));
            } else {
                m_reader.Warn("state \"" + state.name + "\": \"clip\" should be a name or a clip object");
            }
        }
        // A clip dictates the duration, and "length" is then not read, but "loop" in the state
        // overrides the clip's own setting. Without a clip the state is a plain wait: "length" 0.5
        // lasts half a second at speed 1, and a missing or negative length becomes 0, which counts
        // as finished at once.
        if (state.clip) {
            state.duration = state.clip->Length();
            state.loop = m_reader.Flag(json, "loop", state.clip->IsLooping());
        } else {
            state.duration = std::max(0.0f, m_reader.Number(json, "length", 0));
            state.loop = m_reader.Flag(json, "loop", false);
        }
        return state;
    }

    // One bad condition drops the whole transition. Dropping only the condition would let the
    // transition fire in cases the remaining ones do not rule out.
    std::optional<AnimatorTransition> Transition(const nlohmann::json& json, const AnimatorLayer& layer,
                                                 const std::vector<AnimatorParameter>& params,
                                                 const std::string& where) const {
        if (!json.is_object()) {
            m_reader.Warn(where + " is not an object; skipped");
            return std::nullopt;
        }
        AnimatorTransition transition;
        const std::string to = m_reader.Text(json, "to", "");
        // A missing "to" reads as an empty name, which matches no state because nameless states
        // are never stored.
        transition.destination = FindIn(layer, to);
        if (transition.destination < 0) {
            m_reader.Warn(where + ": destination \"" + to + "\" is not a state of the layer; skipped");
            return std::nullopt;
        }
        // The presence of the key decides, not its value: "exitTime" 0 still counts as an exit
        // time, while the fallback of 1 on the next line does not create one.
        transition.hasExitTime = json.contains("exitTime");
        // There is no upper limit, as normalised time grows past 1: for a looping state 2.5 is
        // halfway through its third pass.
        transition.exitTime = std::max(0.0f, m_reader.Number(json, "exitTime", 1));
        transition.duration = std::max(0.0f, m_reader.Number(json, "duration", 0));
        transition.offset = m_reader.Number(json, "offset", 0);
        const nlohmann::json& conditions = m_reader.Array(json, "conditions");
        for (size_t c = 0; c < conditions.size(); ++c) {
            const nlohmann::json& cj = conditions[c];
            const std::string cWhere = where + " condition " + std::to_string(c);
            if (!cj.is_object()) {
                m_reader.Warn(cWhere + " is not an object; transition skipped");
                return std::nullopt;
            }
            const std::string paramName = m_reader.Text(cj, "parameter", "");
            const std::string modeName = m_reader.Text(cj, "mode", "if");
            auto mode = ValueOfName(CONDITION_MODES, modeName);
            // The loop runs on after a match, but parameter names are unique by now, so at most
            // one index is ever stored.
            int param = -1;
            for (size_t p = 0; p < params.size(); ++p) {
                if (params[p].name == paramName) {
                    param = static_cast<int>(p);
                }
            }
            // The order matters: params[param] and *mode may only be used once the first two tests
            // have ruled out -1 and an empty mode.
            if (param < 0 || !mode || !ModeFitsType(*mode, params[param].type)) {
                m_reader.Warn(cWhere + ": unknown parameter \"" + paramName + "\" or mode \"" + modeName +
                              "\" unfit for it; transition skipped");
                return std::nullopt;
            }
            // An int parameter's threshold goes through the integer reader before it is stored as
            // a float. A missing threshold is 0, so "greater" alone tests for a value above 0.
            const float threshold = params[param].type == AnimatorParameterType::Int
                                        ? static_cast<float>(m_reader.Integer(cj, "threshold", 0))
                                        : m_reader.Number(cj, "threshold", 0);
            transition.conditions.push_back({param, *mode, threshold});
        }
        // Such a transition would have nothing to wait for.
        if (!transition.hasExitTime && transition.conditions.empty()) {
            m_reader.Warn(where + " has neither \"exitTime\" nor conditions; skipped");
            return std::nullopt;
        }
        return transition;
    }

    const AnimationClipResolver& m_clips;
    AnimationJsonReader m_reader;
    std::string_view m_source;
};

} // namespace

AnimatorController AnimatorController::FromJson(const nlohmann::json& json,
                                                const AnimationClipResolver& clips,
                                                std::string_view sourceName) {
    AnimationJsonReader reader(sourceName);
    if (!json.is_object()) {
        reader.Warn("a controller must be a JSON object; empty controller used");
        return {};
    }
    // An exception from a reader or the clip resolver throws away the half-built controller, so
    // the caller gets a complete one or an empty one.
    try {
        ControllerParser parser(clips, sourceName);
        AnimatorController controller;
        controller.m_name = reader.Text(json, "name", sourceName);
        // Must come before the layers, whose conditions are resolved against this list.
        controller.m_parameters = parser.Parameters(json);
        const nlohmann::json& layers = reader.Array(json, "layers");
        for (size_t i = 0; i < layers.size(); ++i) {
            if (auto layer = parser.Layer(layers[i], controller.m_parameters, i)) {
                controller.m_layers.push_back(std::move(*layer));
            }
        }
        // Runs last because it needs the clips of every layer, and states added after it would
        // have no binding slots.
        controller.IndexBindings();
        return controller;
    } catch (const std::exception& ex) {
        reader.Warn(std::string("unreadable controller (") + ex.what() + "); empty controller used");
        return {};
    }
}

AnimatorController AnimatorController::FromJsonText(std::string_view text, const AnimationClipResolver& clips,
                                                    std::string_view sourceName) {
    nlohmann::json json = AnimationJsonReader::ParseText(text, sourceName);
    // A discarded value is not an object either; returning here keeps FromJson from also warning
    // about its type.
    if (json.is_discarded()) {
        return {};
    }
    return FromJson(json, clips, sourceName);
}

// The path serves as the source name in warnings and as the controller's name when the JSON gives
// none.
AnimatorController AnimatorController::LoadFromFile(const std::string& path,
                                                    const AnimationClipResolver& clips) {
    nlohmann::json json = AnimationJsonReader::ParseFile(path);
    if (json.is_discarded()) {
        return {};
    }
    return FromJson(json, clips, path);
}

} // namespace engine
