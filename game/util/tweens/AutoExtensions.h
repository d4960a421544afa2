/*
 * Starts tweens of position, scale, rotation, colour, alpha or a bare float with one static call.
 * The target tweens come in pairs: one form takes an EaseType that defaults to LINEAR, the other
 * an EaseFunction that must be given, so a call that leaves out the easing always means the first.
 * Colour and alpha forms are further told apart by the pointer type of their target. The routine
 * that results goes through the private RunOnRunner, and the returned handle is the caller's only
 * link to the running tween.
 */
#pragma once
// One-call tweens: each builds the RoutineUtils routine of the same name, starts it on the shared
// RoutineRunner and returns the running handle (stop it with RoutineRunner::Stop). The tween is
// unaffected by its caller being disabled or destroyed; it ends quietly if its target is destroyed.
// The handle is empty while the game is shutting down and nothing runs.
#include "game/util/tweens/RoutineUtils.h"

namespace TQCore {

// Has static functions and type aliases but no fields, so there is nothing to create and no record
// of running tweens. The aliases are the RoutineUtils types themselves, which lets callbacks and
// easings pass straight through. Default arguments exist only in these declarations; changing one
// affects callers when they are next compiled.
class AutoExtensions {
public:
    using Callback = RoutineUtils::Callback;
    using FloatCallback = RoutineUtils::FloatCallback;
    using VectorCallback = RoutineUtils::VectorCallback;
    using ColourCallback = RoutineUtils::ColourCallback;
    using EaseType = RoutineUtils::EaseType;
    using EaseFunction = RoutineUtils::EaseFunction;

