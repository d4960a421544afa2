/*
 * Builds the routines that wait, or that move a value, transform, colour or alpha from one state
 * to another over several frames. Most public forms come in pairs: the EaseType one looks up a
 * curve, and both end in a shared helper. Values, positions, scales, colours and alphas all run
 * through DurationTween, which owns the timing and calls an apply function with the eased
 * progress; rotations have two loops of their own. A tween with a target checks a handle after
 * each wait, before touching the target again, and ends silently, without the finished callback,
 * once the target is gone.
 */
#include "game/util/tweens/RoutineUtils.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <utility>

namespace TQCore {

namespace {

using engine::Color;
using engine::HandleBase;
using engine::Quat;
using engine::Routine;
using engine::Transform;
using engine::Vec3;
using Callback = RoutineUtils::Callback;
using EaseFunction = RoutineUtils::EaseFunction;
using VectorSetter = void (Transform::*)(const Vec3&);

// Filled by position as {duration, clamp, unscaledTime} throughout. The last two are both bool, so
// swapping them, or reordering these fields, still compiles and changes how each tween behaves.
struct TweenClock {
    float duration = 0;
    bool clamp = true;
    bool unscaledTime = false;
};

// Called afresh on each step, so a tween follows changes in frame time while it runs.
float FrameDelta(bool unscaledTime) {
    return unscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
}

// A curve that answers NaN or infinity must not reach positions and colours; treat it as the end.
float Eased(const EaseFunction& ease, float t) {
    // The curve is called with no emptiness test, so what TQEase::GetEase returned must be
    // callable.
    const float e = ease(t);
    return std::isfinite(e) ? e : 1.0f;
}

// The duration tween step. apply(e) writes start + (end - start) * e to the target and reports it;
// snapEnd, when given, writes the exact end value before finishing. Elapsed time is kept in double so
// that n frames of 1/n seconds do reach the duration on the n-th step.
Routine DurationTween(TweenClock clock, EaseFunction ease, std::function<void(float)> apply,
                      std::function<void()> snapEnd, Callback finished, HandleBase target, bool hasTarget) {
    // Zero, negative or NaN durations end at t = 1 rather than dividing by zero.
    const double duration = clock.duration > 0 ? clock.duration : 0.0;
    // These locals live in the coroutine frame and keep their values across each wait.
    double elapsed = 0;
    // Makes sure apply runs at least once: with a duration of 0, elapsed >= duration already holds
    // on entry, and without this flag the tween would finish without writing anything.
    bool stepped = false;
    while (true) {
        // Comes before both the finish and the write, because the target may have been destroyed
        // while the routine was suspended. A target that goes away between the last write and the
        // finish therefore gets neither snapEnd nor finished. Tweens that only report values pass
        // hasTarget as false, since their empty handle would otherwise look like a dead target.
        if (hasTarget && !target.GetObject()) {
            co_return;
        }
        // The previous step wrote t = 1; a zero duration therefore finishes on the frame after it starts,
        // even while time stands still.
        if (stepped && elapsed >= duration) {
            // Runs before finished so that the callback sees the exact end value. This last write
            // is not passed to the value callback.
            if (snapEnd) {
                snapEnd();
            }
            if (finished) {
                finished();
            }
            co_return;
        }
        // Time is added before the first write, so the first value is already one frame in. With a
        // duration of 1 and frames of 0.5 the steps use t = 0.5 and t = 1, and the third pass
        // finishes. A frame delta of zero just writes the same value again.
        elapsed += FrameDelta(clock.unscaledTime);
        float t = duration > 0 ? static_cast<float>(elapsed / duration) : 1.0f;
        // Clamping happens twice, on the time going into the curve and on the result coming out. A
        // curve that overshoots to 1.1 is therefore cut to 1 unless the caller turns clamp off.
        // With it off, a long last frame passes through too: 1.2 seconds into a 1 second tween
        // gives t = 1.2.
        if (clock.clamp) {
            t = engine::Clamp01(t);
        }
        float e = Eased(ease, t);
        if (clock.clamp) {
            e = engine::Clamp01(e);
        }
        apply(e);
        stepped = true;
        // Suspends after the write, so the final value stays in place for a frame before the
        // finish runs.
        co_await engine::NextFrame{};
    }
}

// One tween for position, local position and scale: set is a pointer to the Transform member that
// does the writing. A null transform gives an empty handle, and DurationTween then ends at its
// first check.
Routine TransformVectorTween(engine::Handle<Transform> transform, VectorSetter set, Vec3 from, Vec3 to,
                             TweenClock clock, EaseFunction ease, RoutineUtils::VectorCallback onValueChanged,
                             Callback finished) {
    // Get() is used without a null test because DurationTween checks the same transform at the top
    // of each pass, with no wait between that check and the call to apply or snap.
    auto apply = [transform, set, from, to, onValueChanged](float e) {
        const Vec3 v = from + (to - from) * e;
        (transform.Get()->*set)(v);
        if (onValueChanged) {
            onValueChanged(v);
        }
    };
    // Writes the end value itself, since from + (to - from) * e can miss it through rounding, a
    // curve that does not end at 1, or an unclamped last step. Going from 0 to 10 on a straight
    // line, a last t of 1.2 writes 12, and this then brings it back to 10.
    auto snap = [transform, set, to] { (transform.Get()->*set)(to); };
    return DurationTween(clock, std::move(ease), std::move(apply), std::move(snap), std::move(finished),
                         HandleBase(transform.Get()), true);
}

// Normalised linear blend along the shorter arc; t outside [0, 1] extrapolates.
Quat Nlerp(const Quat& a, const Quat& bIn, float t) {
    Quat b = bIn;
    // A quaternion and its negative are the same rotation, so flipping the sign changes the path
    // and not the destination. From no rotation to a three-quarter turn the dot product is about
    // -0.71, so the blend goes a quarter turn the other way.
    if (Quat::Dot(a, b) < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    // A straight blend between two unit quaternions is shorter than one: halfway between two at
    // right angles its length is about 0.71, hence the normalising. Angular speed is not quite
    // even either; a quarter of the way through a 90 degree turn gives about 21.6 degrees, not
    // 22.5.
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .Normalized();
}

// Start and end must be in the same space as this write, so the local flag that picked the
// starting rotation is passed here too.
void WriteRotation(Transform& transform, bool local, const Quat& q) {
    if (local) {
        transform.SetLocalRotation(q);
    } else {
        transform.SetRotation(q);
    }
}

// Unlike the duration step, progress runs on while elapsed < duration and is never clamped.
Routine RotateOverDuration(engine::Handle<Transform> transform, bool local, Vec3 targetRot, TweenClock clock,
                           EaseFunction ease, RoutineUtils::VectorCallback onValueChanged,
                           Callback finished) {
    // Starting with no transform ends quietly, without calling finished.
    if (!transform) {
        co_return;
    }
    // Read when the routine body first runs, so the turn starts from whatever rotation the
    // transform has at that point; the caller passes only the end.
    const Quat start = local ? transform->GetLocalRotation() : transform->GetRotation();
    const Quat end = Quat::Euler(targetRot);
    double elapsed = 0;
    // A zero, negative or NaN duration never enters the loop. The end rotation is then written at
    // once and finished called in the same step, with no value callback and no wait, unlike
    // DurationTween, which applies once and finishes a frame later.
    while (elapsed < clock.duration) {
        elapsed += FrameDelta(clock.unscaledTime);
        // The curve can be handed a time above 1 on the last step: frames of 0.4 in a duration of
        // 1 give 0.4, 0.8 and 1.2. The clamp flag acts only on the curve's result, in the next
        // line.
        const float e = Eased(ease, static_cast<float>(elapsed / clock.duration));
        const Quat q = Nlerp(start, end, clock.clamp ? engine::Clamp01(e) : e);
        WriteRotation(*transform, local, q);
        if (onValueChanged) {
            // The angles are read back from the quaternion, so they need not match a straight
            // blend of the Euler angles the caller gave.
            onValueChanged(q.EulerAngles());
        }
        co_await engine::NextFrame{};
        // Guards the next pass and also the end write after the loop, both of which use the
        // transform without another test.
        if (!transform) {
            co_return;
        }
    }
    // Needed for an exact finish, as the loop's last blend depends on the curve and on the length
    // of the last frame. The value callback does not hear of this write.
    WriteRotation(*transform, local, end);
    if (finished) {
        finished();
    }
}

// Here speed is a rate of progress and not an angle per second: a rotationSpeed of 0.5 takes 2
// seconds for a small turn and a large one alike. It works on world rotation only and has no clamp
// option, so a curve's overshoot goes on to Slerp.
Routine RotateAtSpeed(engine::Handle<Transform> transform, Vec3 targetRot, float rotationSpeed,
                      EaseFunction ease, RoutineUtils::VectorCallback onValueChanged, Callback finished,
                      bool unscaledTime) {
    if (!transform) {
        co_return;
    }
    const Quat start = transform->GetRotation();
    const Quat end = Quat::Euler(targetRot);
    float t = 0;
    while (true) {
        // The first pass runs with t at 0, so it writes the curve's starting value and waits a
        // frame before any time counts.
        const Quat q = Quat::Slerp(start, end, Eased(ease, t));
        transform->SetRotation(q);
        if (onValueChanged) {
            onValueChanged(q.EulerAngles());
        }
        co_await engine::NextFrame{};
        if (!transform) {
            co_return;
        }
        // Progress has to grow for the turn to end. With a speed of zero or below, t never reaches
        // 1 and the routine keeps writing until it is stopped or the transform is gone.
        t += FrameDelta(unscaledTime) * rotationSpeed;
        // Written as !(t < 1) so that a NaN speed ends the turn instead of spinning on NaN.
        if (!(t < 1.0f)) {
            transform->SetRotation(end);
            if (finished) {
                finished();
            }
            co_return;
        }
    }
}

// Shared by the graphic, sprite, material and renderer forms, which therefore behave alike. It is
// not a coroutine itself, so the owner is looked up when the tween is built. A null target gives
// an empty owner, and the tween ends before apply could use the pointer.
Routine TargetColourTween(IColourTarget* target, Color startColour, Color endColour, TweenClock clock,
                          EaseFunction ease, RoutineUtils::ColourCallback onValueChanged, Callback finished) {
    HandleBase owner(target ? target->GetOwner() : nullptr);
    // target is a raw pointer, and the owner check covers the owner, not the IColourTarget object.
    // Capturing onValueChanged here is what keeps a component's adapter alive, because the
    // component forms store the adapter inside that callback.
    auto apply = [target, startColour, endColour, onValueChanged](float e) {
        const Color c = Color::Lerp(startColour, endColour, e);
        target->SetColour(c);
        if (onValueChanged) {
            onValueChanged(c);
        }
    };
    // No snapEnd is given, so the last colour is the one the curve's final value produces. With
    // clamp off or a curve that does not end at 1, that may not be endColour.
    return DurationTween(clock, std::move(ease), std::move(apply), {}, std::move(finished), std::move(owner),
                         true);
}

} // namespace

// The callback is taken by value so that it lives in the coroutine frame through the wait. No
// object is watched here: the callback runs even if what it refers to is gone, so it has to check
// that itself or the routine has to be stopped.
Routine RoutineUtils::Delay(float delayInSeconds, Callback finishedCallback) {
    co_await engine::WaitSeconds{delayInSeconds};
    if (finishedCallback) {
        finishedCallback();
    }
}

Routine RoutineUtils::DelayRealtime(float delayInSeconds, Callback finishedCallback) {
    co_await engine::WaitRealSeconds{delayInSeconds};
    if (finishedCallback) {
        finishedCallback();
    }
}

Routine RoutineUtils::WaitFrames(int frames, Callback finishedCallback) {
    // Zero or a negative count skips the wait, so the callback runs in the same step and not a
    // frame later.
    if (frames > 0) {
        co_await engine::WaitFrames{frames};
    }
    if (finishedCallback) {
        finishedCallback();
    }
}

Routine RoutineUtils::WaitForEndOfFrame(Callback finishedCallback) {
    co_await engine::WaitEndOfFrame{};
    if (finishedCallback) {
        finishedCallback();
    }
}

Routine RoutineUtils::MoveTo(Transform* transform, Vec3 origin, Vec3 target, float duration, EaseType type,
                             VectorCallback onValueChanged, Callback finishedCallback, bool clamp,
                             bool unscaledTime) {
    return MoveTo(transform, origin, target, duration, TQEase::GetEase(type), std::move(onValueChanged),
                  std::move(finishedCallback), clamp, unscaledTime);
}

// The origin is given by the caller and the current position is not read, so a transform that is
// elsewhere jumps onto the path at the first step.
Routine RoutineUtils::MoveTo(Transform* transform, Vec3 origin, Vec3 target, float duration,
                             EaseFunction curve, VectorCallback onValueChanged, Callback finishedCallback,
                             bool clamp, bool unscaledTime) {
    return TransformVectorTween(transform, &Transform::SetPosition, origin, target,
                                {duration, clamp, unscaledTime}, TQEase::GetEase(std::move(curve)),
                                std::move(onValueChanged), std::move(finishedCallback));
}

Routine RoutineUtils::MoveToLocal(Transform* transform, Vec3 origin, Vec3 target, float duration,
                                  EaseType type, VectorCallback onValueChanged, Callback finishedCallback,
                                  bool clamp, bool unscaledTime) {
    return MoveToLocal(transform, origin, target, duration, TQEase::GetEase(type), std::move(onValueChanged),
                       std::move(finishedCallback), clamp, unscaledTime);
}

// Same tween through SetLocalPosition, so both origin and target are relative to the parent.
Routine RoutineUtils::MoveToLocal(Transform* transform, Vec3 origin, Vec3 target, float duration,
                                  EaseFunction curve, VectorCallback onValueChanged,
                                  Callback finishedCallback, bool clamp, bool unscaledTime) {
    return TransformVectorTween(transform, &Transform::SetLocalPosition, origin, target,
                                {duration, clamp, unscaledTime}, TQEase::GetEase(std::move(curve)),
                                std::move(onValueChanged), std::move(finishedCallback));
}

Routine RoutineUtils::ScaleTo(Transform* transform, Vec3 startScale, Vec3 endScale, float duration,
                              EaseType type, VectorCallback onValueChanged, Callback finishedCallback,
                              bool clamp, bool unscaledTime) {
    return ScaleTo(transform, startScale, endScale, duration, TQEase::GetEase(type),
                   std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}

// Each axis is blended separately in local scale; from 1 to 3 at eased progress 0.5 writes 2.
Routine RoutineUtils::ScaleTo(Transform* transform, Vec3 startScale, Vec3 endScale, float duration,
                              EaseFunction curve, VectorCallback onValueChanged, Callback finishedCallback,
                              bool clamp, bool unscaledTime) {
    return TransformVectorTween(transform, &Transform::SetLocalScale, startScale, endScale,
                                {duration, clamp, unscaledTime}, TQEase::GetEase(std::move(curve)),
                                std::move(onValueChanged), std::move(finishedCallback));
}

Routine RoutineUtils::Rotate(Transform* transform, Vec3 targetRot, float rotationSpeed, EaseType type,
                             VectorCallback onValueChanged, Callback finishedCallback, bool unscaledTime) {
    return Rotate(transform, targetRot, rotationSpeed, TQEase::GetEase(type), std::move(onValueChanged),
                  std::move(finishedCallback), unscaledTime);
}

// No duration here: the length of the turn follows from rotationSpeed alone, through
// RotateAtSpeed.
Routine RoutineUtils::Rotate(Transform* transform, Vec3 targetRot, float rotationSpeed, EaseFunction curve,
                             VectorCallback onValueChanged, Callback finishedCallback, bool unscaledTime) {
    return RotateAtSpeed(transform, targetRot, rotationSpeed, TQEase::GetEase(std::move(curve)),
                         std::move(onValueChanged), std::move(finishedCallback), unscaledTime);
}

Routine RoutineUtils::RotateTo(Transform* transform, Vec3 targetRot, float duration, EaseType type,
                               VectorCallback onValueChanged, Callback finishedCallback, bool clamp,
                               bool unscaledTime) {
    return RotateTo(transform, targetRot, duration, TQEase::GetEase(type), std::move(onValueChanged),
                    std::move(finishedCallback), clamp, unscaledTime);
}

// The false asks for world rotation, for both the starting value and the writes. Full turns are
// lost when targetRot becomes a quaternion, so spinning all the way round takes several shorter
// calls.
Routine RoutineUtils::RotateTo(Transform* transform, Vec3 targetRot, float duration, EaseFunction curve,
                               VectorCallback onValueChanged, Callback finishedCallback, bool clamp,
                               bool unscaledTime) {
    return RotateOverDuration(transform, false, targetRot, {duration, clamp, unscaledTime},
                              TQEase::GetEase(std::move(curve)), std::move(onValueChanged),
                              std::move(finishedCallback));
}

Routine RoutineUtils::RotateToLocal(Transform* transform, Vec3 targetRot, float duration, EaseType type,
                                    VectorCallback onValueChanged, Callback finishedCallback, bool clamp,
                                    bool unscaledTime) {
    return RotateToLocal(transform, targetRot, duration, TQEase::GetEase(type), std::move(onValueChanged),
                         std::move(finishedCallback), clamp, unscaledTime);
}

// Passing true keeps the start, the blend and the end in the parent's space, so the parent may
// move during the turn without disturbing it.
Routine RoutineUtils::RotateToLocal(Transform* transform, Vec3 targetRot, float duration, EaseFunction curve,
                                    VectorCallback onValueChanged, Callback finishedCallback, bool clamp,
                                    bool unscaledTime) {
    return RotateOverDuration(transform, true, targetRot, {duration, clamp, unscaledTime},
                              TQEase::GetEase(std::move(curve)), std::move(onValueChanged),
                              std::move(finishedCallback));
}

Routine RoutineUtils::LerpFloat(float startValue, float endValue, float duration,
                                FloatCallback valueChangedCallback, Callback finishedCallback, EaseType type,
                                bool clamp, bool unscaledTime) {
    return LerpFloat(startValue, endValue, duration, std::move(valueChangedCallback),
                     std::move(finishedCallback), TQEase::GetEase(type), clamp, unscaledTime);
}

// Has no target, so it runs until it finishes or is stopped. An empty value callback is allowed,
// which leaves a plain timer that still calls finishedCallback.
Routine RoutineUtils::LerpFloat(float startValue, float endValue, float duration,
                                FloatCallback valueChangedCallback, Callback finishedCallback,
                                EaseFunction curve, bool clamp, bool unscaledTime) {
    auto apply = [startValue, endValue, valueChangedCallback](float e) {
        if (valueChangedCallback) {
            // For example, from 2 to 10 at eased progress 0.25 reports 2 + 8 * 0.25 = 4.
            valueChangedCallback(startValue + (endValue - startValue) * e);
        }
    };
    return DurationTween({duration, clamp, unscaledTime}, TQEase::GetEase(std::move(curve)), std::move(apply),
                         {}, std::move(finishedCallback), {}, false);
}

Routine RoutineUtils::LerpVector(Vec3 startValue, Vec3 endValue, float duration,
                                 VectorCallback valueChangedCallback, EaseType type,
                                 Callback finishedCallback, bool clamp, bool unscaledTime) {
    return LerpVector(startValue, endValue, duration, std::move(valueChangedCallback), TQEase::GetEase(type),
                      std::move(finishedCallback), clamp, unscaledTime);
}

// One eased progress drives all three components, so the value moves along a straight line. As no
// end value is snapped, the last report is whatever the final step computed.
Routine RoutineUtils::LerpVector(Vec3 startValue, Vec3 endValue, float duration,
                                 VectorCallback valueChangedCallback, EaseFunction curve,
                                 Callback finishedCallback, bool clamp, bool unscaledTime) {
    auto apply = [startValue, endValue, valueChangedCallback](float e) {
        if (valueChangedCallback) {
            valueChangedCallback(startValue + (endValue - startValue) * e);
        }
    };
    return DurationTween({duration, clamp, unscaledTime}, TQEase::GetEase(std::move(curve)), std::move(apply),
                         {}, std::move(finishedCallback), {}, false);
}

Routine RoutineUtils::LerpColour(Color startColour, Color endColour, float duration,
                                 ColourCallback valueChangedCallback, EaseType type,
                                 Callback finishedCallback, bool clamp, bool unscaledTime) {
    return LerpColour(startColour, endColour, duration, std::move(valueChangedCallback),
                      TQEase::GetEase(type), std::move(finishedCallback), clamp, unscaledTime);
}

// Only reports colours and writes to nothing, so the callback has to check that whatever it paints
// still exists.
Routine RoutineUtils::LerpColour(Color startColour, Color endColour, float duration,
                                 ColourCallback valueChangedCallback, EaseFunction curve,
                                 Callback finishedCallback, bool clamp, bool unscaledTime) {
    auto apply = [startColour, endColour, valueChangedCallback](float e) {
        if (valueChangedCallback) {
            valueChangedCallback(Color::Lerp(startColour, endColour, e));
        }
    };
    return DurationTween({duration, clamp, unscaledTime}, TQEase::GetEase(std::move(curve)), std::move(apply),
                         {}, std::move(finishedCallback), {}, false);
}

// Goes straight to the shared colour tween instead of through the curve form. The caller must keep
// the IColourTarget alive while the tween runs.
Routine RoutineUtils::LerpGraphicColour(IColourTarget* graphic, Color startColour, Color endColour,
                                        float duration, EaseType type, ColourCallback onValueChanged,
                                        Callback finishedCallback, bool clamp, bool unscaledTime) {
    return TargetColourTween(graphic, startColour, endColour, {duration, clamp, unscaledTime},
                             TQEase::GetEase(type), std::move(onValueChanged), std::move(finishedCallback));
}

Routine RoutineUtils::LerpGraphicColour(IColourTarget* graphic, Color startColour, Color endColour,
                                        float duration, EaseFunction curve, ColourCallback onValueChanged,
                                        Callback finishedCallback, bool clamp, bool unscaledTime) {
    return TargetColourTween(graphic, startColour, endColour, {duration, clamp, unscaledTime},
                             TQEase::GetEase(std::move(curve)), std::move(onValueChanged),
                             std::move(finishedCallback));
}

Routine RoutineUtils::LerpSpriteColour(IColourTarget* sprite, Color startColour, Color endColour,
                                       float duration, EaseType type, ColourCallback onValueChanged,
                                       Callback finishedCallback, bool clamp, bool unscaledTime) {
    return TargetColourTween(sprite, startColour, endColour, {duration, clamp, unscaledTime},
                             TQEase::GetEase(type), std::move(onValueChanged), std::move(finishedCallback));
}

Routine RoutineUtils::LerpSpriteColour(IColourTarget* sprite, Color startColour, Color endColour,
                                       float duration, EaseFunction curve, ColourCallback onValueChanged,
                                       Callback finishedCallback, bool clamp, bool unscaledTime) {
    return TargetColourTween(sprite, startColour, endColour, {duration, clamp, unscaledTime},
                             TQEase::GetEase(std::move(curve)), std::move(onValueChanged),
                             std::move(finishedCallback));
}

Routine RoutineUtils::LerpMaterialColour(IColourTarget* material, Color startColour, Color endColour,
                                         float duration, EaseType type, ColourCallback onValueChanged,
                                         Callback finishedCallback, bool clamp, bool unscaledTime) {
    return TargetColourTween(material, startColour, endColour, {duration, clamp, unscaledTime},
                             TQEase::GetEase(type), std::move(onValueChanged), std::move(finishedCallback));
}

// The different names for colour targets change nothing in the timing or the writing; a change to
// TargetColourTween reaches them all.
Routine RoutineUtils::LerpMaterialColour(IColourTarget* material, Color startColour, Color endColour,
                                         float duration, EaseFunction curve, ColourCallback onValueChanged,
                                         Callback finishedCallback, bool clamp, bool unscaledTime) {
    return TargetColourTween(material, startColour, endColour, {duration, clamp, unscaledTime},
                             TQEase::GetEase(std::move(curve)), std::move(onValueChanged),
                             std::move(finishedCallback));
}

Routine RoutineUtils::LerpRendererColour(IColourTarget* renderer, Color startColour, Color endColour,
                                         float duration, EaseType type, ColourCallback onValueChanged,
                                         Callback finishedCallback, bool clamp, bool unscaledTime) {
    return TargetColourTween(renderer, startColour, endColour, {duration, clamp, unscaledTime},
                             TQEase::GetEase(type), std::move(onValueChanged), std::move(finishedCallback));
}

Routine RoutineUtils::LerpRendererColour(IColourTarget* renderer, Color startColour, Color endColour,
                                         float duration, EaseFunction curve, ColourCallback onValueChanged,
                                         Callback finishedCallback, bool clamp, bool unscaledTime) {
    return TargetColourTween(renderer, startColour, endColour, {duration, clamp, unscaledTime},
                             TQEase::GetEase(std::move(curve)), std::move(onValueChanged),
                             std::move(finishedCallback));
}

Routine RoutineUtils::LerpAlpha(Color color, float startAlpha, float endAlpha, float duration,
                                ColourCallback valueChangedCallback, EaseType type, Callback finishedCallback,
                                bool clamp, bool unscaledTime) {
    return LerpAlpha(color, startAlpha, endAlpha, duration, std::move(valueChangedCallback),
                     TQEase::GetEase(type), std::move(finishedCallback), clamp, unscaledTime);
}

// Red, green and blue come from the colour passed in and stay fixed. The callback gets the full
// colour, not just the alpha: fading from 1 to 0 at progress 0.25 reports that colour with alpha
// 0.75.
Routine RoutineUtils::LerpAlpha(Color color, float startAlpha, float endAlpha, float duration,
                                ColourCallback valueChangedCallback, EaseFunction curve,
                                Callback finishedCallback, bool clamp, bool unscaledTime) {
    auto apply = [color, startAlpha, endAlpha, valueChangedCallback](float e) {
        if (valueChangedCallback) {
            valueChangedCallback(color.WithAlpha(startAlpha + (endAlpha - startAlpha) * e));
        }
    };
    return DurationTween({duration, clamp, unscaledTime}, TQEase::GetEase(std::move(curve)), std::move(apply),
                         {}, std::move(finishedCallback), {}, false);
}

Routine RoutineUtils::LerpAlpha(IColourTarget* target, float startAlpha, float endAlpha, float duration,
                                EaseType type, FloatCallback onValueChanged, Callback finishedCallback,
                                bool clamp, bool unscaledTime) {
    return LerpAlpha(target, startAlpha, endAlpha, duration, TQEase::GetEase(type), std::move(onValueChanged),
                     std::move(finishedCallback), clamp, unscaledTime);
}

// Reads and writes the target's whole colour, but reports only the alpha to the callback.
Routine RoutineUtils::LerpAlpha(IColourTarget* target, float startAlpha, float endAlpha, float duration,
                                EaseFunction curve, FloatCallback onValueChanged, Callback finishedCallback,
                                bool clamp, bool unscaledTime) {
    // Looked up first because the colour read below depends on it: a target whose owner is gone is
    // not asked for its colour. The default colour used instead is never written, since the tween
    // ends at its first check.
    HandleBase owner(target ? target->GetOwner() : nullptr);
    // Read once, now: later changes to the target's red, green and blue are overwritten.
    const Color base = owner.GetObject() ? target->GetColour() : Color();
    auto apply = [target, base, startAlpha, endAlpha, onValueChanged](float e) {
        const float alpha = startAlpha + (endAlpha - startAlpha) * e;
        target->SetColour(base.WithAlpha(alpha));
        if (onValueChanged) {
            onValueChanged(alpha);
        }
    };
    // The owner goes in with hasTarget set to true, so even an empty handle is checked and ends
    // the tween before apply can use target.
    return DurationTween({duration, clamp, unscaledTime}, TQEase::GetEase(std::move(curve)), std::move(apply),
                         {}, std::move(finishedCallback), std::move(owner), true);
}

Routine RoutineUtils::LerpAlpha(IAlphaTarget* group, float startAlpha, float endAlpha, float duration,
                                EaseType type, FloatCallback onValueChanged, Callback finishedCallback,
                                bool clamp, bool unscaledTime) {
    return LerpAlpha(group, startAlpha, endAlpha, duration, TQEase::GetEase(type), std::move(onValueChanged),
                     std::move(finishedCallback), clamp, unscaledTime);
}

// Alpha is a value of its own here, so there is no base colour to keep, and other changes to the
// target's look are left alone.
Routine RoutineUtils::LerpAlpha(IAlphaTarget* group, float startAlpha, float endAlpha, float duration,
                                EaseFunction curve, FloatCallback onValueChanged, Callback finishedCallback,
                                bool clamp, bool unscaledTime) {
    HandleBase owner(group ? group->GetOwner() : nullptr);
    // As in the colour forms, group is a raw pointer that the owner check does not keep alive; for
    // a canvas group the captured onValueChanged holds its adapter, so that capture must stay.
    auto apply = [group, startAlpha, endAlpha, onValueChanged](float e) {
        const float alpha = startAlpha + (endAlpha - startAlpha) * e;
        group->SetAlpha(alpha);
        if (onValueChanged) {
            onValueChanged(alpha);
        }
    };
    return DurationTween({duration, clamp, unscaledTime}, TQEase::GetEase(std::move(curve)), std::move(apply),
                         {}, std::move(finishedCallback), std::move(owner), true);
}

} // namespace TQCore
