#pragma once
// The flat arrow on the ground at the player's feet that turns, smoothly, towards what to do next:
// the item of the tutorial's next step when that step shows the arrow, else the target a tutorial
// item asked for (ShowFTUEArrowEvent). Authored as a child of the player; once play starts it moves
// to the top of the stage's hierarchy (so it no longer turns with the player) and follows the
// player's position. It goes out with a full vehicle and with ShowFTUEArrowEvent(null), until the
// next ShowFTUEArrowEvent or GameStarted.
//
// Current() is the latest created arrow (the loaded stage's player has one); null when there is none.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class PlayerFTUEArrow : public engine::Component {
    WC_TYPE_NAME(PlayerFTUEArrow)
public:
    static constexpr float GROUND_Y_OFFSET = 0.075f;

    static PlayerFTUEArrow* Current();

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // What the arrow points at now; null while it is out or has nothing to point at.
    engine::Transform* GetCurrentTarget() const;
    bool IsShowing() const;
    bool IsActive() const { return m_isActive; }

    void GameplayEvents_GameStarted();
    void GameplayEvents_ShowFTUEArrowEvent(engine::Transform* newTarget);
    void GameplayEvents_VehicleFullEvent();

private:
    // The target by the rules above, or null.
    engine::Transform* ChooseTarget() const;
    void StartMoving();
    engine::Routine Movement();
    void SetShown(bool shown);
    void TurnTo(const engine::Transform& target, bool atOnce);

    engine::Handle<engine::GameObject> m_spriteHolder;
    float m_smoothing = 0.15f;
    bool m_isActive = false;
    engine::Vec3 m_currentRotVel;
    engine::Handle<engine::Transform> m_followTransform;
    int m_activeLevelNum = 0;
    engine::Handle<engine::Transform> m_arrowTargetTransform;
    bool m_moving = false;
    bool m_subscribed = false;
};