    // Trailing options are positional: to reach unscaledTime a caller must also write the easing,
    // both callbacks and clamp, as in AutoMoveTo(t, a, b, 0.5f, EaseType::LINEAR, {}, {}, true,
    // true).
    static engine::RoutineHandle
    AutoMoveTo(engine::Transform* transform, engine::Vec3 origin, engine::Vec3 target, float duration,
               EaseType type = EaseType::LINEAR, VectorCallback onValueChanged = {},
               Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    // curve has no default on purpose of overload choice: with one, AutoMoveTo(t, a, b, 0.5f)
    // would fit both forms and be ambiguous.
    static engine::RoutineHandle AutoMoveTo(engine::Transform* transform, engine::Vec3 origin,
                                            engine::Vec3 target, float duration, EaseFunction curve,
                                            VectorCallback onValueChanged = {},
                                            Callback finishedCallback = {}, bool clamp = true,
                                            bool unscaledTime = false);
    // origin and target are both Vec3 and sit side by side, so swapping them compiles and plays
    // the move backwards.
    static engine::RoutineHandle
    AutoMoveToLocal(engine::Transform* transform, engine::Vec3 origin, engine::Vec3 target, float duration,
                    EaseType type = EaseType::LINEAR, VectorCallback onValueChanged = {},
                    Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    // An empty onValueChanged or finishedCallback is the default, so a caller interested only in
    // the end passes {} for the first and its own function for the second.
    static engine::RoutineHandle AutoMoveToLocal(engine::Transform* transform, engine::Vec3 origin,
                                                 engine::Vec3 target, float duration, EaseFunction curve,
                                                 VectorCallback onValueChanged = {},
                                                 Callback finishedCallback = {}, bool clamp = true,
                                                 bool unscaledTime = false);
    // Takes the full scale vectors and not a factor: to double an object scaled (2, 2, 2),
    // endScale is (4, 4, 4).
    static engine::RoutineHandle
    AutoScaleTo(engine::Transform* transform, engine::Vec3 startScale, engine::Vec3 endScale, float duration,
                EaseType type = EaseType::LINEAR, VectorCallback onValueChanged = {},
                Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    // The tween is not tied to the object that calls it, so a callback that captures the caller
    // can outlive it. Stop the handle, or check the capture, when the caller goes away.
    static engine::RoutineHandle AutoScaleTo(engine::Transform* transform, engine::Vec3 startScale,
                                             engine::Vec3 endScale, float duration, EaseFunction curve,
                                             VectorCallback onValueChanged = {},
                                             Callback finishedCallback = {}, bool clamp = true,
                                             bool unscaledTime = false);

    // The bool after the callbacks is unscaledTime, while in AutoRotateTo the bool in that place
    // is clamp. Changing AutoRotate(t, r, s, type, {}, {}, true) to AutoRotateTo therefore
    // silently turns the true into clamp and goes back to scaled time.
    static engine::RoutineHandle AutoRotate(engine::Transform* transform, engine::Vec3 targetRot,
                                            float rotationSpeed, EaseType type = EaseType::LINEAR,
                                            VectorCallback onValueChanged = {},
                                            Callback finishedCallback = {}, bool unscaledTime = false);
    // The third argument is a speed here as well, so the time the turn takes is not something the
    // caller states. Use AutoRotateTo when the turn has to end together with another tween.
    static engine::RoutineHandle AutoRotate(engine::Transform* transform, engine::Vec3 targetRot,
                                            float rotationSpeed, EaseFunction curve,
                                            VectorCallback onValueChanged = {},
                                            Callback finishedCallback = {}, bool unscaledTime = false);
    // Unlike AutoRotate this one has a fixed duration and a clamp option, in line with the move
    // and scale tweens.
    static engine::RoutineHandle AutoRotateTo(engine::Transform* transform, engine::Vec3 targetRot,
                                              float duration, EaseType type = EaseType::LINEAR,
                                              VectorCallback onValueChanged = {},
                                              Callback finishedCallback = {}, bool clamp = true,
                                              bool unscaledTime = false);
    // clamp is true unless said otherwise. A curve meant to overshoot its end values should be
    // tried with clamp set to false, which means spelling out both callbacks first.
    static engine::RoutineHandle AutoRotateTo(engine::Transform* transform, engine::Vec3 targetRot,
                                              float duration, EaseFunction curve,
                                              VectorCallback onValueChanged = {},
                                              Callback finishedCallback = {}, bool clamp = true,
                                              bool unscaledTime = false);
    // Only the name separates this from AutoRotateTo; parameters, order and defaults are the same,
    // and should stay so if either is changed.
    static engine::RoutineHandle AutoRotateToLocal(engine::Transform* transform, engine::Vec3 targetRot,
                                                   float duration, EaseType type = EaseType::LINEAR,
                                                   VectorCallback onValueChanged = {},
                                                   Callback finishedCallback = {}, bool clamp = true,
                                                   bool unscaledTime = false);
    // Needs the curve as fourth argument even when the callbacks are left out, since that argument
    // is what selects this overload.
    static engine::RoutineHandle AutoRotateToLocal(engine::Transform* transform, engine::Vec3 targetRot,
                                                   float duration, EaseFunction curve,
                                                   VectorCallback onValueChanged = {},
                                                   Callback finishedCallback = {}, bool clamp = true,
                                                   bool unscaledTime = false);

    // Graphic, sprite, material or renderer: whichever the adapter stands for.
    static engine::RoutineHandle
    AutoLerpColourTo(IColourTarget* target, engine::Color startColour, engine::Color endColour,
                     float duration, EaseType type = EaseType::LINEAR, ColourCallback onValueChanged = {},
                     Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    // Reports through ColourCallback, while the alpha tweens report through FloatCallback, so
    // turning a colour tween into a fade means changing the callback too.
    static engine::RoutineHandle AutoLerpColourTo(IColourTarget* target, engine::Color startColour,
                                                  engine::Color endColour, float duration, EaseFunction curve,
                                                  ColourCallback onValueChanged = {},
                                                  Callback finishedCallback = {}, bool clamp = true,
                                                  bool unscaledTime = false);
    // Graphic, material or renderer: red, green and blue are read now and kept.
    static engine::RoutineHandle AutoLerpAlphaTo(IColourTarget* target, float startAlpha, float endAlpha,
                                                 float duration, EaseType type = EaseType::LINEAR,
                                                 FloatCallback onValueChanged = {},
                                                 Callback finishedCallback = {}, bool clamp = true,
                                                 bool unscaledTime = false);
    // Holds red, green and blue from the time of the call, so running it beside a colour tween on
    // the same target makes the two compete for those channels. Use AutoLerpColourTo alone when
    // both colour and alpha must change.
    static engine::RoutineHandle AutoLerpAlphaTo(IColourTarget* target, float startAlpha, float endAlpha,
                                                 float duration, EaseFunction curve,
                                                 FloatCallback onValueChanged = {},
                                                 Callback finishedCallback = {}, bool clamp = true,
                                                 bool unscaledTime = false);
    // Interface group.
    static engine::RoutineHandle AutoLerpAlphaTo(IAlphaTarget* group, float startAlpha, float endAlpha,
                                                 float duration, EaseType type = EaseType::LINEAR,
                                                 FloatCallback onValueChanged = {},
                                                 Callback finishedCallback = {}, bool clamp = true,
                                                 bool unscaledTime = false);
    // An alpha group has no colour counterpart: AutoLerpColourTo has no overload for IAlphaTarget.
    static engine::RoutineHandle AutoLerpAlphaTo(IAlphaTarget* group, float startAlpha, float endAlpha,
                                                 float duration, EaseFunction curve,
                                                 FloatCallback onValueChanged = {},
                                                 Callback finishedCallback = {}, bool clamp = true,
                                                 bool unscaledTime = false);

    // Component forms (see RoutineUtils): an interface graphic's or a mesh renderer's colour, their
    // alpha with red, green and blue read now, and an interface group's alpha.
    static engine::RoutineHandle
    AutoLerpColourTo(engine::ui::Graphic* graphic, engine::Color startColour, engine::Color endColour,
                     float duration, EaseType type = EaseType::LINEAR, ColourCallback onValueChanged = {},
                     Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    // A Graphic pointer matches this form directly, so the caller does not have to make an
    // IColourTarget adapter for it.
    static engine::RoutineHandle AutoLerpColourTo(engine::ui::Graphic* graphic, engine::Color startColour,
                                                  engine::Color endColour, float duration, EaseFunction curve,
                                                  ColourCallback onValueChanged = {},
                                                  Callback finishedCallback = {}, bool clamp = true,
                                                  bool unscaledTime = false);
    // AutoLerpColourTo accepts three unrelated-looking pointer types, so a literal nullptr is
    // ambiguous and does not compile. A null pointer held in a typed variable does select a form.
    static engine::RoutineHandle
    AutoLerpColourTo(engine::MeshRenderer* renderer, engine::Color startColour, engine::Color endColour,
                     float duration, EaseType type = EaseType::LINEAR, ColourCallback onValueChanged = {},
                     Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    // Both colours are given by the caller, so nothing needs to be read from the renderer to know
    // where the tween begins.
    static engine::RoutineHandle AutoLerpColourTo(engine::MeshRenderer* renderer, engine::Color startColour,
                                                  engine::Color endColour, float duration, EaseFunction curve,
                                                  ColourCallback onValueChanged = {},
                                                  Callback finishedCallback = {}, bool clamp = true,
                                                  bool unscaledTime = false);
    // startAlpha applies whatever the graphic shows at the moment: a fade-in from 0 to 1 on a
    // graphic at 0.6 starts again from 0. Pass its own alpha to avoid the jump.
    static engine::RoutineHandle
    AutoLerpAlphaTo(engine::ui::Graphic* graphic, float startAlpha, float endAlpha, float duration,
                    EaseType type = EaseType::LINEAR, FloatCallback onValueChanged = {},
                    Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    // The curve stands between duration and the callbacks, as in the other target tweens, but not
    // as in AutoLerpTo, where the easing follows them.
    static engine::RoutineHandle AutoLerpAlphaTo(engine::ui::Graphic* graphic, float startAlpha,
                                                 float endAlpha, float duration, EaseFunction curve,
                                                 FloatCallback onValueChanged = {},
                                                 Callback finishedCallback = {}, bool clamp = true,
                                                 bool unscaledTime = false);
    // Set the renderer's colour before the call, not after it, because the fade keeps the red,
    // green and blue it finds then.
    static engine::RoutineHandle
    AutoLerpAlphaTo(engine::MeshRenderer* renderer, float startAlpha, float endAlpha, float duration,
                    EaseType type = EaseType::LINEAR, FloatCallback onValueChanged = {},
                    Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    // Calls that start a fade-out while a fade-in still runs should stop the first handle, as no
    // function in this class looks for an earlier tween on the same renderer.
    static engine::RoutineHandle AutoLerpAlphaTo(engine::MeshRenderer* renderer, float startAlpha,
                                                 float endAlpha, float duration, EaseFunction curve,
                                                 FloatCallback onValueChanged = {},
                                                 Callback finishedCallback = {}, bool clamp = true,
                                                 bool unscaledTime = false);
    // Changes one alpha for the group, so there is no red, green or blue to keep, in contrast to
    // the graphic and renderer forms.
    static engine::RoutineHandle
    AutoLerpAlphaTo(engine::ui::CanvasGroup* group, float startAlpha, float endAlpha, float duration,
                    EaseType type = EaseType::LINEAR, FloatCallback onValueChanged = {},
                    Callback finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
    // To hide or remove the group once it has faded, do it in finishedCallback and not after this
    // call, which returns while the tween is still under way.
    static engine::RoutineHandle AutoLerpAlphaTo(engine::ui::CanvasGroup* group, float startAlpha,
                                                 float endAlpha, float duration, EaseFunction curve,
                                                 FloatCallback onValueChanged = {},
                                                 Callback finishedCallback = {}, bool clamp = true,
                                                 bool unscaledTime = false);

    // LerpFloat on scaled time.
    static engine::RoutineHandle AutoLerpTo(float startValue, float endValue, float duration,
                                            FloatCallback valueChangedCallback,
                                            Callback finishedCallback = {}, EaseType type = EaseType::LINEAR,
                                            bool clamp = true);

private:
    // Turns a built routine into a running one. Send any new tween through here and not to the
    // runner directly, so that a missing runner keeps giving an empty handle and not a null
    // access.
    static engine::RoutineHandle RunOnRunner(engine::Routine routine);
};

} // namespace TQCore
