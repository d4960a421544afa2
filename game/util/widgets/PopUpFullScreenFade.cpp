/*
 * Plays full-screen fade animations and chains each next step from the callback that ends the one
 * before. DoFade runs the whole sequence: fade in, the caller's work while covered, fade out,
 * idle, close. DoUpFade and DoDownFade offer the two halves separately. Without an animator helper
 * Play calls back at once, so a sequence completes inside the call that started it.
 */
#include "game/util/widgets/PopUpFullScreenFade.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/util/animation/AnimatorHelper.h"

#include <utility>

namespace TQCore {

WC_REGISTER_COMPONENT(PopUpFullScreenFade);

void PopUpFullScreenFade::Fields(engine::FieldSet& f) {
    f.Field("m_animator", m_animator);
}

void PopUpFullScreenFade::Awake() {
    // An authored helper takes precedence over one on the same object.
    if (!m_animator) {
        m_animator = GetComponent<AnimatorHelper>();
    }
}

void PopUpFullScreenFade::Play(const char* state, Callback onFinished) {
    if (AnimatorHelper* helper = m_animator.Get()) {
        helper->Play(state, std::move(onFinished));
    } else if (onFinished) {
        onFinished();
    }
}

void PopUpFullScreenFade::DoFade(Callback afterFadeInCallback, Callback finishedCallBack) {
    if (m_doingFade) {
        // A call during a running DoFade is dropped, and neither of its callbacks is called.
        return;
    }
    m_doingFade = true;
    engine::Handle<PopUpFullScreenFade> self(this);
    Play(ANIM_FADEIN, [self, afterFadeInCallback, finishedCallBack] {
        if (afterFadeInCallback) {
            afterFadeInCallback();
        }
        // The callback above may have destroyed this pop-up; the fade out and finishedCallBack are
        // then skipped.
        if (!self) {
            return;
        }
        self->Play(ANIM_FADEOUT, [self, finishedCallBack] {
            if (!self) {
                return;
            }
            self->Play(ANIM_IDLE, {});
            self->m_doingFade = false;
            if (finishedCallBack) {
                finishedCallBack();
            }
            self->Close();
        });
    });
}

void PopUpFullScreenFade::DoUpFade(Callback afterFadeInCallback) {
    Play(ANIM_FADEIN, std::move(afterFadeInCallback));
}

// The callback runs once the fade out has ended and before the pop-up is removed.
void PopUpFullScreenFade::DoDownFade(Callback afterFadeInCallback, bool close) {
    engine::Handle<PopUpFullScreenFade> self(this);
    Play(ANIM_FADEOUT, [self, afterFadeInCallback, close] {
        if (afterFadeInCallback) {
            afterFadeInCallback();
        }
        if (!self) {
            return;
        }
        // With close false the object is destroyed directly and Close is not called.
        if (close) {
            self->Close();
        } else {
            engine::Destroy(self->GetGameObject());
        }
    });
}

} // namespace TQCore
