#pragma once
// A pop-up that covers the whole screen: fades in, lets the caller change what is behind it, and
// fades out again. The fades are animator states played through the animator helper, so a missing
// state finishes at once rather than leaving the caller waiting.
//
// Authored fields: "m_animator" (the animator helper; defaults to the one on this object).
#include "engine/core/Object.h"
#include "game/services/PopUpBase.h"

#include <functional>

namespace TQCore {

class AnimatorHelper;

class PopUpFullScreenFade : public UI::PopUpBase {
    WC_TYPE_NAME(PopUpFullScreenFade)
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Popups/PopUpFullScreenFade";
    static constexpr const char* ANIM_IDLE = "Idle";
    static constexpr const char* ANIM_FADEIN = "FadeIn";
    static constexpr const char* ANIM_FADEOUT = "FadeOut";

    void Fields(engine::FieldSet& f) override;
    void Awake() override;

    // Fade in, afterFadeInCallback, fade out, back to idle, finishedCallBack, close. Ignored while one
    // runs.
    void DoFade(Callback afterFadeInCallback, Callback finishedCallBack = {});
    // Fade in and stay covering; the callback runs once covered.
    void DoUpFade(Callback afterFadeInCallback);
    // Fade out; then the callback, then close (or, without close, just remove the object).
    void DoDownFade(Callback afterFadeInCallback, bool close = true);

    bool IsDoingFade() const { return m_doingFade; }

private:
    void Play(const char* state, Callback onFinished);

    engine::Handle<AnimatorHelper> m_animator;
    bool m_doingFade = false;
};

} // namespace TQCore
