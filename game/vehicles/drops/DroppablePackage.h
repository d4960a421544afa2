#pragma once
// What every crate dropped from the sky does: it falls from its drop height onto its drop point,
// lands, and is opened by a character standing (or walking) in its zone while a radial countdown
// fills; leaving the zone starts the countdown again from zero. What opening does is the kind of
// crate's own (a mystery box, an extra-resources crate). Releasing the crate frees its drop point,
// plays its disappear animation and destroys it.
//
// The player calls TryInteract every frame it stands in the zone. Subclasses call SetCanInteract
// once the crate may be opened and remember the character that TryInteract accepted.
//
// Authored: "m_crateVisuals" (the falling model), "m_animatorHelper", "m_animationDrop",
// "m_animationLand" (may be empty), "m_animationDisappear", "m_interactionTime" (seconds in the zone),
// "m_countdownTimer" (the radial countdown).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/characters/IPlayerInteractionInterface.h"

#include <functional>
#include <string>

namespace TQCore {
class AnimatorHelper;
class CountdownTimer;
} // namespace TQCore
class CharacterBase;
class PackageDropController;

class DroppablePackage : public engine::Component, public IPlayerInteractionInterface {
public:
    using Callback = std::function<void()>;

    static constexpr float DELAY_BEFORE_PACKAGE_OPEN = 0.5f;

    void Fields(engine::FieldSet& f) override;
    void Start() override;

    // Starts the fall; packageOpenedCallback is the station's, for when the crate has been opened.
    virtual void Drop(PackageDropController* controller, float dropHeight, int dropTimeMS,
                      Callback packageOpenedCallback);
    // Landed, after the pause.
    virtual void OnPackageDropped() = 0;
    // Base: hides the crate's model.
    virtual void OnPackageOpened();
    // Whether the crate may give its drop point back (base: always).
    virtual bool CanRecycleZone();
    virtual void OnInteractionTimerFinished() = 0;

    // Counts the countdown on while the crate can be opened; false (countdown hidden) otherwise.
    bool TryInteract(CharacterBase* player) override;
    void OnPlayerExit() override;
    bool CanInteractWhenMoving() override { return true; }
    virtual bool CanInteract();

    // Frees the drop point, plays the disappear animation and destroys the crate when it has played.
    void ReleaseDroppable();
    void IncreaseInteractionTimer();
    void ResetInteractionTimer();

    bool HasLanded() const { return m_landed; }
    bool IsInteractionTimerComplete() const { return m_interactionTimerComplete; }
    float GetInteractionTimer() const { return m_interactionTimer; }
    float GetInteractionTime() const { return m_interactionTime; }
    PackageDropController* GetController() const;

protected:
    void SetCanInteract(bool canInteract) { m_canInteract = canInteract; }
    void InvokeOpenedCallback();
    void SetCountdownVisible(bool visible);
    // The state plays through the crate's helper; the routine ends when it has played (at once when
    // the crate cannot play it).
    engine::Routine PlayAndWait(std::string state);
    void Play(const std::string& state);

    engine::Handle<engine::GameObject> m_crateVisuals;
    engine::Handle<TQCore::AnimatorHelper> m_animatorHelper;
    std::string m_animationDrop;
    std::string m_animationLand;
    std::string m_animationDisappear;
    engine::Handle<CharacterBase> m_interactingPlayer;

private:
    engine::Routine DropRoutine(float dropHeight, float duration);
    engine::Routine DisappearThenDestroy();

    float m_interactionTime = 2.0f;
    engine::Handle<TQCore::CountdownTimer> m_countdownTimer;
    engine::Handle<PackageDropController> m_controller;
    Callback m_packageOpenedCallback;
    bool m_canInteract = false;
    float m_interactionTimer = 0;
    bool m_interactionTimerComplete = false;
    bool m_landed = false;
    bool m_released = false;
};
