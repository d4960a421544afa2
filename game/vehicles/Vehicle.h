#pragma once
// The stage's objective: a vehicle parked on the site with a purchase area that asks for the
// stage's requirement. When the last item arrives the vehicle is full: it tells the whole game
// (VehicleFullEvent), plays its fireworks, shows its driver, starts its engine and drives off
// OFF_SCREEN_DISTANCE units; once there, the stage is complete.
//
// Full runs once, and a purchase made while the level-up pop-up is open waits for it to close.
//
// Authored: "m_id" (the saving ID; ends in a non-digit and differs between the stages of a level,
// whose records are shared, or a later stage's vehicle loads as already bought), "m_model" (the
// moving body), "m_purchaseArea", "m_vehicleAnimator", "m_characterAnimator" (the driver figure),
// "m_movementSpeed" (units per second), "m_fireworksMinDelay", "m_fireworksMaxDelay",
// "m_fireworksParent", "m_characterParticle", "m_characterPoint" (the seat).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/purchasing/IPurchaseAreaInterface.h"
#include "game/util/math/RandomSource.h"

#include <functional>
#include <string>
#include <vector>

class PurchaseArea;
class VehicleAnimator;
class CharacterAnimatorPlayer;
namespace engine {
class ParticleSystemComponent;
}

class Vehicle : public engine::Component, public IPurchaseAreaInterface {
public:
    static constexpr float VEHICLE_DELAY = 2.0f;
    static constexpr float CHARACTER_DELAY = 1.0f;
    static constexpr float OFF_SCREEN_DISTANCE = 50.0f;
    // Heavy pulses while driving off, one each time this much time has gone by.
    static constexpr float HAPTIC_PULSE_INTERVAL = 0.1f;

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // IPurchaseAreaInterface
    void OnPurchased(int purchaseLevel, CharacterBase* buyer, bool purchasedFromSaveData) override;
    std::string GetConnectedClientID() override { return m_id; }
    int GetLevelOverrideIndex() override { return -1; }
    const std::string& GetID() const { return m_id; }

    bool IsPurchased() const { return m_purchased; }
    bool IsFull() const { return m_full; }
    // Driving off (the departure move has started).
    bool IsMoving() const { return m_moving; }
    // Off screen: the stage has been completed.
    bool HasLeft() const { return m_left; }
    bool IsShowingLevelUpPopUp() const { return m_showingLevelUpPopUp; }

    PurchaseArea* GetPurchaseArea() const;
    VehicleAnimator* GetVehicleAnimator() const;
    engine::GameObject* GetModel() const { return m_model.Get(); }
    const std::vector<engine::Handle<engine::ParticleSystemComponent>>& GetFireworks() const {
        return m_fireworks;
    }
    void SetRandomSeed(std::uint64_t seed) { m_random = TQCore::SeededRandom(seed); }

protected:
    // The start step: fireworks collected, area opened with uncapped intake, driver hidden.
    virtual void StartStep();
    // Announces the vehicle full, closes its area and starts the fireworks; subclasses go on to leave.
    virtual void Full();
    virtual void Leave() = 0;

    // Plays the driver's particle, shows the driver and plays its climbing-in animation.
    void FinishedCharacterDelay();
    // Drives m_model direction x OFF_SCREEN_DISTANCE away with in-sine easing, pulsing haptics,
    // then completes the stage.
    void StartMovement(engine::Vec3 direction);
    // Plays the engine start; the departure begins at its movement event (or its end).
    void PlayEngineStartThenDepart();
    // Where the departure heads: the model's forward.
    virtual engine::Vec3 DepartureDirection() const;
    // Runs fn after `seconds` of game time, unless this vehicle is gone by then.
    void After(float seconds, std::function<void()> fn);
    static void PlayEffect(engine::ParticleSystemComponent* effect);

    engine::Handle<engine::GameObject> m_model;

private:
    void TryFull();
    void GameplayEvents_EnableLevelPopUpEvent(bool enable);
    void OnArrived();
    engine::Routine FireworksRoutine();
    engine::Routine DelayRoutine(float seconds, std::function<void()> fn);
    static engine::Routine HapticPulseRoutine(float duration);

    std::string m_id;
    engine::Handle<PurchaseArea> m_purchaseArea;
    engine::Handle<VehicleAnimator> m_vehicleAnimator;
    engine::Handle<CharacterAnimatorPlayer> m_characterAnimator;
    float m_movementSpeed = 10;
    float m_fireworksMinDelay = 0.2f;
    float m_fireworksMaxDelay = 0.6f;
    engine::Handle<engine::GameObject> m_fireworksParent;
    std::vector<engine::Handle<engine::ParticleSystemComponent>> m_fireworks;
    engine::Handle<engine::ParticleSystemComponent> m_characterParticle;
    engine::Handle<engine::GameObject> m_characterPoint;

    bool m_purchased = false;
    bool m_showingLevelUpPopUp = false;
    bool m_full = false;
    bool m_moving = false;
    bool m_left = false;
    TQCore::SeededRandom m_random{0xF17E5EEDull};
};
