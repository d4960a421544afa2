#pragma once
// The picture on a level-up offer (a boot, a stack, a gear), made from its own template; the video
// offer keeps it looping.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace TQCore {
class AnimatorHelper;
}

class LevelUpButtonIcon : public engine::Component {
    WC_TYPE_NAME(LevelUpButtonIcon)
public:
    static constexpr const char* ANIM_LOOP = "Loop";

    void Awake() override;
    void PlayLoop();

private:
    engine::Handle<TQCore::AnimatorHelper> m_animator;
};
