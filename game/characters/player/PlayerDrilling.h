#pragma once
// The player's drilling of an oil deposit: step onto the crack, spin the drill, get pushed back out
// on the side it came from, along the walkable surface. The deposit gets its drilled look when the spin
// starts and opens its purchase area once the player can move again. Lives on the player's object.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <functional>

namespace engine {
class Transform;
}
class CharacterBase;
class Player;

class PlayerDrilling : public engine::Component {
    WC_TYPE_NAME(PlayerDrilling)
public:
    using Callback = std::function<void()>;

    static constexpr float DRILL_LERP_TIME = 0.2f;
    static constexpr float DRILL_PUSH_BACK_DIST = 6.0f;
    static constexpr float DRILL_PUSH_BACK_DELAY = 0.3f;
    static constexpr float DRILL_PUSH_BACK_TIME = 0.5f;
    // How far short of an obstacle or the site's edge a push-back ends.
    static constexpr float PUSH_BACK_CLEARANCE = 0.25f;

    // The drilling of that character, made on first use; null for anything but the player (workers
    // never drill).
    static PlayerDrilling* For(CharacterBase* character);

    // False, starting nothing, while already drilling or without a deposit.
    bool StartDrilling(engine::Transform* drillingPoint, Callback enablePostDrillFxCallback,
                       Callback playerMovedCallback);
    bool IsDrilling() const { return m_isDrilling; }

    // DRILL_PUSH_BACK_DIST from target towards start, at target's height; target itself when the two
    // stand on the same spot.
    static engine::Vec3 PushBackPoint(engine::Vec3 start, engine::Vec3 target);
    // The push-back along the stage's navigation surface: it stops short where an obstacle or the
    // site's edge cuts the way (a deposit next to a built pump jack, one near the edge of the site).
    // Without a surface, PushBackPoint.
    static engine::Vec3 PushBackOnSurface(engine::Vec3 start, engine::Vec3 target);

private:
    engine::Routine Sequence(engine::Vec3 deposit, Callback enablePostDrillFx, Callback playerMoved);
    void SwitchCamera(bool drill);
    Player* GetPlayer() const;

    bool m_isDrilling = false;
};
