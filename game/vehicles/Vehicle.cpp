/*
 * Carries a parked vehicle from purchase to stage completion. The purchase callback and the
 * closing of the level-up pop-up both lead to TryFull, which lets Full run once. The base Full
 * announces, closes the area and starts the fireworks; leaving is up to subclasses, helped by
 * After, FinishedCharacterDelay and PlayEngineStartThenDepart. StartMovement then drives the
 * model, and the end of that move reaches OnArrived, which reports the stage complete. The
 * progress flags are raised here and not lowered again, so one vehicle goes through the sequence
 * once.
 */
#include "game/vehicles/Vehicle.h"

#include "engine/core/DataKeyFields.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/components/ParticleSystemComponent.h"
#include "game/characters/animation/CharacterAnimatorPlayer.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/core/events/GameplayEvents.h"
#include "game/persistence/Corvane.h"
#include "game/purchasing/PurchaseArea.h"
#include "game/util/audio/AudioSoundList.h"
#include "game/util/haptics/HapticHook.h"
#include "game/util/tweens/RoutineUtils.h"
#include "game/vehicles/VehicleAnimator.h"

#include <algorithm>

// Saved under this ID + level number: its purchase area's record.
WC_DATA_KEY_FIELDS(Vehicle, "m_id");

void Vehicle::Fields(engine::FieldSet& f) {
    f.Field("m_id", m_id);
    f.Field("m_model", m_model);
    f.Field("m_purchaseArea", m_purchaseArea);
    f.Field("m_vehicleAnimator", m_vehicleAnimator);
    f.Field("m_characterAnimator", m_characterAnimator);
    f.Field("m_movementSpeed", m_movementSpeed);
    f.Field("m_fireworksMinDelay", m_fireworksMinDelay);
    f.Field("m_fireworksMaxDelay", m_fireworksMaxDelay);
    f.Field("m_fireworksParent", m_fireworksParent);
    f.Field("m_characterParticle", m_characterParticle);
    f.Field("m_characterPoint", m_characterPoint);
}

void Vehicle::Awake() {
    m_fireworks.clear();
    GameplayEvents::SubscribeEnableLevelPopUpEvent(
        GameplayEvents::BoolDelegate::Bind(this, &Vehicle::GameplayEvents_EnableLevelPopUpEvent));
}

// Pairs with the subscription in Awake: both bind the same object and method, so change them
// together.
void Vehicle::OnDestroy() {
    GameplayEvents::UnsubscribeEnableLevelPopUpEvent(
        GameplayEvents::BoolDelegate::Bind(this, &Vehicle::GameplayEvents_EnableLevelPopUpEvent));
}

void Vehicle::Start() {
    StartStep();
}

// Appends to m_fireworks, which Awake has emptied; a second call would list each effect twice and
// so play it twice.
void Vehicle::StartStep() {
    if (engine::GameObject* parent = m_fireworksParent.Get()) {
        std::vector<engine::ParticleSystemComponent*> effects;
        parent->GetComponentsInChildren(effects, true);
        for (engine::ParticleSystemComponent* effect : effects) {
            m_fireworks.emplace_back(effect);
        }
    }
    if (PurchaseArea* area = m_purchaseArea.Get()) {
        // Uncapped: while it is open the player can unload anything into it.
        area->Initialize(this, false);
        area->EnableSpeechBubble(true);
    } else {
        GameLog("vehicle \"" + m_id + "\" has no purchase area; it can never be filled");
    }
    // Stays hidden until FinishedCharacterDelay switches it on again.
    if (CharacterAnimatorPlayer* driver = m_characterAnimator.Get()) {
        driver->GetGameObject()->SetActive(false);
    }
}

// From the purchase on, the driver takes the seat's world pose each frame. It is therefore in
// place before it is shown, and it follows a seat that travels with the model without having to be
// parented to it.
void Vehicle::Update() {
    if (!m_purchased) {
        return;
    }
    CharacterAnimatorPlayer* driver = m_characterAnimator.Get();
    engine::GameObject* seat = m_characterPoint.Get();
    if (driver && seat) {
        engine::Transform* s = seat->GetTransform();
        driver->GetTransform()->SetPositionAndRotation(s->GetPosition(), s->GetRotation());
    }
}

PurchaseArea* Vehicle::GetPurchaseArea() const {
    return m_purchaseArea.Get();
}

VehicleAnimator* Vehicle::GetVehicleAnimator() const {
    return m_vehicleAnimator.Get();
}

// The arguments are ignored, so a purchase restored from save data takes the same path as a live
// one. While the pop-up is open only the flag is kept, and the closing event picks it up.
void Vehicle::OnPurchased(int, CharacterBase*, bool) {
    m_purchased = true;
    if (!m_showingLevelUpPopUp) {
        TryFull();
    }
}

void Vehicle::GameplayEvents_EnableLevelPopUpEvent(bool enable) {
    m_showingLevelUpPopUp = enable;
    // A purchase made while the pop-up was open completes when it closes, and only then.
    if (m_purchased && !enable) {
        // Later pop-ups closing after the vehicle is full also get here; the guard in TryFull
        // turns them away.
        TryFull();
    }
}

void Vehicle::TryFull() {
    if (m_full) {
        return;
    }
    // Raised before Full runs, so that anything Full sets off already sees IsFull as true and
    // cannot start it a second time.
    m_full = true;
    Full();
}

