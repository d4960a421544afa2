/*
 * Makes timed waits and tweens as static functions that return an engine::Routine, with no state
 * kept between calls. A tween turns elapsed time into progress, progress into a blend through an
 * ease from TQEase, and the blend into a value that goes to the target and to the value callback.
 * Making a routine and starting it are separate steps: the arguments are fixed at the first, while
 * the waiting and writing belong to the second. The forms differ in what receives the value: a
 * transform, an adapter from TweenTargets.h, a component wrapped in an adapter, or just the
 * callback.
 */
#pragma once
// Waits and tweens as routines. Start one on a component (it stops with that object), co_await it
// from another routine, or hand it to AutoExtensions to run it on the shared RoutineRunner.
//
// Every tween runs its first step when it is started, already adding that frame's delta. The end value
// is written on the step whose elapsed time reaches the duration and the finished callback runs on the
// next frame. A tween whose target has been destroyed ends without writing or calling back.
// Each tween comes with an ease type and with a curve (an empty curve is linear).
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/util/tweens/TQEase.h"
#include "game/util/tweens/TweenTargets.h"

#include <functional>

namespace engine {
// Forward declarations are enough because the class takes these types by pointer. A caller that
// passes a derived type needs that type's full definition, since the compiler cannot convert its
// pointer to the base without it.
class MeshRenderer;
class Transform;
} // namespace engine
namespace engine::ui {
class CanvasGroup;
class Graphic;
} // namespace engine::ui

namespace TQCore {

// Callbacks are taken as std::function by value and usually run on later frames, after the call
// that made the routine has returned. Capture locals by value, and make sure a captured object
// outlives the routine. Where a tween takes both clamp and unscaledTime, the two are adjacent
// bools, so swapping them still compiles. Choosing unscaled time there means spelling out clamp as
// well, as in (..., true, true).
class RoutineUtils {
public:
    using Callback = std::function<void()>;
    using FloatCallback = std::function<void(float)>;
    using VectorCallback = std::function<void(engine::Vec3)>;
    using ColourCallback = std::function<void(engine::Color)>;
    using EaseType = TQEase::Type;
    using EaseFunction = TQEase::EaseFunction;

    // Waits; each calls finishedCallback when it ends.
    static engine::Routine Delay(float delayInSeconds, Callback finishedCallback = {});
    // Has the same parameters as Delay, so exchanging the two compiles without complaint and
    // changes which clock the wait is measured by. For the tweens below the same choice is made
    // with unscaledTime.
    static engine::Routine DelayRealtime(float delayInSeconds, Callback finishedCallback = {});
    // frames <= 0 calls back inside the start.
    static engine::Routine WaitFrames(int frames, Callback finishedCallback = {});
    // After the current frame has been drawn.
    static engine::Routine WaitForEndOfFrame(Callback finishedCallback = {});

