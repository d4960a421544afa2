/*
 * Builds a tween routine with RoutineUtils and starts it on the shared RoutineRunner within one
 * call. The public functions do just these two steps: arguments are handed on as received, and
 * callbacks and curves, taken by value, are moved because the function has no further use for
 * them. RunOnRunner is the common last step and decides whether there is a runner to start on. No
 * argument is checked and no handle is remembered here, so a caller that may need to stop a tween
 * has to keep what it gets back.
 */
#include "game/util/tweens/AutoExtensions.h"

#include "game/util/tweens/RoutineRunner.h"

#include <utility>

namespace TQCore {

using engine::Color;
using engine::RoutineHandle;
using engine::Transform;
using engine::Vec3;

// Takes the routine by value and moves it into the runner, so it belongs to the runner afterwards.
// The routine is already built when Instance() is asked; if that gives null, the routine is
// dropped on return and the caller gets a default handle. Code that waits for finishedCallback
// must allow for this case, because the routine was never started.
RoutineHandle AutoExtensions::RunOnRunner(engine::Routine routine) {
    RoutineRunner* runner = RoutineRunner::Instance();
    return runner ? runner->Run(std::move(routine)) : RoutineHandle{};
}

// The starting point is an argument and the transform's present position is not read here. To move
// on from where the object stands, the caller passes that position as origin.
RoutineHandle AutoExtensions::AutoMoveTo(Transform* transform, Vec3 origin, Vec3 target, float duration,
                                         EaseType type, VectorCallback onValueChanged,
                                         Callback finishedCallback, bool clamp, bool unscaledTime) {
    return RunOnRunner(RoutineUtils::MoveTo(transform, origin, target, duration, type,
                                            std::move(onValueChanged), std::move(finishedCallback), clamp,
                                            unscaledTime));
}

// The curve and both callbacks can be called long after this function has returned, so whatever
// they capture by reference or pointer must outlive the tween or be checked inside them.
RoutineHandle AutoExtensions::AutoMoveTo(Transform* transform, Vec3 origin, Vec3 target, float duration,
                                         EaseFunction curve, VectorCallback onValueChanged,
                                         Callback finishedCallback, bool clamp, bool unscaledTime) {
    return RunOnRunner(RoutineUtils::MoveTo(transform, origin, target, duration, std::move(curve),
                                            std::move(onValueChanged), std::move(finishedCallback), clamp,
                                            unscaledTime));
}

// Has the same parameter list as AutoMoveTo and differs only in the routine it builds. A call to
// the wrong one of the two still compiles, so origin and target must be given in the space that
// MoveToLocal works in.
RoutineHandle AutoExtensions::AutoMoveToLocal(Transform* transform, Vec3 origin, Vec3 target, float duration,
                                              EaseType type, VectorCallback onValueChanged,
                                              Callback finishedCallback, bool clamp, bool unscaledTime) {
    return RunOnRunner(RoutineUtils::MoveToLocal(transform, origin, target, duration, type,
                                                 std::move(onValueChanged), std::move(finishedCallback),
                                                 clamp, unscaledTime));
}

// The curve takes the place of the EaseType in the fifth position; the arguments after it keep
// their order, so a call can switch between the two forms by changing that one argument.
RoutineHandle AutoExtensions::AutoMoveToLocal(Transform* transform, Vec3 origin, Vec3 target, float duration,
                                              EaseFunction curve, VectorCallback onValueChanged,
                                              Callback finishedCallback, bool clamp, bool unscaledTime) {
    return RunOnRunner(RoutineUtils::MoveToLocal(transform, origin, target, duration, std::move(curve),
                                                 std::move(onValueChanged), std::move(finishedCallback),
                                                 clamp, unscaledTime));
}

// Both scales come from the caller. An object whose scale was changed by an interrupted tween does
// not carry on from there unless its present scale is passed as startScale.
RoutineHandle AutoExtensions::AutoScaleTo(Transform* transform, Vec3 startScale, Vec3 endScale,
                                          float duration, EaseType type, VectorCallback onValueChanged,
                                          Callback finishedCallback, bool clamp, bool unscaledTime) {
    return RunOnRunner(RoutineUtils::ScaleTo(transform, startScale, endScale, duration, type,
                                             std::move(onValueChanged), std::move(finishedCallback), clamp,
                                             unscaledTime));
}

// A second scale tween on the same transform does not end the first one here. The caller stops the
// earlier handle first if the two must not both write the scale.
RoutineHandle AutoExtensions::AutoScaleTo(Transform* transform, Vec3 startScale, Vec3 endScale,
                                          float duration, EaseFunction curve, VectorCallback onValueChanged,
                                          Callback finishedCallback, bool clamp, bool unscaledTime) {
    return RunOnRunner(RoutineUtils::ScaleTo(transform, startScale, endScale, duration, std::move(curve),
                                             std::move(onValueChanged), std::move(finishedCallback), clamp,
                                             unscaledTime));
}

// Takes a speed where AutoRotateTo takes a duration, and has no clamp to pass on. Both are plain
// floats, so a 2 meant as a duration would be accepted here as a rotation speed of 2.
RoutineHandle AutoExtensions::AutoRotate(Transform* transform, Vec3 targetRot, float rotationSpeed,
                                         EaseType type, VectorCallback onValueChanged,
                                         Callback finishedCallback, bool unscaledTime) {
    return RunOnRunner(RoutineUtils::Rotate(transform, targetRot, rotationSpeed, type,
                                            std::move(onValueChanged), std::move(finishedCallback),
                                            unscaledTime));
}

// unscaledTime directly follows the callbacks in this call to Rotate, whereas the other transform
// routines have clamp in that place. Keep this in mind when copying the argument list from a
// neighbour.
RoutineHandle AutoExtensions::AutoRotate(Transform* transform, Vec3 targetRot, float rotationSpeed,
                                         EaseFunction curve, VectorCallback onValueChanged,
                                         Callback finishedCallback, bool unscaledTime) {
    return RunOnRunner(RoutineUtils::Rotate(transform, targetRot, rotationSpeed, std::move(curve),
                                            std::move(onValueChanged), std::move(finishedCallback),
                                            unscaledTime));
}

// Only the target rotation is passed; there is no start rotation among the arguments, unlike the
// move and scale tweens, so the caller cannot choose one through this call.
RoutineHandle AutoExtensions::AutoRotateTo(Transform* transform, Vec3 targetRot, float duration,
                                           EaseType type, VectorCallback onValueChanged,
                                           Callback finishedCallback, bool clamp, bool unscaledTime) {
    return RunOnRunner(RoutineUtils::RotateTo(transform, targetRot, duration, type, std::move(onValueChanged),
                                              std::move(finishedCallback), clamp, unscaledTime));
}

// Moving the curve leaves this function's own copy unspecified, which is harmless because it is
// the last use. A caller that passes a named curve by copy can use it again for another tween.
RoutineHandle AutoExtensions::AutoRotateTo(Transform* transform, Vec3 targetRot, float duration,
                                           EaseFunction curve, VectorCallback onValueChanged,
                                           Callback finishedCallback, bool clamp, bool unscaledTime) {
    return RunOnRunner(RoutineUtils::RotateTo(transform, targetRot, duration, std::move(curve),
                                              std::move(onValueChanged), std::move(finishedCallback), clamp,
                                              unscaledTime));
}

// Shares its signature with AutoRotateTo, so the compiler cannot tell a mix-up of the two. The
// choice of RotateToLocal in the body is the whole difference.
RoutineHandle AutoExtensions::AutoRotateToLocal(Transform* transform, Vec3 targetRot, float duration,
                                                EaseType type, VectorCallback onValueChanged,
                                                Callback finishedCallback, bool clamp, bool unscaledTime) {
    return RunOnRunner(RoutineUtils::RotateToLocal(transform, targetRot, duration, type,
                                                   std::move(onValueChanged), std::move(finishedCallback),
                                                   clamp, unscaledTime));
}

// Keep this body in step with the EaseType form above: a new parameter has to be added to both,
// and to both declarations, or the two ways of easing stop offering the same options.
RoutineHandle AutoExtensions::AutoRotateToLocal(Transform* transform, Vec3 targetRot, float duration,
                                                EaseFunction curve, VectorCallback onValueChanged,
                                                Callback finishedCallback, bool clamp, bool unscaledTime) {
    return RunOnRunner(RoutineUtils::RotateToLocal(transform, targetRot, duration, std::move(curve),
                                                   std::move(onValueChanged), std::move(finishedCallback),
                                                   clamp, unscaledTime));
}

// The routine behind this is named LerpGraphicColour, yet it receives a plain IColourTarget
// pointer, so the tween is not tied to interface graphics.
RoutineHandle AutoExtensions::AutoLerpColourTo(IColourTarget* target, Color startColour, Color endColour,
                                               float duration, EaseType type, ColourCallback onValueChanged,
                                               Callback finishedCallback, bool clamp, bool unscaledTime) {
    return RunOnRunner(RoutineUtils::LerpGraphicColour(target, startColour, endColour, duration, type,
                                                       std::move(onValueChanged), std::move(finishedCallback),
                                                       clamp, unscaledTime));
}

// The target is passed as a raw pointer and nothing here takes ownership of it. The adapter's
// lifetime stays a matter between the caller and RoutineUtils.
RoutineHandle AutoExtensions::AutoLerpColourTo(IColourTarget* target, Color startColour, Color endColour,
                                               float duration, EaseFunction curve,
                                               ColourCallback onValueChanged, Callback finishedCallback,
                                               bool clamp, bool unscaledTime) {
    return RunOnRunner(RoutineUtils::LerpGraphicColour(target, startColour, endColour, duration,
                                                       std::move(curve), std::move(onValueChanged),
                                                       std::move(finishedCallback), clamp, unscaledTime));
}

// Overload resolution inside the call picks the LerpAlpha for colour targets from the type of
// target, so the same routine name serves this form and the group form below.
RoutineHandle AutoExtensions::AutoLerpAlphaTo(IColourTarget* target, float startAlpha, float endAlpha,
                                              float duration, EaseType type, FloatCallback onValueChanged,
                                              Callback finishedCallback, bool clamp, bool unscaledTime) {
    return RunOnRunner(RoutineUtils::LerpAlpha(target, startAlpha, endAlpha, duration, type,
                                               std::move(onValueChanged), std::move(finishedCallback), clamp,
                                               unscaledTime));
}

// Red, green and blue are fixed when the routine is built, before the runner starts it. Set the
// target's colour before this call, since a later change to those channels is not taken up by the
// fade.
RoutineHandle AutoExtensions::AutoLerpAlphaTo(IColourTarget* target, float startAlpha, float endAlpha,
                                              float duration, EaseFunction curve,
                                              FloatCallback onValueChanged, Callback finishedCallback,
                                              bool clamp, bool unscaledTime) {
    return RunOnRunner(RoutineUtils::LerpAlpha(target, startAlpha, endAlpha, duration, std::move(curve),
                                               std::move(onValueChanged), std::move(finishedCallback), clamp,
                                               unscaledTime));
}

// Works on an alpha alone, so unlike the colour target form there are no other channels to read
// and hold for the length of the fade.
RoutineHandle AutoExtensions::AutoLerpAlphaTo(IAlphaTarget* group, float startAlpha, float endAlpha,
                                              float duration, EaseType type, FloatCallback onValueChanged,
                                              Callback finishedCallback, bool clamp, bool unscaledTime) {
    return RunOnRunner(RoutineUtils::LerpAlpha(group, startAlpha, endAlpha, duration, type,
                                               std::move(onValueChanged), std::move(finishedCallback), clamp,
                                               unscaledTime));
}

// Both ends of the fade are arguments. To reverse a fade that was stopped halfway, pass the
// group's present alpha as startAlpha, or it jumps to the given start value.
RoutineHandle AutoExtensions::AutoLerpAlphaTo(IAlphaTarget* group, float startAlpha, float endAlpha,
                                              float duration, EaseFunction curve,
                                              FloatCallback onValueChanged, Callback finishedCallback,
                                              bool clamp, bool unscaledTime) {
    return RunOnRunner(RoutineUtils::LerpAlpha(group, startAlpha, endAlpha, duration, std::move(curve),
                                               std::move(onValueChanged), std::move(finishedCallback), clamp,
                                               unscaledTime));
}

// Has no target object: the value reaches the game only through valueChangedCallback, which is why
// that callback has no default. LerpFloat takes its callbacks before the easing type, the other
// way round from the target tweens.
RoutineHandle AutoExtensions::AutoLerpTo(float startValue, float endValue, float duration,
                                         FloatCallback valueChangedCallback, Callback finishedCallback,
                                         EaseType type, bool clamp) {
    // The final false is the unscaled time switch, which this function does not offer to its
    // callers. A float tween that must ignore time scaling has to be built with
    // RoutineUtils::LerpFloat directly.
    return RunOnRunner(RoutineUtils::LerpFloat(startValue, endValue, duration,
                                               std::move(valueChangedCallback), std::move(finishedCallback),
                                               type, clamp, false));
}

} // namespace TQCore
