/*
 * Plays a controller's states layer by layer and turns them into one pose and a list of events per
 * frame. Update moves each layer's playback, lets authored transitions start, writes the blended
 * pose and only then calls the event sink. Each layer holds a current playback and, during a fade,
 * a next one; a negative state index means none. Play and the CrossFade calls only change these
 * playbacks, so their effect shows at the next Update. Playback times are unwrapped seconds that
 * keep growing over loops, and all layers read the same parameters.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationHash.h"
#include "engine/anim/IAnimationEventSink.h"
#include "engine/anim/detail/AnimationLog.h"

#include <cmath>
#include <string>

namespace engine {
namespace {

// Exit time e is reached when normalised time first gets to e; on a looping state with e < 1, each
// time a loop passes k + e.
bool ExitTimeReached(double before, double after, float exitTime, bool loop) {
    // A threshold, not a crossing: it stays true on later updates, so a transition whose
    // conditions fail now can still leave later.
    if (!loop || exitTime >= 1) {
        return after >= exitTime;
    }
    // True only in the update that crosses the point. With exit time 0.25, moving from 1.2 to 1.3
    // gives floor(1.05) = 1 > floor(0.95) = 0; moving on to 1.4 gives 1 > 1, false. If the
    // conditions fail in that update, the transition waits for the next loop.
    return std::floor(after - exitTime) > std::floor(before - exitTime);
}

constexpr size_t EVENT_RESERVE = 16;

// Most controllers raise no events; their animators then keep no event buffers.
bool HasEvents(const AnimatorController* controller) {
    if (!controller) {
        return false;
    }
    for (const AnimatorLayer& layer : controller->Layers()) {
        for (const AnimatorState& state : layer.states) {
            if (state.clip && !state.clip->Events().empty()) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

// Restarts everything that depends on the controller: parameters, layer weights and playbacks. The
// target is kept, so controller and target can be set in either order, and each change resolves
// the pose bindings again.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_controller = std::move(controller);
    m_parameters.Reset(m_controller ? &m_controller->Parameters() : nullptr);
    m_layers.clear();
    if (m_controller) {
        const auto& layers = m_controller->Layers();
        for (size_t i = 0; i < layers.size(); ++i) {
            LayerRuntime runtime;
            runtime.weight = layers[i].defaultWeight;
            runtime.current.state = layers[i].defaultState;
            m_layers.push_back(runtime);
        }
    }
    m_pose.Resolve(m_controller.get(), m_target);
    // Reserved up front so that the first events of a running animation need no allocation; the
    // buffers can still grow past this.
    if (HasEvents(m_controller.get())) {
        m_collected.reserve(EVENT_RESERVE);
        m_pending.reserve(EVENT_RESERVE);
    }
}

void Animator::Bind(IAnimationTarget* target) {
    m_target = target;
    m_pose.Resolve(m_controller.get(), target);
}

// Layer weights, speed and parameter values survive; only playbacks and triggers are reset. The
// default states start fresh at time 0, so events lying at 0 are raised again.
void Animator::ResetToDefaultStates() {
    if (!m_controller) {
        return;
    }
    for (size_t i = 0; i < m_layers.size(); ++i) {
        m_layers[i].current = Playback{m_controller->Layers()[i].defaultState, 0, true};
        m_layers[i].next = Playback{};
    }
    m_parameters.ClearTriggers();
}

// Turns indices into a state, or null when there is no controller, no such layer or no state.
// Callers rely on the null for an idle layer or an absent next state.
const AnimatorState* Animator::StateOf(int layer, int state) const {
    if (!m_controller || layer < 0 || layer >= LayerCount() || state < 0) {
        return nullptr;
    }
    const auto& states = m_controller->Layers()[layer].states;
    return state < static_cast<int>(states.size()) ? &states[state] : nullptr;
}

double Animator::Normalized(int layer, const Playback& playback) const {
    const AnimatorState* s = StateOf(layer, playback.state);
    if (!s) {
        return 0;
    }
    // Not wrapped: 5 s into a 2 s state gives 2.5, halfway through the third pass. A state without
    // length counts as finished (1), so on a non-looping state an exit time up to 1 is reached at
    // once.
    return s->duration > 0 ? playback.time / s->duration : 1.0;
}

// ---- time ----

void Animator::Update(float deltaTime) {
    // m_updating stays set while events are dispatched, so a handler that calls Update gets no
    // nested step.
    if (!m_enabled || !m_controller || m_updating) {
        return;
    }
    // A bad or negative delta becomes a step of 0 rather than an early return: requests made since
    // the last update still take effect and the pose is still written. Only m_speed or a state's
    // speed can make time run backwards.
    const double dt = std::isfinite(deltaTime) && deltaTime > 0 ? deltaTime : 0.0;
    const double step = dt * m_speed;
    m_updating = true;
    m_pending.clear();
    for (int i = 0; i < LayerCount(); ++i) {
        UpdateLayer(i, step);
    }
    EvaluatePose();
    DispatchEvents();
    m_updating = false;
}

// Moves one playback and queues the events it sweeps. Queued entries point into the clip, so the
// controller has to stay alive until they are dispatched.
void Animator::Advance(int layer, Playback& playback, double step) {
    const AnimatorState* s = StateOf(layer, playback.state);
    if (!s) {
        return;
    }
    const double from = playback.time;
    const bool fresh = playback.fresh;
    if (fresh) {
        playback.fresh = false; // the first update shows the requested time itself
    } else {
        playback.time += step * s->speed;
    }
    if (m_events && s->clip && !s->clip->Events().empty()) {
        m_collected.clear();
        // A fresh playback has not moved, so from equals the new time and only includeFrom catches
        // an event lying right at the start. Later calls leave out from, which the call before
        // already covered; otherwise an event on the boundary would be raised twice.
        s->clip->CollectEvents(from, playback.time, fresh, s->loop, m_collected);
        for (const AnimationEventInfo* e : m_collected) {
            m_pending.push_back({e, layer, s->nameHash});
        }
    }
}

void Animator::UpdateLayer(int layer, double step) {
    LayerRuntime& L = m_layers[layer];
    if (L.current.state < 0) {
        return;
    }
    // During a fade both states keep moving and raising events, but authored transitions are not
    // tested; those of the new state are first tested in the update after the fade ends.
    if (L.next.state >= 0) {
        Advance(layer, L.current, step);
        // Read before Advance clears the flag. The update that first shows the next state adds
        // nothing to the fade, so a fade of 0.25 s requested by CrossFade and stepped by 0.1 s has
        // elapsed 0, 0.1, 0.2 and ends at 0.3 on the fourth update.
        const bool started = !L.next.fresh;
        Advance(layer, L.next, step);
        if (started) {
            // The absolute value lets a fade finish while playing backwards; at speed 0 it stands
            // still.
            L.elapsed += std::fabs(step);
        }
        if (L.elapsed >= L.duration) {
            // The next playback is taken over with its time, so the state runs on without a jump.
            L.current = L.next;
            L.next = Playback{};
        }
        return;
    }
    const double before = Normalized(layer, L.current);
    Advance(layer, L.current, step);
    const double after = Normalized(layer, L.current);
    const AnimatorState& state = *StateOf(layer, L.current.state);
    // Authored order is priority: the first transition that passes both tests wins, and a layer
    // starts at most one per update.
    for (const AnimatorTransition& t : state.transitions) {
        if (t.hasExitTime && !ExitTimeReached(before, after, t.exitTime, state.loop)) {
            continue;
        }
        if (!m_parameters.ConditionsMet(t.conditions)) {
            continue;
        }
        // Done only once the transition is certain, so a trigger tested by a transition that fails
        // stays set for others.
        m_parameters.ConsumeTriggers(t.conditions);
        StartTransition(layer, t.destination, t.duration, t.offset);
        // Started inside the update: shown this frame, so it must not hold still on the next one.
        Playback& started = m_layers[layer].next.state >= 0 ? m_layers[layer].next : m_layers[layer].current;
        // A step of 0 clears the fresh flag without moving time and still collects events at the
        // entry point in this same frame. The playback is current rather than next when the
        // transition had no duration.
        Advance(layer, started, 0);
        break;
    }
}

// Shared by authored transitions and cross-fades. The destination must be a state of this layer,
// since its duration turns the offset into seconds: 0.5 into a 2 s state starts at 1 s.
void Animator::StartTransition(int layer, int destination, double seconds, float normalizedOffset) {
    LayerRuntime& L = m_layers[layer];
    const AnimatorState* d = StateOf(layer, destination);
    if (!std::isfinite(normalizedOffset)) {
        normalizedOffset = 0;
    }
    Playback target{destination, static_cast<double>(normalizedOffset) * d->duration, true};
    // Written this way so that NaN also cuts straight to the state. It comes before the fade
    // checks, so a cut also ends a running fade to the same state.
    if (!(seconds > 0)) {
        L.current = target;
        L.next = Playback{};
        return;
    }
    if (L.next.state >= 0) {
        // Asking again for the state already being faded to changes nothing, so a caller may
        // repeat a cross-fade every frame without restarting it.
        if (L.next.state == destination) {
            return;
        }
        // Interrupted: whichever of the two shows more becomes the state faded from.
        if (L.elapsed >= 0.5 * L.duration) {
            L.current = L.next;
        }
    }
    L.next = target;
    L.elapsed = 0;
    L.duration = seconds;
}

// ---- requests ----

int Animator::ResolveLayer(int stateHash, int layer, int& stateIndex, const char* operation) const {
    if (!m_controller) {
        return -1;
    }
    if (layer >= LayerCount()) {
        AnimationLog(m_controller->Name() + ": " + operation + " on layer " + std::to_string(layer) +
                     ", which does not exist");
        return -1;
    }
    int l = layer < 0 ? FindStateLayer(stateHash) : layer;
    stateIndex = l >= 0 ? m_controller->FindState(l, stateHash) : -1;
    if (stateIndex < 0) {
        AnimationLog(m_controller->Name() + ": " + operation + " of state hash " + std::to_string(stateHash) +
                     ", which layer " + std::to_string(layer) + " does not hold");
        return -1;
    }
    return l;
}

bool Animator::KnowsState(std::string_view stateName, int layer, const char* operation) const {
    if (!m_controller) {
        return false;
    }
    // Checked by name first so that the log can show the name; the hash overload called afterwards
    // could only print a number.
    const int hash = StringToHash(stateName);
    if (layer < 0 ? FindStateLayer(hash) >= 0 : HasState(layer, hash)) {
        return true;
    }
    AnimationLog(m_controller->Name() + ": " + operation + " of state \"" + std::string(stateName) +
                 "\", which layer " + std::to_string(layer) + " does not hold");
    return false;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (KnowsState(stateName, layer, "Play")) {
        Play(StringToHash(stateName), layer, normalizedTime);
    }
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    int state = -1;
    int l = ResolveLayer(stateHash, layer, state, "Play");
    if (l < 0) {
        return;
    }
    if (!std::isfinite(normalizedTime)) {
        normalizedTime = 0;
    }
    LayerRuntime& L = m_layers[l];
    // Replaces the playback and drops any fade. Marked fresh, so the next Update shows exactly
    // this time instead of one step past it.
    L.current = Playback{state, static_cast<double>(normalizedTime) * StateOf(l, state)->duration, true};
    L.next = Playback{};
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer,
                         float normalizedTimeOffset) {
    if (KnowsState(stateName, layer, "CrossFade")) {
        CrossFade(StringToHash(stateName), normalizedDuration, layer, normalizedTimeOffset);
    }
}

void Animator::CrossFade(int stateHash, float normalizedDuration, int layer, float normalizedTimeOffset) {
    int state = -1;
    int l = ResolveLayer(stateHash, layer, state, "CrossFade");
    if (l < 0) {
        return;
    }
    double seconds =
        std::isfinite(normalizedDuration) ? normalizedDuration * StateOf(l, state)->duration : 0.0;
    StartTransition(l, state, seconds, normalizedTimeOffset);
}

void Animator::CrossFadeInFixedTime(int stateHash, float seconds, int layer, float normalizedTimeOffset) {
    int state = -1;
    int l = ResolveLayer(stateHash, layer, state, "CrossFadeInFixedTime");
    if (l < 0) {
        return;
    }
    // Only the fade length is in seconds here; the offset is still a fraction of the destination's
    // length.
    StartTransition(l, state, std::isfinite(seconds) ? seconds : 0.0, normalizedTimeOffset);
}

// ---- queries ----

AnimatorStateInfo Animator::InfoOf(int layer, const Playback& playback) const {
    AnimatorStateInfo info;
    const AnimatorState* s = StateOf(layer, playback.state);
    if (!s) {
        return info;
    }
    info.shortNameHash = s->nameHash;
    info.normalizedTime = static_cast<float>(Normalized(layer, playback));
    info.length = s->duration;
    info.speed = s->speed;
    info.loop = s->loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) {
        return {};
    }
    // Fading a state into itself restarts it: report the new pass, not the one fading out.
    const LayerRuntime& L = m_layers[layer];
    return InfoOf(layer, L.next.state >= 0 && L.next.state == L.current.state ? L.next : L.current);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    return layer >= 0 && layer < LayerCount() ? InfoOf(layer, m_layers[layer].next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() && m_layers[layer].next.state >= 0;
}

std::optional<float> Animator::GetCurrentClipLength(int layer) const {
    if (layer < 0 || layer >= LayerCount()) {
        return std::nullopt;
    }
    // Looks at the state being left while a fade runs. No value means no state or no clip, which
    // differs from a clip of length 0.
    const AnimatorState* s = StateOf(layer, m_layers[layer].current.state);
    if (!s || !s->clip) {
        return std::nullopt;
    }
    return s->clip->Length();
}

std::string_view Animator::GetCurrentStateName(int layer) const {
    if (layer < 0 || layer >= LayerCount()) {
        return {};
    }
    const AnimatorState* s = StateOf(layer, m_layers[layer].current.state);
    // The view points into the controller, so it is valid only while that controller lives.
    return s ? std::string_view(s->name) : std::string_view();
}

bool Animator::HasState(int layer, int stateHash) const {
    return m_controller && m_controller->FindState(layer, stateHash) >= 0;
}

int Animator::FindStateLayer(int stateHash) const {
    for (int i = 0; i < LayerCount(); ++i) {
        if (HasState(i, stateHash)) {
            return i;
        }
    }
    return -1;
}

int Animator::GetLayerIndex(std::string_view name) const {
    return m_controller ? m_controller->FindLayer(name) : -1;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < LayerCount() ? m_layers[layer].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // A bad layer or a non-finite weight is ignored without a log. A weight set on layer 0 is
    // stored and returned, but EvaluatePose does not use it.
    if (layer >= 0 && layer < LayerCount() && std::isfinite(weight)) {
        m_layers[layer].weight = std::clamp(weight, 0.0f, 1.0f);
    }
}

void Animator::SetSpeed(float speed) {
    if (!std::isfinite(speed)) {
        AnimationLog("Animator: SetSpeed ignores a non-finite speed");
        return;
    }
    // Zero pauses playback and fades; a negative speed plays backwards.
    m_speed = speed;
}

// ---- parameters ----

void Animator::WarnParameter(int hash, const char* operation) const {
    // One flag covers every parameter and setter, so only the first mismatch is logged, and
    // SetController does not clear it.
    if (m_warnedParameter || !m_controller) {
        return;
    }
    m_warnedParameter = true; // once per animator: callers often set parameters every frame
    AnimationLog(m_controller->Name() + ": " + operation + " of parameter hash " + std::to_string(hash) +
                 ", which the controller lacks or types otherwise");
}

void Animator::SetFloat(int hash, float value) {
    if (!m_parameters.SetFloat(hash, value)) {
        WarnParameter(hash, "SetFloat");
    }
}
void Animator::SetInteger(int hash, int value) {
    if (!m_parameters.SetInteger(hash, value)) {
        WarnParameter(hash, "SetInteger");
    }
}
void Animator::SetBool(int hash, bool value) {
    if (!m_parameters.SetBool(hash, value)) {
        WarnParameter(hash, "SetBool");
    }
}
void Animator::SetTrigger(int hash) {
    if (!m_parameters.SetTrigger(hash)) {
        WarnParameter(hash, "SetTrigger");
    }
}
void Animator::ResetTrigger(int hash) {
    if (!m_parameters.ResetTrigger(hash)) {
        WarnParameter(hash, "ResetTrigger");
    }
}
// The name overloads hash on each call; callers that set parameters often can keep the
// StringToHash result and use the hash overloads.
void Animator::SetFloat(std::string_view name, float value) {
    SetFloat(StringToHash(name), value);
}
void Animator::SetInteger(std::string_view name, int value) {
    SetInteger(StringToHash(name), value);
}
void Animator::SetBool(std::string_view name, bool value) {
    SetBool(StringToHash(name), value);
}
void Animator::SetTrigger(std::string_view name) {
    SetTrigger(StringToHash(name));
}
void Animator::ResetTrigger(std::string_view name) {
    ResetTrigger(StringToHash(name));
}
// Unlike the setters, the getters do not go through WarnParameter.
float Animator::GetFloat(std::string_view name) const {
    return m_parameters.GetFloat(StringToHash(name));
}
int Animator::GetInteger(std::string_view name) const {
    return m_parameters.GetInteger(StringToHash(name));
}
bool Animator::GetBool(std::string_view name) const {
    return m_parameters.GetBool(StringToHash(name));
}

// ---- output ----

void Animator::EvaluatePose() {
    // Without a target only the pose is skipped; time, transitions and events have already run.
    if (!m_pose.HasTarget()) {
        return;
    }
    m_pose.BeginFrame();
    for (int i = 0; i < LayerCount(); ++i) {
        const LayerRuntime& L = m_layers[i];
        const AnimatorState* current = StateOf(i, L.current.state);
        // Layer 0 is the base and always counts in full. Other layers at weight 0 are left out of
        // the pose, yet UpdateLayer still moves them and collects their events.
        const float weight = i == 0 ? 1.0f : L.weight;
        if (!current || weight <= 0) {
            continue;
        }
        m_pose.BeginLayer();
        if (const AnimatorState* next = StateOf(i, L.next.state)) {
            // Share of the next state: 0.1 s into a 0.4 s fade gives 0.25, so the current state
            // gets 0.75. The two shares add up to 1 within the layer, and the layer's weight is
            // applied on top in EndLayer.
            const float t = L.duration > 0 ? static_cast<float>(std::min(1.0, L.elapsed / L.duration)) : 1.0f;
            m_pose.AddState(*current, L.current.time, 1.0f - t);
            m_pose.AddState(*next, L.next.time, t);
        } else {
            m_pose.AddState(*current, L.current.time, 1.0f);
        }
        m_pose.EndLayer(weight);
    }
    m_pose.Write();
}

// Runs after the pose is written, so handlers see the target as posed for this frame.
void Animator::DispatchEvents() {
    if (!m_events || m_pending.empty()) {
        return;
    }
    // A handler may swap the controller; the events point into its clips.
    std::shared_ptr<const AnimatorController> keep = m_controller;
    // The sink is tested again each round because a handler may remove it, which drops the
    // remaining events. Indexing, with p not used after the call, also holds up if SetController
    // reserves m_pending anew from inside a handler.
    for (size_t i = 0; i < m_pending.size() && m_events; ++i) {
        const PendingEvent& p = m_pending[i];
        AnimationEvent event;
        event.functionName = p.info->functionName;
        event.stringParameter = p.info->stringParameter;
        event.floatParameter = p.info->floatParameter;
        event.intParameter = p.info->intParameter;
        event.layer = p.layer;
        event.stateHash = p.stateHash;
        m_events->OnAnimationEvent(event);
    }
    m_pending.clear();
}

} // namespace engine