    // World position; snapped to target at the end.
    static engine::Routine MoveTo(engine::Transform* transform, engine::Vec3 origin, engine::Vec3 target,
                                  float duration, EaseType type = EaseType::LINEAR,
                                  VectorCallback onValueChanged = {}, Callback finishedCallback = {},
                                  bool clamp = true, bool unscaledTime = false);
    // The curve has no default, so a call that stops at duration picks the ease type form above.
    // The curve shapes the steps before the end: one that returns 0.8 at progress 1 still finishes
    // on target, with a jump over the last fifth of the way. origin is passed in and not read from
    // the transform, so an object standing elsewhere jumps onto the path at the first step.
    static engine::Routine MoveTo(engine::Transform* transform, engine::Vec3 origin, engine::Vec3 target,
                                  float duration, EaseFunction curve, VectorCallback onValueChanged = {},
                                  Callback finishedCallback = {}, bool clamp = true,
                                  bool unscaledTime = false);
    // Local position.
    static engine::Routine MoveToLocal(engine::Transform* transform, engine::Vec3 origin, engine::Vec3 target,
                                       float duration, EaseType type = EaseType::LINEAR,
                                       VectorCallback onValueChanged = {}, Callback finishedCallback = {},
                                       bool clamp = true, bool unscaledTime = false);
    // Takes the same arguments as MoveTo, so the compiler cannot tell when the wrong space is
    // used. Under an unrotated, unscaled parent at (5, 0, 0), a local target of (1, 0, 0) ends at
    // world (6, 0, 0), while MoveTo would end at world (1, 0, 0). For a transform without a parent
    // the two agree.
    static engine::Routine MoveToLocal(engine::Transform* transform, engine::Vec3 origin, engine::Vec3 target,
                                       float duration, EaseFunction curve, VectorCallback onValueChanged = {},
                                       Callback finishedCallback = {}, bool clamp = true,
                                       bool unscaledTime = false);
    // Local scale.
    static engine::Routine ScaleTo(engine::Transform* transform, engine::Vec3 startScale,
                                   engine::Vec3 endScale, float duration, EaseType type = EaseType::LINEAR,
                                   VectorCallback onValueChanged = {}, Callback finishedCallback = {},
                                   bool clamp = true, bool unscaledTime = false);
    // The eased blend is applied to the span between the two scales. From (1, 1, 1) to (2, 2, 2),
    // a quarter of the duration gives 1.25 on each axis with a linear curve, but 1.0625 with
    // EaseInQuad, because 0.25 squared is 0.0625.
    static engine::Routine ScaleTo(engine::Transform* transform, engine::Vec3 startScale,
                                   engine::Vec3 endScale, float duration, EaseFunction curve,
                                   VectorCallback onValueChanged = {}, Callback finishedCallback = {},
                                   bool clamp = true, bool unscaledTime = false);

    // World orientation towards targetRot (Euler degrees) at rotationSpeed turns per second.
    static engine::Routine Rotate(engine::Transform* transform, engine::Vec3 targetRot, float rotationSpeed,
                                  EaseType type = EaseType::LINEAR, VectorCallback onValueChanged = {},
                                  Callback finishedCallback = {}, bool unscaledTime = false);
    // Up to finishedCallback the parameter types match those of RotateTo, but the third argument
    // is a speed here and a duration there. The bool that follows also differs: it is unscaledTime
    // here and clamp in RotateTo. Turning one call into the other therefore compiles and changes
    // both meanings, so recheck these arguments.
    static engine::Routine Rotate(engine::Transform* transform, engine::Vec3 targetRot, float rotationSpeed,
                                  EaseFunction curve, VectorCallback onValueChanged = {},
                                  Callback finishedCallback = {}, bool unscaledTime = false);
    // World orientation over a duration. Progress is never clamped; clamp only limits the blend factor.
    static engine::Routine RotateTo(engine::Transform* transform, engine::Vec3 targetRot, float duration,
                                    EaseType type = EaseType::LINEAR, VectorCallback onValueChanged = {},
                                    Callback finishedCallback = {}, bool clamp = true,
                                    bool unscaledTime = false);
    // Overshooting curves depend on clamp. EaseOutBack returns about 1.088 at half way, and with
    // the blend factor limited that excess is lost, so the swing past targetRot needs clamp set to
    // false. targetRot names an orientation: 370 degrees about one axis is the same target as 10,
    // so do not count on it for a full turn. Tweening an angle with LerpFloat suits that better.
    static engine::Routine RotateTo(engine::Transform* transform, engine::Vec3 targetRot, float duration,
                                    EaseFunction curve, VectorCallback onValueChanged = {},
                                    Callback finishedCallback = {}, bool clamp = true,
                                    bool unscaledTime = false);
    // Unlike the move and scale tweens, the rotation tweens have no start parameter, so a caller
    // who needs a particular starting orientation has to set it on the transform beforehand.
    static engine::Routine RotateToLocal(engine::Transform* transform, engine::Vec3 targetRot, float duration,
                                         EaseType type = EaseType::LINEAR, VectorCallback onValueChanged = {},
                                         Callback finishedCallback = {}, bool clamp = true,
                                         bool unscaledTime = false);
    // The target is relative to the parent. With a parent turned 90 degrees about y, a local
    // target of (0, 30, 0) faces 120 degrees about y in the world, where RotateTo with the same
    // numbers would face 30.
    static engine::Routine RotateToLocal(engine::Transform* transform, engine::Vec3 targetRot, float duration,
                                         EaseFunction curve, VectorCallback onValueChanged = {},
                                         Callback finishedCallback = {}, bool clamp = true,
                                         bool unscaledTime = false);

