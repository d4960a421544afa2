#pragma once
// One of the prize box's three keys: used (hidden) as a chest opens, shown again with "awarded" when
// a new set of keys is granted.
//
// Authored: "m_animator" (the AnimatorHelper; defaults to the one on this object).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>

namespace TQCore {
class AnimatorHelper;
}

namespace TQGameplay {

class PrizeBoxKeyCell : public engine::Component {
    WC_TYPE_NAME(PrizeBoxKeyCell)
public:
    static constexpr const char* ANIM_KEY_IDLE = "PrizeChest-KeyIdle";
    static constexpr const char* ANIM_KEY_AWARDED = "PrizeChest-KeyAwarded";
    static constexpr const char* ANIM_KEY_LOCKED = "PrizeChest-KeyLocked";
    static constexpr const char* ANIM_KEY_UNLOCKED = "PrizeChest-KeyUnlocked";

    void Fields(engine::FieldSet& f) override;
    void Awake() override;

    void UseKey();
    void ShowKey();
    // "PrizeChest-KeyAwarded", then the key sound and callBack.
    void PlayRewardedAnim(std::function<void()> callBack);
    void PlayLockedAnim();
    void PlayUnlockedAnim();
    bool IsShown() const;

private:
    void Play(const char* state);

    engine::Handle<TQCore::AnimatorHelper> m_animator;
};

} // namespace TQGameplay
