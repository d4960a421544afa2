/*
 * Looks up the player's idle and run states in a table per ride and starts them, and runs the
 * drill, ride and buff animations that report back when done. StatesOf supplies the row for
 * PlayIdle and PlayRun, which then choose the column by the holding type. Getting on and off share
 * PlayTransport, which takes its state from TransportState. Callbacks travel by move down to
 * PlayWithCallback, and run immediately where nothing can be played.
 */
#include "game/characters/animation/CharacterAnimatorPlayer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/resources/ParticlePlayback.h"
#include "game/util/animation/AnimatorHelper.h"

WC_REGISTER_COMPONENT(CharacterAnimatorPlayer);

using Holding = GameEnums::CharacterHoldingType;
using Movement = GameEnums::CharacterMovementType;

void CharacterAnimatorPlayer::Fields(engine::FieldSet& f) {
    f.Field("m_particleDrillHit", m_particleDrillHit);
    f.Field("m_particleBuff", m_particleBuff);
}

namespace {
// What the player plays on each ride, hands empty or holding a pipe end. Standing rides (segway,
// hoverboard) keep their idle pose while moving. A null idle means one of the random idles.
struct RideStates {
    const char* idle;
    const char* idlePipe;
    const char* run;
    const char* runPipe;
    // Kept apart because on foot the two differ, 0.1 for idle and 0.05 for run; each other ride
    // uses one value for both.
    float idleFade;
    float runFade;
};

// The rows are function-local statics, built once, so the returned pointer stays valid and the
// caller must not free it.
const RideStates* StatesOf(Movement movementType) {
    using A = CharacterAnimatorPlayer;
    static const RideStates FOOT = {
        nullptr,          A::ANIM_IDLE_PIPE_LOOP, A::ANIM_RUN_LOOP, A::ANIM_RUN_PIPE_LOOP, A::CROSS_FADE_IDLE,
        A::CROSS_FADE_RUN};
    // The idle names are repeated in the run columns, which lets PlayRun treat standing rides like
    // the others.
    static const RideStates SEGWAY = {A::ANIM_SEGWAY_IDLE_LOOP, A::ANIM_SEGWAY_IDLE_PIPE_LOOP,
                                      A::ANIM_SEGWAY_IDLE_LOOP, A::ANIM_SEGWAY_IDLE_PIPE_LOOP,
                                      A::CROSS_FADE_SEGWAY,     A::CROSS_FADE_SEGWAY};
    static const RideStates HOVERBOARD = {A::ANIM_HOVERBOARD_IDLE_LOOP, A::ANIM_HOVERBOARD_IDLE_PIPE_LOOP,
                                          A::ANIM_HOVERBOARD_IDLE_LOOP, A::ANIM_HOVERBOARD_IDLE_PIPE_LOOP,
                                          A::CROSS_FADE_HOVERBOARD,     A::CROSS_FADE_HOVERBOARD};
    static const RideStates ROLLERBLADES = {
        A::ANIM_ROLLERBLADES_IDLE_LOOP, A::ANIM_ROLLERBLADES_IDLE_PIPE_LOOP,
        A::ANIM_ROLLERBLADES_RUN_LOOP,  A::ANIM_ROLLERBLADES_RUN_PIPE_LOOP,
        A::CROSS_FADE_ROLLERBLADES,     A::CROSS_FADE_ROLLERBLADES};
    switch (movementType) {
    case Movement::FOOT:
        return &FOOT;
    case Movement::SEGWAY:
        return &SEGWAY;
    case Movement::HOVERBOARD:
        return &HOVERBOARD;
    case Movement::ROLLERBLADES:
        return &ROLLERBLADES;
    }
    // Reached for a value outside the four rides. PlayIdle and PlayRun take null as a request to
    // play nothing.
    return nullptr;
}
} // namespace

void CharacterAnimatorPlayer::PlayIdle(Holding holdingType, Movement movementType) {
    const RideStates* states = StatesOf(movementType);
    // A holding type without poses leaves the current animation running instead of falling back to
    // the empty-handed one.
    if (!states || (holdingType != Holding::NOTHING && holdingType != Holding::EXTENSION)) {
        return;
    }
    // EXTENSION on FOOT gives "IdlePipe-loop"; NOTHING on FOOT gives null and ends in
    // PlayRandomIdle below.
    const char* state = holdingType == Holding::EXTENSION ? states->idlePipe : states->idle;
    if (state) {
        Play(state, states->idleFade);
    } else {
        PlayRandomIdle();
    }
}