    // Bare values: nothing is written, the value callback receives each step's value.
    static engine::Routine LerpFloat(float startValue, float endValue, float duration,
                                     FloatCallback valueChangedCallback, Callback finishedCallback = {},
                                     EaseType type = EaseType::LINEAR, bool clamp = true,
                                     bool unscaledTime = false);
    // The finished callback comes before the curve here, and since the curve has no default the
    // callback cannot have one either. Pass {} in its place when nothing has to run at the end. A
    // call with five arguments or fewer picks the ease type form.
    static engine::Routine LerpFloat(float startValue, float endValue, float duration,
                                     FloatCallback valueChangedCallback, Callback finishedCallback,
                                     EaseFunction curve, bool clamp = true, bool unscaledTime = false);
    // The ease comes before the finished callback, the reverse of LerpFloat, so arguments cannot
    // be carried over by position. The value callback is required in these bare forms because it
    // is the sole way the value gets out.
    static engine::Routine LerpVector(engine::Vec3 startValue, engine::Vec3 endValue, float duration,
                                      VectorCallback valueChangedCallback, EaseType type = EaseType::LINEAR,
                                      Callback finishedCallback = {}, bool clamp = true,
                                      bool unscaledTime = false);
    // One blend factor serves all components, so the value travels along a straight line whatever
    // the curve. From (0, 0, 0) to (4, 8, 0) with EaseInQuad, progress 0.5 becomes 0.25 and the
    // callback receives (1, 2, 0).
    static engine::Routine LerpVector(engine::Vec3 startValue, engine::Vec3 endValue, float duration,
                                      VectorCallback valueChangedCallback, EaseFunction curve,
                                      Callback finishedCallback = {}, bool clamp = true,
                                      bool unscaledTime = false);
    // Alpha is part of engine::Color, so two colours that differ in alpha also fade. Give both the
    // same alpha when just the tint should change.
    static engine::Routine LerpColour(engine::Color startColour, engine::Color endColour, float duration,
                                      ColourCallback valueChangedCallback, EaseType type = EaseType::LINEAR,
                                      Callback finishedCallback = {}, bool clamp = true,
                                      bool unscaledTime = false);
    // The curve acts on the blend and not on the colours themselves. From black to white,
    // EaseOutQuad turns progress 0.5 into 0.75, so half way through the duration the channels
    // already stand at 0.75.
    static engine::Routine LerpColour(engine::Color startColour, engine::Color endColour, float duration,
                                      ColourCallback valueChangedCallback, EaseFunction curve,
                                      Callback finishedCallback = {}, bool clamp = true,
                                      bool unscaledTime = false);

