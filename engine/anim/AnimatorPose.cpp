/*
 * Accumulates weighted clip samples in one slot per controller binding, then blends layer results
 * and writes them out. After Resolve, a frame runs BeginFrame, then BeginLayer, AddState for each
 * playing state and EndLayer for each layer from the bottom up, then Write. The masks hold one bit
 * per component: layerMask marks what the current layer animated, finalMask what the frame has
 * produced so far. Target values are read lazily, and slots that nothing animated are not written.
 */
#include "engine/anim/AnimatorPose.h"

#include "engine/anim/IAnimationTarget.h"

namespace engine {
namespace {

// One bit per component the property has: four give 0xF, three 0x7, a single value 0x1.
constexpr uint8_t FullMask(AnimatedProperty property) {
    return property == AnimatedProperty::LocalRotation || property == AnimatedProperty::Color        ? 0xF
           : property == AnimatedProperty::LocalPosition || property == AnimatedProperty::LocalScale ? 0x7
                                                                                                     : 0x1;
}

Quat Nlerp(Quat a, Quat b, float t) {
    // q and -q are the same rotation; flipping b when the dot product is negative blends along the
    // shorter arc.
    if (Quat::Dot(a, b) < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .Normalized();
}

} // namespace

void AnimatorPose::Resolve(const AnimatorController* controller, IAnimationTarget* target) {
    m_target = target;
    m_slots.clear();
    if (!controller) {
        return;
    }
    m_slots.resize(controller->Bindings().size());
    for (size_t i = 0; i < m_slots.size(); ++i) {
        const AnimationBindingKey& key = controller->Bindings()[i];
        m_slots[i].property = key.property;
        m_slots[i].fullMask = FullMask(key.property);
        // AddState skips slots with a negative id, so their masks stay zero and no read or write
        // uses -1.
        m_slots[i].binding = target ? target->ResolveBinding(key) : -1;
    }
}

void AnimatorPose::BeginFrame() {
    for (Slot& s : m_slots) {
        s.finalMask = 0;
        s.baseRead = false;
    }
}

void AnimatorPose::BeginLayer() {
    for (Slot& s : m_slots) {
        // A zero mask means nothing was added since the last clear, so the sums are already zero.
        if (s.layerMask) {
            s.layerMask = 0;
            for (int c = 0; c < 4; ++c) {
                s.layerSum[c] = 0;
                s.layerWeight[c] = 0;
            }
        }
    }
}

// Reads the target at most once per slot and frame. It needs a target, which holds because masks
// are set only in AddState, and that returns early without one.
const AnimationValue& AnimatorPose::Base(Slot& slot) {
    if (!slot.baseRead) {
        slot.base = m_target->ReadValue(slot.binding);
        slot.baseRead = true;
    }
    return slot.base;
}

void AnimatorPose::AddRotation(Slot& slot, const AnimationTrack& track, const AnimationValue& sample,
                               float weight) {
    Quat q;
    if (track.eulerRotation) {
        Vec3 euler = sample.AsVec3();
        // A track that keys only some Euler axes takes the others from the target's current
        // rotation, since a quaternion needs all three.
        if ((track.componentMask & 0x7) != 0x7) {
            Vec3 current = Base(slot).AsQuat().EulerAngles();
            if (!(track.componentMask & 1)) {
                euler.x = current.x;
            }
            if (!(track.componentMask & 2)) {
                euler.y = current.y;
            }
            if (!(track.componentMask & 4)) {
                euler.z = current.z;
            }
        }
        q = Quat::Euler(euler);
    } else {
        q = sample.AsQuat().Normalized();
    }
    Quat sum{slot.layerSum[0], slot.layerSum[1], slot.layerSum[2], slot.layerSum[3]};
    // Brings each sample to the same side as the running sum; otherwise q and -q at equal weight
    // would cancel to zero. The first sample meets a zero sum, so it is not flipped.
    if (Quat::Dot(sum, q) < 0) {
        q = {-q.x, -q.y, -q.z, -q.w};
    }
    const float parts[4] = {q.x, q.y, q.z, q.w};
    for (int c = 0; c < 4; ++c) {
        slot.layerSum[c] += parts[c] * weight;
        slot.layerWeight[c] += weight;
    }
    slot.layerMask = 0xF;
}

void AnimatorPose::AddState(const AnimatorState& state, double playTime, float weight) {
    if (!state.clip || weight <= 0 || !m_target) {
        return;
    }
    const AnimationClip& clip = *state.clip;
    const float local = clip.LocalTime(playTime, state.loop);
    const auto& tracks = clip.Tracks();
    for (size_t t = 0; t < tracks.size(); ++t) {
        // Relies on trackBindings having one entry per clip track, each a valid slot index.
        Slot& slot = m_slots[state.trackBindings[t]];
        if (slot.binding < 0) {
            continue;
        }
        AnimationValue sample;
        clip.SampleTrack(t, local, sample);
        if (slot.property == AnimatedProperty::LocalRotation) {
            AddRotation(slot, tracks[t], sample, weight);
            continue;
        }
        const uint8_t mask = tracks[t].componentMask;
        for (int c = 0; c < 4; ++c) {
            // Weight is counted per component, so a state that doesn't animate one has no pull on
            // it. Values 10 at 0.75 and 20 at 0.25 give 12.5; if only the first state animates it,
            // 7.5 / 0.75 is still 10.
            if (mask & (1u << c)) {
                slot.layerSum[c] += sample.v[c] * weight;
                slot.layerWeight[c] += weight;
            }
        }
        slot.layerMask |= mask;
    }
}

void AnimatorPose::EndLayer(float layerWeight) {
    if (layerWeight <= 0) {
        return;
    }
    const float w = layerWeight >= 1 ? 1.0f : layerWeight;
    for (Slot& s : m_slots) {
        if (!s.layerMask) {
            continue;
        }
        if (s.property == AnimatedProperty::LocalRotation) {
            // Normalising takes the place of dividing by the total weight.
            Quat layer = Quat{s.layerSum[0], s.layerSum[1], s.layerSum[2], s.layerSum[3]}.Normalized();
            // Blends over the lower layers' result if there is one, else over the target's value.
            // At full weight neither matters, so the target isn't read.
            Quat below = s.finalMask ? Quat{s.value[0], s.value[1], s.value[2], s.value[3]}
                         : w < 1     ? Base(s).AsQuat()
                                     : layer;
            Quat out = w < 1 ? Nlerp(below, layer, w) : layer;
            s.value[0] = out.x;
            s.value[1] = out.y;
            s.value[2] = out.z;
            s.value[3] = out.w;
            s.finalMask = 0xF;
            continue;
        }
        for (int c = 0; c < 4; ++c) {
            if (!(s.layerMask & (1u << c))) {
                continue;
            }
            const float v = s.layerSum[c] / s.layerWeight[c];
            if (w >= 1) {
                s.value[c] = v;
            } else {
                const float below = (s.finalMask & (1u << c)) ? s.value[c] : Base(s).v[c];
                // With 4 below, 8 from this layer and w 0.25, the result is 5.
                s.value[c] = below + (v - below) * w;
            }
        }
        s.finalMask |= s.layerMask;
    }
}

void AnimatorPose::Write() {
    if (!m_target) {
        return;
    }
    for (Slot& s : m_slots) {
        if (!s.finalMask) {
            continue;
        }
        AnimationValue out;
        for (int c = 0; c < 4; ++c) {
            // The target gets a whole value, so components nobody animated are filled from its
            // current one: a track for x alone leaves y and z as they were.
            out.v[c] =
                (s.finalMask & (1u << c)) ? s.value[c] : ((s.fullMask & (1u << c)) ? Base(s).v[c] : 0.0f);
        }
        // Blending can leave a fraction, and the target expects exactly 0 or 1.
        if (s.property == AnimatedProperty::Active) {
            out.v[0] = out.v[0] >= 0.5f ? 1.0f : 0.0f;
        }
        m_target->WriteValue(s.binding, out);
    }
}

} // namespace engine
