#pragma once
// The landing animation of an item's animated model: "Air" while it flies, "Land" when it arrives.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>

namespace TQCore {
class AnimatorHelper;
}

class ResourceAnimator : public engine::Component {
    WC_TYPE_NAME(ResourceAnimator)
public:
    static constexpr const char* ANIM_AIR = "Air";
    static constexpr const char* ANIM_LAND = "Land";
    static constexpr const char* ANIM_IDLE = "Idle";
    static constexpr float CROSS_FADE_AIR = 0.1f;
    static constexpr float CROSS_FADE_LAND = 0.1f;
    static constexpr float CROSS_FADE_IDLE = 0.1f;
    static constexpr float ANIMATOR_SPEED_MIN = 1.0f;

    void Awake() override;

    // From the start, layer 0; finished runs when "Land" has played.
    void PlayLand(std::function<void()> finished);
    void PlayAir();

private:
    engine::Handle<TQCore::AnimatorHelper> m_animator;
};