    // Colour of an interface graphic, a sprite, a material, or a renderer's own material instance: the
    // same tween, written through the target's adapter before onValueChanged is called.
    static engine::Routine
    LerpGraphicColour(IColourTarget* graphic, engine::Color startColour, engine::Color endColour,
                      float duration, EaseType type = EaseType::LINEAR, ColourCallback onValueChanged = {},
                      Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    // The adapter arrives as a raw pointer. Keeping one for the routine's life is promised just
    // for the component forms further down, so hold on to this one until the tween has ended.
    static engine::Routine LerpGraphicColour(IColourTarget* graphic, engine::Color startColour,
                                             engine::Color endColour, float duration, EaseFunction curve,
                                             ColourCallback onValueChanged = {},
                                             Callback finishedCallback = {}, bool clamp = true,
                                             bool unscaledTime = false);
    // The adapter forms for graphic, sprite, material and renderer share one parameter list, and
    // IColourTarget says nothing about which kind it wraps. The name documents the call site; the
    // compiler will not object to an adapter of another kind.
    static engine::Routine
    LerpSpriteColour(IColourTarget* sprite, engine::Color startColour, engine::Color endColour,
                     float duration, EaseType type = EaseType::LINEAR, ColourCallback onValueChanged = {},
                     Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    static engine::Routine LerpSpriteColour(IColourTarget* sprite, engine::Color startColour,
                                            engine::Color endColour, float duration, EaseFunction curve,
                                            ColourCallback onValueChanged = {},
                                            Callback finishedCallback = {}, bool clamp = true,
                                            bool unscaledTime = false);
    static engine::Routine
    LerpMaterialColour(IColourTarget* material, engine::Color startColour, engine::Color endColour,
                       float duration, EaseType type = EaseType::LINEAR, ColourCallback onValueChanged = {},
                       Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    // Sprites and materials have no component form in this class, so their callers supply the
    // adapter themselves.
    static engine::Routine LerpMaterialColour(IColourTarget* material, engine::Color startColour,
                                              engine::Color endColour, float duration, EaseFunction curve,
                                              ColourCallback onValueChanged = {},
                                              Callback finishedCallback = {}, bool clamp = true,
                                              bool unscaledTime = false);
    // This name is overloaded on IColourTarget and engine::MeshRenderer, as LerpGraphicColour is
    // on IColourTarget and Graphic. A literal nullptr is ambiguous between them; a typed null
    // pointer selects a form.
    static engine::Routine
    LerpRendererColour(IColourTarget* renderer, engine::Color startColour, engine::Color endColour,
                       float duration, EaseType type = EaseType::LINEAR, ColourCallback onValueChanged = {},
                       Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    static engine::Routine LerpRendererColour(IColourTarget* renderer, engine::Color startColour,
                                              engine::Color endColour, float duration, EaseFunction curve,
                                              ColourCallback onValueChanged = {},
                                              Callback finishedCallback = {}, bool clamp = true,
                                              bool unscaledTime = false);

    // Colour form: color's red, green and blue are kept, its alpha tweened; nothing is written.
    static engine::Routine LerpAlpha(engine::Color color, float startAlpha, float endAlpha, float duration,
                                     ColourCallback valueChangedCallback, EaseType type = EaseType::LINEAR,
                                     Callback finishedCallback = {}, bool clamp = true,
                                     bool unscaledTime = false);
    // The first argument picks the LerpAlpha form. This one takes a colour by value and hands
    // whole colours to its callback, whereas the pointer forms hand over the bare alpha. The order
    // differs too: here the value callback precedes the ease and is required, there it follows the
    // ease and may be left out.
    static engine::Routine LerpAlpha(engine::Color color, float startAlpha, float endAlpha, float duration,
                                     ColourCallback valueChangedCallback, EaseFunction curve,
                                     Callback finishedCallback = {}, bool clamp = true,
                                     bool unscaledTime = false);
    // Graphic, material and renderer forms: red, green and blue are read from the target here, when the
    // routine is made, and written back unchanged with each alpha.
    static engine::Routine LerpAlpha(IColourTarget* target, float startAlpha, float endAlpha, float duration,
                                     EaseType type = EaseType::LINEAR, FloatCallback onValueChanged = {},
                                     Callback finishedCallback = {}, bool clamp = true,
                                     bool unscaledTime = false);
    // The colour is captured at making, not at starting. If the routine is made while the target
    // is red and the target turns blue before the start, the first step paints it red again.
    // Because whole colours are written, a colour tween running on the same target at the same
    // time competes with this one; tween one full colour to change both together.
    static engine::Routine LerpAlpha(IColourTarget* target, float startAlpha, float endAlpha, float duration,
                                     EaseFunction curve, FloatCallback onValueChanged = {},
                                     Callback finishedCallback = {}, bool clamp = true,
                                     bool unscaledTime = false);
    // Group form: the group's overall alpha.
    static engine::Routine LerpAlpha(IAlphaTarget* group, float startAlpha, float endAlpha, float duration,
                                     EaseType type = EaseType::LINEAR, FloatCallback onValueChanged = {},
                                     Callback finishedCallback = {}, bool clamp = true,
                                     bool unscaledTime = false);
    // A group has a single alpha and no colour to preserve, so the red, green and blue captured by
    // the colour target forms play no part here.
    static engine::Routine LerpAlpha(IAlphaTarget* group, float startAlpha, float endAlpha, float duration,
                                     EaseFunction curve, FloatCallback onValueChanged = {},
                                     Callback finishedCallback = {}, bool clamp = true,
                                     bool unscaledTime = false);

    // Component forms: the tweens above on an interface graphic (image, text), a mesh renderer's main
    // colour ("_Color") or an interface group. Each makes its own adapter (TweenAdapters.h) and keeps
    // it for as long as the routine lives; a null or destroyed component ends the tween quietly.
    static engine::Routine
    LerpGraphicColour(engine::ui::Graphic* graphic, engine::Color startColour, engine::Color endColour,
                      float duration, EaseType type = EaseType::LINEAR, ColourCallback onValueChanged = {},
                      Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    // The pointer type alone separates this from the adapter form. Pass the component itself when
    // there is no adapter to look after, and an adapter when the caller already has one.
    static engine::Routine LerpGraphicColour(engine::ui::Graphic* graphic, engine::Color startColour,
                                             engine::Color endColour, float duration, EaseFunction curve,
                                             ColourCallback onValueChanged = {},
                                             Callback finishedCallback = {}, bool clamp = true,
                                             bool unscaledTime = false);
    static engine::Routine
    LerpRendererColour(engine::MeshRenderer* renderer, engine::Color startColour, engine::Color endColour,
                       float duration, EaseType type = EaseType::LINEAR, ColourCallback onValueChanged = {},
                       Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    // Material properties are addressed by name, so this form suits materials whose colour is held
    // in "_Color". For another property, pass an adapter to the IColourTarget form.
    static engine::Routine LerpRendererColour(engine::MeshRenderer* renderer, engine::Color startColour,
                                              engine::Color endColour, float duration, EaseFunction curve,
                                              ColourCallback onValueChanged = {},
                                              Callback finishedCallback = {}, bool clamp = true,
                                              bool unscaledTime = false);
    // Red, green and blue are read when the routine is made, as in the target forms.
    static engine::Routine LerpAlpha(engine::ui::Graphic* graphic, float startAlpha, float endAlpha,
                                     float duration, EaseType type = EaseType::LINEAR,
                                     FloatCallback onValueChanged = {}, Callback finishedCallback = {},
                                     bool clamp = true, bool unscaledTime = false);
    // Make the routine just before starting it, and not in advance for reuse, so that the captured
    // tint is still current.
    static engine::Routine LerpAlpha(engine::ui::Graphic* graphic, float startAlpha, float endAlpha,
                                     float duration, EaseFunction curve, FloatCallback onValueChanged = {},
                                     Callback finishedCallback = {}, bool clamp = true,
                                     bool unscaledTime = false);
    static engine::Routine LerpAlpha(engine::MeshRenderer* renderer, float startAlpha, float endAlpha,
                                     float duration, EaseType type = EaseType::LINEAR,
                                     FloatCallback onValueChanged = {}, Callback finishedCallback = {},
                                     bool clamp = true, bool unscaledTime = false);
    // startAlpha is given by the caller and not read from the renderer. Fading out from 1 a
    // renderer that stands at 0.4 makes it brighten first; pass its present alpha to continue
    // smoothly.
    static engine::Routine LerpAlpha(engine::MeshRenderer* renderer, float startAlpha, float endAlpha,
                                     float duration, EaseFunction curve, FloatCallback onValueChanged = {},
                                     Callback finishedCallback = {}, bool clamp = true,
                                     bool unscaledTime = false);
    static engine::Routine LerpAlpha(engine::ui::CanvasGroup* group, float startAlpha, float endAlpha,
                                     float duration, EaseType type = EaseType::LINEAR,
                                     FloatCallback onValueChanged = {}, Callback finishedCallback = {},
                                     bool clamp = true, bool unscaledTime = false);
    // Fading from 1 to 0 over 0.5 seconds with EaseOutQuad, at 0.25 seconds progress is 0.5, the
    // blend is 0.75 and the group's alpha is 0.25.
    static engine::Routine LerpAlpha(engine::ui::CanvasGroup* group, float startAlpha, float endAlpha,
                                     float duration, EaseFunction curve, FloatCallback onValueChanged = {},
                                     Callback finishedCallback = {}, bool clamp = true,
                                     bool unscaledTime = false);
};

} // namespace TQCore