void CharacterAnimatorPlayer::PlayRun(Holding holdingType, Movement movementType) {
    const RideStates* states = StatesOf(movementType);
    if (!states || (holdingType != Holding::NOTHING && holdingType != Holding::EXTENSION)) {
        return;
    }
    // Needs no null test, since every row fills both run columns. A new ride must do the same,
    // because the pointer goes straight to Play.
    Play(holdingType == Holding::EXTENSION ? states->runPipe : states->run, states->runFade);
}

// The callback is either handed to the helper or called here, not both. In the second case it runs
// before this method returns, so callers must be ready for that.
void CharacterAnimatorPlayer::PlayWithCallback(const char* state, float crossFade, int layer,
                                               Callback callback) {
    if (TQCore::AnimatorHelper* animator = m_animator.Get()) {
        animator->Play(state, std::move(callback), 0, false, crossFade, layer);
    } else if (callback) {
        // No animator to wait for; the flow must still go on.
        callback();
    }
}

void CharacterAnimatorPlayer::PlayDrillReady(Callback callback) {
    PlayWithCallback(ANIM_GETONDRILL, CROSS_FADE_DRILL, 0, std::move(callback));
}

void CharacterAnimatorPlayer::PlayDrillingAnimation(Callback callback) {
    PlayWithCallback(ANIM_DRILLSPIN, CROSS_FADE_DRILL, 0, std::move(callback));
}

void CharacterAnimatorPlayer::PlayTruckOn() {
    Play(ANIM_TRUCKON, 0);
}

void CharacterAnimatorPlayer::PlayTransportOn(Movement movementType, Callback callback) {
    PlayTransport(movementType, true, std::move(callback));
}

void CharacterAnimatorPlayer::PlayTransportOff(Movement movementType, Callback callback) {
    PlayTransport(movementType, false, std::move(callback));
}

// Null stands for "no ride" and is what makes PlayTransport complete at once, so a new ride needs
// its own case here.
const char* CharacterAnimatorPlayer::TransportState(Movement movementType, bool on) {
    switch (movementType) {
    case Movement::SEGWAY:
        return on ? ANIM_SEGWAY_ON : ANIM_SEGWAY_OFF;
    case Movement::HOVERBOARD:
        return on ? ANIM_HOVERBOARD_ON : ANIM_HOVERBOARD_OFF;
    case Movement::ROLLERBLADES:
        return on ? ANIM_ROLLERBLADES_ON : ANIM_ROLLERBLADES_OFF;
    default:
        return nullptr;
    }
}

void CharacterAnimatorPlayer::PlayTransport(Movement movementType, bool on, Callback callback) {
    if (const char* state = TransportState(movementType, on)) {
        // The last branch is the segway's. FOOT cannot reach it because its state is null, but a
        // ride added to TransportState alone would silently take the segway's fade.
        const float crossFade = movementType == Movement::HOVERBOARD     ? CROSS_FADE_HOVERBOARD
                                : movementType == Movement::ROLLERBLADES ? CROSS_FADE_ROLLERBLADES
                                                                         : CROSS_FADE_SEGWAY;
        PlayWithCallback(state, crossFade, 0, std::move(callback));
    } else if (callback) {
        // On foot there is nothing to put on or take off.
        callback();
    }
}

void CharacterAnimatorPlayer::ToggleBuffMode(bool isBuff, Callback changeComplete) {
    if (isBuff) {
        ParticlePlayback::PlayWithChildren(m_particleBuff.Get());
        PlayWithCallback(ANIM_BUFF_TRANSFORM, CROSS_FADE_BUFF_TRANSFORM, 0, std::move(changeComplete));
        // Requested without waiting for the transform, which plays on layer 0. If there is no
        // helper, changeComplete has already run by this point.
        Play(ANIM_BUFF100_LAYER, CROSS_FADE_BUFF_LAYER, BUFF_LAYER);
    } else {
        Play(ANIM_BUFF0_LAYER, CROSS_FADE_BUFF_LAYER, BUFF_LAYER);
        // Completion does not wait for the layer's 0.5 fade, so the caller may go on while the
        // buff pose is still blending out.
        if (changeComplete) {
            changeComplete();
        }
    }
}

void CharacterAnimatorPlayer::PlayDrillHitParticle() {
    ParticlePlayback::PlayWithChildren(m_particleDrillHit.Get());
}