void Vehicle::Full() {
    GameplayEvents::SendVehicleFullEvent();
    Corvane::PlayOneShotSFX(Corvane::GetAudioSoundList().VehicleFull);
    if (PurchaseArea* area = m_purchaseArea.Get()) {
        area->EnableSpeechBubble(false);
        area->EnableArea(false);
    }
    StartRoutine(FireworksRoutine());
}

engine::Routine Vehicle::FireworksRoutine() {
    // Shuffles a copy, leaving the list behind GetFireworks in its collected order.
    std::vector<engine::Handle<engine::ParticleSystemComponent>> order = m_fireworks;
    // Fisher-Yates with the vehicle's own random source, so a seeded run replays.
    for (size_t i = order.size(); i > 1; --i) {
        // Picks a slot from 0 to i - 1. With i = 5 and a draw of 0.5, the product 2.5 truncates to
        // j = 2, and slots 4 and 2 swap. The min keeps j in range should the product come out as i
        // itself.
        const auto j = std::min(i - 1, static_cast<size_t>(m_random.NextFloat() * static_cast<float>(i)));
        std::swap(order[i - 1], order[j]);
    }
    for (size_t i = 0; i < order.size(); ++i) {
        // The first effect goes off at once and only the later ones wait. Three effects at the
        // default delays of 0.2 to 0.6 seconds put the last one 0.4 to 1.2 seconds after the
        // first.
        if (i > 0) {
            co_await engine::WaitSeconds{m_random.Range(m_fireworksMinDelay, m_fireworksMaxDelay)};
        }
        PlayEffect(order[i].Get());
        Corvane::PlayOneShotSFX(Corvane::GetAudioSoundList().Firework);
    }
}

void Vehicle::PlayEffect(engine::ParticleSystemComponent* effect) {
    if (effect) {
        effect->Play();
    }
}

void Vehicle::After(float seconds, std::function<void()> fn) {
    StartRoutine(DelayRoutine(seconds, std::move(fn)));
}

// Takes fn by value so that the coroutine frame owns it; a reference would dangle once After has
// returned.
engine::Routine Vehicle::DelayRoutine(float seconds, std::function<void()> fn) {
    // Owned by this component, so it never runs after the vehicle is gone.
    co_await engine::WaitSeconds{seconds};
    fn();
}

engine::Vec3 Vehicle::DepartureDirection() const {
    engine::GameObject* model = m_model.Get();
    return model ? model->GetTransform()->Forward() : engine::Vec3::Forward();
}

void Vehicle::PlayEngineStartThenDepart() {
    // The animator may hold this callback for a while, so it captures a handle and checks it
    // instead of trusting a raw this.
    engine::Handle<Vehicle> self(this);
    auto depart = [self] {
        if (Vehicle* v = self.Get()) {
            v->StartMovement(v->DepartureDirection());
        }
    };
    if (VehicleAnimator* animator = m_vehicleAnimator.Get()) {
        animator->PlayEngineMovement(depart);
    } else {
        depart();
    }
}

void Vehicle::FinishedCharacterDelay() {
    PlayEffect(m_characterParticle.Get());
    if (CharacterAnimatorPlayer* driver = m_characterAnimator.Get()) {
        driver->GetGameObject()->SetActive(true);
        driver->PlayTruckOn();
    }
}

void Vehicle::StartMovement(engine::Vec3 direction) {
    // The first call decides the direction; later calls are ignored.
    if (m_moving) {
        return;
    }
    m_moving = true;
    engine::GameObject* model = m_model.Get();
    if (!model) {
        GameLog("vehicle \"" + m_id + "\" has no model to drive; the stage completes at once");
        OnArrived();
        return;
    }
    engine::Transform* t = model->GetTransform();
    const engine::Vec3 from = t->GetPosition();
    // Expects a unit-length direction, since its length scales the trip. The distance of 50 at the
    // default speed of 10 gives a drive of 5 seconds.
    const engine::Vec3 to = from + direction * OFF_SCREEN_DISTANCE;
    // A speed that never arrives would leave the stage unfinished: leave at once instead.
    const float duration = m_movementSpeed > 0 ? (to - from).Length() / m_movementSpeed : 0.0f;
    engine::Handle<Vehicle> self(this);
    StartRoutine(
        TQCore::RoutineUtils::MoveTo(t, from, to, duration, TQCore::TQEase::Type::IN_SINE, {}, [self] {
            if (Vehicle* v = self.Get()) {
                v->OnArrived();
            }
        }));
    // Runs beside the move for the same duration; a duration of zero gives no pulses, as the loop
    // is not entered.
    StartRoutine(HapticPulseRoutine(duration));
    Corvane::PlayOneShotSFX(Corvane::GetAudioSoundList().VehicleDepart);
}

engine::Routine Vehicle::HapticPulseRoutine(float duration) {
    float elapsed = 0;
    float pulseTimer = 0;
    while (elapsed < duration) {
        co_await engine::NextFrame{};
        const float dt = engine::Time::DeltaTime();
        elapsed += dt;
        pulseTimer += dt;
        // Checked once a frame and reset to zero, so the excess is dropped. With frames of 0.04
        // seconds the timer reads 0.04, 0.08, 0.12 and fires on the third, making the real spacing
        // 0.12 seconds.
        if (pulseTimer > HAPTIC_PULSE_INTERVAL) {
            HapticHook::Trigger(HapticPulse::HEAVY);
            pulseTimer = 0;
        }
    }
}

void Vehicle::OnArrived() {
    if (m_left) {
        return;
    }
    // Set even when there is no game manager, so HasLeft holds either way.
    m_left = true;
    if (GameManager::Exist()) {
        GameManager::Instance()->StageComplete();
    }
}
