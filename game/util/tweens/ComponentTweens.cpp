// The component forms of RoutineUtils and AutoExtensions: each wraps its component in an adapter and
// runs the matching target form on it.
#include "game/util/tweens/AutoExtensions.h"
#include "game/util/tweens/RoutineUtils.h"
#include "game/util/tweens/TweenAdapters.h"

#include <memory>
#include <utility>

namespace TQCore {

namespace {

using engine::Color;
using engine::MeshRenderer;
using engine::Routine;
using engine::RoutineHandle;
using engine::ui::CanvasGroup;
using engine::ui::Graphic;
using ColourCallback = RoutineUtils::ColourCallback;
using FloatCallback = RoutineUtils::FloatCallback;

// A tween keeps its value callback in its own frame until it ends or is stopped, so an adapter held
// by that callback lives exactly as long as the tween that writes through it.
ColourCallback Holding(std::shared_ptr<void> adapter, ColourCallback onValueChanged) {
    // The pointer is held as shared_ptr<void> so that one helper serves every adapter type; the
    // control block made by make_shared still destroys the real type. It has to be a shared
    // pointer because the target forms copy this callback into their step lambda, which a
    // move-only capture would not allow. The body never touches adapter, yet dropping that capture
    // would free the adapter while the tween still held a raw pointer to it.
    return [adapter = std::move(adapter), onValueChanged = std::move(onValueChanged)](Color c) {
        // The wrapper is never empty itself, so the tween's own emptiness test passes and it gets
        // called on each step. The caller's callback may well be empty, and the test for that has
        // to be made here.
        if (onValueChanged) {
            onValueChanged(c);
        }
    };
}

// Alpha tweens report a float instead of a colour, so they need this second overload. The
// callback's type picks between the two, since the adapter argument is the same in both.
FloatCallback Holding(std::shared_ptr<void> adapter, FloatCallback onValueChanged) {
    return [adapter = std::move(adapter), onValueChanged = std::move(onValueChanged)](float v) {
        if (onValueChanged) {
            onValueChanged(v);
        }
    };
}

} // namespace

// Turns the ease type into a curve and leaves the wrapping to the curve form below. The first
// argument is still a Graphic*, so overload resolution picks that form and not the IColourTarget
// one.
Routine RoutineUtils::LerpGraphicColour(Graphic* graphic, Color startColour, Color endColour, float duration,
                                        EaseType type, ColourCallback onValueChanged,
                                        Callback finishedCallback, bool clamp, bool unscaledTime) {
    return LerpGraphicColour(graphic, startColour, endColour, duration, TQEase::GetEase(type),
                             std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}

// The adapter always exists, so the target form's null test always passes and the owner reported
// by the adapter decides whether the tween runs. Without a live owner it ends at its first step,
// with no colour written and neither callback called.
Routine RoutineUtils::LerpGraphicColour(Graphic* graphic, Color startColour, Color endColour, float duration,
                                        EaseFunction curve, ColourCallback onValueChanged,
                                        Callback finishedCallback, bool clamp, bool unscaledTime) {
    auto adapter = std::make_shared<GraphicColourTarget>(graphic);
    // Taken before the adapter is moved away. Function arguments are evaluated in no fixed order,
    // so an adapter.get() written inside the call below could run after the move and give null.
    // Moving the shared_ptr leaves the adapter at the same address, so target stays valid.
    IColourTarget* target = adapter.get();
    // The declared type of target, IColourTarget*, selects the target overload. After this call
    // only the wrapped callback owns the adapter, so it must go through Holding even when the
    // caller passed no callback.
    return LerpGraphicColour(target, startColour, endColour, duration, std::move(curve),
                             Holding(std::move(adapter), std::move(onValueChanged)),
                             std::move(finishedCallback), clamp, unscaledTime);
}

// Passes the renderer on unchanged, so the adapter is made once, in the curve form, and not at
// this level too.
Routine RoutineUtils::LerpRendererColour(MeshRenderer* renderer, Color startColour, Color endColour,
                                         float duration, EaseType type, ColourCallback onValueChanged,
                                         Callback finishedCallback, bool clamp, bool unscaledTime) {
    return LerpRendererColour(renderer, startColour, endColour, duration, TQEase::GetEase(type),
                              std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}

// For example, a duration of 2 with frames of 0.5 writes the colour four times, at progress 0.25,
// 0.5, 0.75 and 1, and calls finishedCallback on the frame after the fourth write. The adapter is
// released with the tween's callbacks, not by the finish step itself.
Routine RoutineUtils::LerpRendererColour(MeshRenderer* renderer, Color startColour, Color endColour,
                                         float duration, EaseFunction curve, ColourCallback onValueChanged,
                                         Callback finishedCallback, bool clamp, bool unscaledTime) {
    // Each call makes its own adapter and does not look for a tween already running on the
    // renderer. Two overlapping tweens both keep writing, so a caller that replaces one has to
    // stop the first.
    auto adapter = std::make_shared<RendererColourTarget>(renderer);
    IColourTarget* target = adapter.get();
    return LerpRendererColour(target, startColour, endColour, duration, std::move(curve),
                              Holding(std::move(adapter), std::move(onValueChanged)),
                              std::move(finishedCallback), clamp, unscaledTime);
}

// The curve goes through TQEase::GetEase here by type, and the target form later passes the
// resulting function through GetEase once more.
Routine RoutineUtils::LerpAlpha(Graphic* graphic, float startAlpha, float endAlpha, float duration,
                                EaseType type, FloatCallback onValueChanged, Callback finishedCallback,
                                bool clamp, bool unscaledTime) {
    return LerpAlpha(graphic, startAlpha, endAlpha, duration, TQEase::GetEase(type),
                     std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}

// A graphic's alpha is part of its colour, so this uses the colour adapter and not an alpha one.
// The target form writes the whole colour back with only the alpha replaced, which means a colour
// tween running on the same graphic competes with it for all four channels.
Routine RoutineUtils::LerpAlpha(Graphic* graphic, float startAlpha, float endAlpha, float duration,
                                EaseFunction curve, FloatCallback onValueChanged, Callback finishedCallback,
                                bool clamp, bool unscaledTime) {
    auto adapter = std::make_shared<GraphicColourTarget>(graphic);
    // The target form reads the current colour through this pointer during the call, before any
    // frame passes. The graphic must therefore already have the red, green and blue it is to keep.
    IColourTarget* target = adapter.get();
    return LerpAlpha(target, startAlpha, endAlpha, duration, std::move(curve),
                     Holding(std::move(adapter), std::move(onValueChanged)), std::move(finishedCallback),
                     clamp, unscaledTime);
}

// Stays on the MeshRenderer overloads by passing the renderer itself; the float callback is handed
// over untouched and is wrapped only in the curve form.
Routine RoutineUtils::LerpAlpha(MeshRenderer* renderer, float startAlpha, float endAlpha, float duration,
                                EaseType type, FloatCallback onValueChanged, Callback finishedCallback,
                                bool clamp, bool unscaledTime) {
    return LerpAlpha(renderer, startAlpha, endAlpha, duration, TQEase::GetEase(type),
                     std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}

// A colour given to the renderer after this call, but before the routine first runs, is not picked
// up: the base colour was already taken when the routine was built.
Routine RoutineUtils::LerpAlpha(MeshRenderer* renderer, float startAlpha, float endAlpha, float duration,
                                EaseFunction curve, FloatCallback onValueChanged, Callback finishedCallback,
                                bool clamp, bool unscaledTime) {
    auto adapter = std::make_shared<RendererColourTarget>(renderer);
    IColourTarget* target = adapter.get();
    return LerpAlpha(target, startAlpha, endAlpha, duration, std::move(curve),
                     Holding(std::move(adapter), std::move(onValueChanged)), std::move(finishedCallback),
                     clamp, unscaledTime);
}

// Same route for a canvas group: the type becomes a curve here, and the group is wrapped one call
// further down.
Routine RoutineUtils::LerpAlpha(CanvasGroup* group, float startAlpha, float endAlpha, float duration,
                                EaseType type, FloatCallback onValueChanged, Callback finishedCallback,
                                bool clamp, bool unscaledTime) {
    return LerpAlpha(group, startAlpha, endAlpha, duration, TQEase::GetEase(type), std::move(onValueChanged),
                     std::move(finishedCallback), clamp, unscaledTime);
}

// The group's adapter is an IAlphaTarget, so no colour is read or written. The group's current
// alpha plays no part either: a fade from 0 to 1 writes 0.25 at eased progress 0.25, whatever the
// group showed before. To fade from the present value, the caller passes it as startAlpha.
Routine RoutineUtils::LerpAlpha(CanvasGroup* group, float startAlpha, float endAlpha, float duration,
                                EaseFunction curve, FloatCallback onValueChanged, Callback finishedCallback,
                                bool clamp, bool unscaledTime) {
    auto adapter = std::make_shared<CanvasGroupAlphaTarget>(group);
    IAlphaTarget* target = adapter.get();
    return LerpAlpha(target, startAlpha, endAlpha, duration, std::move(curve),
                     Holding(std::move(adapter), std::move(onValueChanged)), std::move(finishedCallback),
                     clamp, unscaledTime);
}

// Builds the routine and gives it to RunOnRunner straight away, returning the handle that comes
// back. The adapter travels inside the routine, so the caller has nothing to keep alive.
RoutineHandle AutoExtensions::AutoLerpColourTo(Graphic* graphic, Color startColour, Color endColour,
                                               float duration, EaseType type, ColourCallback onValueChanged,
                                               Callback finishedCallback, bool clamp, bool unscaledTime) {
    return RunOnRunner(RoutineUtils::LerpGraphicColour(graphic, startColour, endColour, duration, type,
                                                       std::move(onValueChanged), std::move(finishedCallback),
                                                       clamp, unscaledTime));
}

// Takes a custom curve in place of an ease type. The curve and both callbacks are moved along, so
// whatever they capture by reference must stay valid until the tween ends or is stopped.
RoutineHandle AutoExtensions::AutoLerpColourTo(Graphic* graphic, Color startColour, Color endColour,
                                               float duration, EaseFunction curve,
                                               ColourCallback onValueChanged, Callback finishedCallback,
                                               bool clamp, bool unscaledTime) {
    return RunOnRunner(RoutineUtils::LerpGraphicColour(graphic, startColour, endColour, duration,
                                                       std::move(curve), std::move(onValueChanged),
                                                       std::move(finishedCallback), clamp, unscaledTime));
}

// Shares its name with the graphic overloads; the static type of the first argument alone decides
// which adapter ends up doing the writing.
RoutineHandle AutoExtensions::AutoLerpColourTo(MeshRenderer* renderer, Color startColour, Color endColour,
                                               float duration, EaseType type, ColourCallback onValueChanged,
                                               Callback finishedCallback, bool clamp, bool unscaledTime) {
    return RunOnRunner(RoutineUtils::LerpRendererColour(renderer, startColour, endColour, duration, type,
                                                        std::move(onValueChanged),
                                                        std::move(finishedCallback), clamp, unscaledTime));
}

RoutineHandle AutoExtensions::AutoLerpColourTo(MeshRenderer* renderer, Color startColour, Color endColour,
                                               float duration, EaseFunction curve,
                                               ColourCallback onValueChanged, Callback finishedCallback,
                                               bool clamp, bool unscaledTime) {
    return RunOnRunner(RoutineUtils::LerpRendererColour(renderer, startColour, endColour, duration,
                                                        std::move(curve), std::move(onValueChanged),
                                                        std::move(finishedCallback), clamp, unscaledTime));
}

// The graphic's base colour is read while the argument to RunOnRunner is being built, so it is
// fixed before the routine is handed over.
RoutineHandle AutoExtensions::AutoLerpAlphaTo(Graphic* graphic, float startAlpha, float endAlpha,
                                              float duration, EaseType type, FloatCallback onValueChanged,
                                              Callback finishedCallback, bool clamp, bool unscaledTime) {
    return RunOnRunner(RoutineUtils::LerpAlpha(graphic, startAlpha, endAlpha, duration, type,
                                               std::move(onValueChanged), std::move(finishedCallback), clamp,
                                               unscaledTime));
}

RoutineHandle AutoExtensions::AutoLerpAlphaTo(Graphic* graphic, float startAlpha, float endAlpha,
                                              float duration, EaseFunction curve,
                                              FloatCallback onValueChanged, Callback finishedCallback,
                                              bool clamp, bool unscaledTime) {
    return RunOnRunner(RoutineUtils::LerpAlpha(graphic, startAlpha, endAlpha, duration, std::move(curve),
                                               std::move(onValueChanged), std::move(finishedCallback), clamp,
                                               unscaledTime));
}

RoutineHandle AutoExtensions::AutoLerpAlphaTo(MeshRenderer* renderer, float startAlpha, float endAlpha,
                                              float duration, EaseType type, FloatCallback onValueChanged,
                                              Callback finishedCallback, bool clamp, bool unscaledTime) {
    return RunOnRunner(RoutineUtils::LerpAlpha(renderer, startAlpha, endAlpha, duration, type,
                                               std::move(onValueChanged), std::move(finishedCallback), clamp,
                                               unscaledTime));
}

// Keep the raw renderer pointer valid for the length of this call; after it, the tween checks the
// owner's handle on each step before it writes.
RoutineHandle AutoExtensions::AutoLerpAlphaTo(MeshRenderer* renderer, float startAlpha, float endAlpha,
                                              float duration, EaseFunction curve,
                                              FloatCallback onValueChanged, Callback finishedCallback,
                                              bool clamp, bool unscaledTime) {
    return RunOnRunner(RoutineUtils::LerpAlpha(renderer, startAlpha, endAlpha, duration, std::move(curve),
                                               std::move(onValueChanged), std::move(finishedCallback), clamp,
                                               unscaledTime));
}

RoutineHandle AutoExtensions::AutoLerpAlphaTo(CanvasGroup* group, float startAlpha, float endAlpha,
                                              float duration, EaseType type, FloatCallback onValueChanged,
                                              Callback finishedCallback, bool clamp, bool unscaledTime) {
    return RunOnRunner(RoutineUtils::LerpAlpha(group, startAlpha, endAlpha, duration, type,
                                               std::move(onValueChanged), std::move(finishedCallback), clamp,
                                               unscaledTime));
}

// If the group's owner goes away midway, the tween ends on its next step without calling
// finishedCallback, so clean-up that must happen cannot rest on that callback alone.
RoutineHandle AutoExtensions::AutoLerpAlphaTo(CanvasGroup* group, float startAlpha, float endAlpha,
                                              float duration, EaseFunction curve,
                                              FloatCallback onValueChanged, Callback finishedCallback,
                                              bool clamp, bool unscaledTime) {
    return RunOnRunner(RoutineUtils::LerpAlpha(group, startAlpha, endAlpha, duration, std::move(curve),
                                               std::move(onValueChanged), std::move(finishedCallback), clamp,
                                               unscaledTime));
}

} // namespace TQCore
