/*
 * Declares the state names, fades and calls for animating the player. Callers pass the ride and
 * what is held with each request, and the methods turn that into a state name, a fade and a layer.
 * Methods taking a callback tell the caller when to continue; the others just start something and
 * return. The helper that plays the states comes from the base class.
 */
#pragma once
// The player's (and a vehicle driver's) animation states: idle and run by what the hands hold and
// what the feet stand on, drilling, rides, the truck seat and the carry buff's layer.
#include "game/characters/animation/CharacterAnimator.h"

#include <functional>

// Awake is inherited, and it is what finds the helper. Before it has run, plain plays are dropped
// and callbacks fire immediately.
class CharacterAnimatorPlayer : public CharacterAnimator {
    WC_TYPE_NAME(CharacterAnimatorPlayer)
public:
    using Callback = std::function<void()>;

    // Used on foot only; PlayRun on a ride takes that ride's own fade. The idle on foot uses
    // CROSS_FADE_IDLE from the base class.
    static constexpr float CROSS_FADE_RUN = 0.05f;
    static constexpr float CROSS_FADE_DRILL = 0.1f;
    static constexpr float CROSS_FADE_SEGWAY = 0.1f;
    static constexpr float CROSS_FADE_HOVERBOARD = 0.1f;
    static constexpr float CROSS_FADE_ROLLERBLADES = 0.1f;
    static constexpr float CROSS_FADE_BUFF_LAYER = 0.5f;
    static constexpr float CROSS_FADE_BUFF_TRANSFORM = 0.1f;
    // These names go to the helper as written, so renaming one means renaming the state in the
    // animation data as well.
    static constexpr const char* ANIM_RUN_LOOP = "Run-loop";
    static constexpr const char* ANIM_IDLE_PIPE_LOOP = "IdlePipe-loop";
    static constexpr const char* ANIM_RUN_PIPE_LOOP = "RunPipe-loop";
    // Segway and hoverboard have no run names because their idle also serves while moving.
    static constexpr const char* ANIM_SEGWAY_IDLE_LOOP = "SegwayIdle-loop";
    static constexpr const char* ANIM_SEGWAY_IDLE_PIPE_LOOP = "SegwayIdlePipe-loop";
    static constexpr const char* ANIM_HOVERBOARD_IDLE_LOOP = "HoverboardIdle-loop";
    static constexpr const char* ANIM_HOVERBOARD_IDLE_PIPE_LOOP = "HoverboardIdlePipe-loop";
    static constexpr const char* ANIM_ROLLERBLADES_IDLE_LOOP = "RollerbladesIdle-loop";
    static constexpr const char* ANIM_ROLLERBLADES_RUN_LOOP = "RollerbladesRun-loop";
    static constexpr const char* ANIM_ROLLERBLADES_IDLE_PIPE_LOOP = "RollerbladesIdlePipe-loop";
    static constexpr const char* ANIM_ROLLERBLADES_RUN_PIPE_LOOP = "RollerbladesRunPipe-loop";
    static constexpr const char* ANIM_SEGWAY_ON = "SegwayOn";
    static constexpr const char* ANIM_SEGWAY_OFF = "SegwayOff";
    static constexpr const char* ANIM_HOVERBOARD_ON = "HoverboardOn";
    static constexpr const char* ANIM_HOVERBOARD_OFF = "HoverboardOff";
    static constexpr const char* ANIM_ROLLERBLADES_ON = "RollerbladesOn";
    static constexpr const char* ANIM_ROLLERBLADES_OFF = "RollerbladesOff";
    static constexpr const char* ANIM_BUFF_TRANSFORM = "Buff_transform";
    // This and "Buff0_layer" play on BUFF_LAYER, while "Buff_transform" plays on layer 0 with the
    // rest.
    static constexpr const char* ANIM_BUFF100_LAYER = "Buff100_layer";
    static constexpr const char* ANIM_BUFF0_LAYER = "Buff0_layer";
    static constexpr const char* ANIM_TRUCKON = "TruckOn";
    static constexpr const char* ANIM_GETONDRILL = "GetOnDrill";
    static constexpr const char* ANIM_DRILLSPIN = "DrillSpin";
    static constexpr int BUFF_LAYER = 1;

    void Fields(engine::FieldSet& f) override;

    // Both this and PlayRun ignore holding types other than NOTHING and EXTENSION.
    void PlayIdle(GameEnums::CharacterHoldingType holdingType,
                  GameEnums::CharacterMovementType movementType) override;
    void PlayRun(GameEnums::CharacterHoldingType holdingType,
                 GameEnums::CharacterMovementType movementType) override;
    // As with every callback here, it may run before the call returns, when there is no helper.
    void PlayDrillReady(Callback callback);
    void PlayDrillingAnimation(Callback callback);
    void PlayTruckOn();
    // FOOT (or any value without a ride) plays nothing and calls back at once.
    void PlayTransportOn(GameEnums::CharacterMovementType movementType, Callback callback);
    // Pass the ride being left, not the one that follows: the class does not remember it, and FOOT
    // would skip the get-off animation.
    void PlayTransportOff(GameEnums::CharacterMovementType movementType, Callback callback);
    // The get-on (on) or get-off state of a ride; null on foot.
    static const char* TransportState(GameEnums::CharacterMovementType movementType, bool on);
    // On: completes when "Buff_transform" has played. Off: completes at once.
    void ToggleBuffMode(bool isBuff, Callback changeComplete);
    // Needs no animator; it starts the particles alone and leaves the current state as it is.
    void PlayDrillHitParticle();

private:
    void PlayWithCallback(const char* state, float crossFade, int layer, Callback callback);
    void PlayTransport(GameEnums::CharacterMovementType movementType, bool on, Callback callback);

    // Both are bound by name in Fields, so a change to those key strings cuts them off from data
    // stored under the old names.
    engine::Handle<engine::GameObject> m_particleDrillHit;
    engine::Handle<engine::GameObject> m_particleBuff;
};
