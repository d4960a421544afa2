/*
 * Plays the player's named animator states, chosen by what the hands hold and which ride is in
 * use. PlayIdle and PlayRun go straight to Play, while drilling, rides and the buff change go
 * through PlayWithCallback, which passes the caller's callback on to the animator helper. Where
 * there is no state to play or no helper to play it, the callback runs at once, so a flow waiting
 * on it continues. Ride and holding are passed in on every call and not stored here, so the caller
 * must pass the current ones.
 */
#include "game/characters/CharacterAnimatorPlayer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/resources/ParticlePlayback.h"
#include "game/util/AnimatorHelper.h"

WC_REGISTER_COMPONENT(CharacterAnimatorPlayer);

using Holding = GameEnums::CharacterHoldingType;
using Movement = GameEnums::CharacterMovementType;

void CharacterAnimatorPlayer::Fields(engine::FieldSet& f) {
    f.Field("m_particleDrillHit", m_particleDrillHit);
    f.Field("m_particleBuff", m_particleBuff);
}

void CharacterAnimatorPlayer::PlayIdle(Holding holdingType, Movement movementType) {
    const bool pipe = holdingType == Holding::EXTENSION;
    // Poses exist for empty hands and for EXTENSION. With any other holding type the call returns
    // early and the animator keeps what it was playing.
    if (holdingType != Holding::NOTHING && !pipe) {
        return;
    }
    switch (movementType) {
    case Movement::FOOT:
        if (pipe) {
            Play(ANIM_IDLE_PIPE_LOOP, CROSS_FADE_IDLE);
        } else {
            // On foot with empty hands there are two idles to choose from, so calling PlayIdle
            // again may switch the pose.
            PlayRandomIdle();
        }
        break;
    case Movement::SEGWAY:
        Play(pipe ? ANIM_SEGWAY_IDLE_PIPE_LOOP : ANIM_SEGWAY_IDLE_LOOP, CROSS_FADE_SEGWAY);
        break;
    case Movement::HOVERBOARD:
        Play(pipe ? ANIM_HOVERBOARD_IDLE_PIPE_LOOP : ANIM_HOVERBOARD_IDLE_LOOP, CROSS_FADE_HOVERBOARD);
        break;
    case Movement::ROLLERBLADES:
        Play(pipe ? ANIM_ROLLERBLADES_IDLE_PIPE_LOOP : ANIM_ROLLERBLADES_IDLE_LOOP, CROSS_FADE_ROLLERBLADES);
        break;
    }
}

void CharacterAnimatorPlayer::PlayRun(Holding holdingType, Movement movementType) {
    const bool pipe = holdingType == Holding::EXTENSION;
    if (holdingType != Holding::NOTHING && !pipe) {
        return;
    }
    switch (movementType) {
    case Movement::FOOT:
        Play(pipe ? ANIM_RUN_PIPE_LOOP : ANIM_RUN_LOOP, CROSS_FADE_RUN);
        break;
    // Standing rides keep their idle pose while moving.
    case Movement::SEGWAY:
        Play(pipe ? ANIM_SEGWAY_IDLE_PIPE_LOOP : ANIM_SEGWAY_IDLE_LOOP, CROSS_FADE_SEGWAY);
        break;
    case Movement::HOVERBOARD:
        Play(pipe ? ANIM_HOVERBOARD_IDLE_PIPE_LOOP : ANIM_HOVERBOARD_IDLE_LOOP, CROSS_FADE_HOVERBOARD);
        break;
    case Movement::ROLLERBLADES:
        // Skating has run states of its own, unlike the two standing rides: EXTENSION on
        // ROLLERBLADES plays "RollerbladesRunPipe-loop" here and "RollerbladesIdlePipe-loop" in
        // PlayIdle.
        Play(pipe ? ANIM_ROLLERBLADES_RUN_PIPE_LOOP : ANIM_ROLLERBLADES_RUN_LOOP, CROSS_FADE_ROLLERBLADES);
        break;
    }
}

// Without a helper the callback runs inside this call, so callers must finish their own state
// changes before calling and not count on a delay.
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
    switch (movementType) {
    case Movement::SEGWAY:
        PlayWithCallback(ANIM_SEGWAY_ON, CROSS_FADE_SEGWAY, 0, std::move(callback));
        break;
    case Movement::HOVERBOARD:
        PlayWithCallback(ANIM_HOVERBOARD_ON, CROSS_FADE_HOVERBOARD, 0, std::move(callback));
        break;
    case Movement::ROLLERBLADES:
        PlayWithCallback(ANIM_ROLLERBLADES_ON, CROSS_FADE_ROLLERBLADES, 0, std::move(callback));
        break;
    // FOOT has nothing to mount. The callback runs before the method returns, and the test is
    // needed because calling an empty std::function throws.
    default:
        if (callback) {
            callback();
        }
        break;
    }
}

void CharacterAnimatorPlayer::PlayTransportOff(Movement movementType, Callback callback) {
    switch (movementType) {
    case Movement::SEGWAY:
        PlayWithCallback(ANIM_SEGWAY_OFF, CROSS_FADE_SEGWAY, 0, std::move(callback));
        break;
    case Movement::HOVERBOARD:
        PlayWithCallback(ANIM_HOVERBOARD_OFF, CROSS_FADE_HOVERBOARD, 0, std::move(callback));
        break;
    case Movement::ROLLERBLADES:
        PlayWithCallback(ANIM_ROLLERBLADES_OFF, CROSS_FADE_ROLLERBLADES, 0, std::move(callback));
        break;
    // Mirrors PlayTransportOn: leaving a ride that has no get-off state counts as finished
    // straight away.
    default:
        if (callback) {
            callback();
        }
        break;
    }
}

void CharacterAnimatorPlayer::ToggleBuffMode(bool isBuff, Callback changeComplete) {
    if (isBuff) {
        ParticlePlayback::PlayWithChildren(m_particleBuff.Get());
        PlayWithCallback(ANIM_BUFF_TRANSFORM, CROSS_FADE_BUFF_TRANSFORM, 0, std::move(changeComplete));
        // Starts right after the transform is requested, not when it ends. The two do not replace
        // each other because the transform is on layer 0 and this pose on BUFF_LAYER.
        Play(ANIM_BUFF100_LAYER, CROSS_FADE_BUFF_LAYER, BUFF_LAYER);
    } else {
        Play(ANIM_BUFF0_LAYER, CROSS_FADE_BUFF_LAYER, BUFF_LAYER);
        // Nothing on layer 0 has to finish when the buff goes, so completion is reported while the
        // layer is still fading.
        if (changeComplete) {
            changeComplete();
        }
    }
}

void CharacterAnimatorPlayer::PlayDrillHitParticle() {
    ParticlePlayback::PlayWithChildren(m_particleDrillHit.Get());
}
