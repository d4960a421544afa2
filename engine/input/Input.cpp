/*
 * Holds the input state in one static State that producers write and game code reads. BeginFrame
 * has to come before the frame's pointer calls, since it drops ended pointers and resets the phase
 * and delta of the rest. Steering is recomputed by Combine whenever one of its sources is set.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace engine {

Input::State Input::s;

namespace {
Vec2 ClampUnit(Vec2 v) {
    float l = v.Length();
    // Only shortens: (1, 1) becomes about (0.71, 0.71), while (0.5, 0) stays as it is. Zero is
    // never divided.
    return l > 1.0f ? v / l : v;
}
} // namespace

const Pointer* Input::GetPointer(int id) {
    for (const Pointer& p : s.pointers) {
        if (p.id == id) {
            return &p;
        }
    }
    return nullptr;
}

bool Input::IsPointerDown(int id) {
    const Pointer* p = GetPointer(id);
    return p && p->phase != PointerPhase::ENDED;
}

void Input::BeginFrame() {
    s.pointers.erase(std::remove_if(s.pointers.begin(), s.pointers.end(),
                                    [](const Pointer& p) { return p.phase == PointerPhase::ENDED; }),
                     s.pointers.end());
    for (Pointer& p : s.pointers) {
        p.phase = PointerPhase::STATIONARY;
        p.delta = {};
    }
    // Also clears last frame's press when nothing was injected.
    s.backPressed = std::exchange(s.injectedBack, false);
    std::vector<Injected> injected;
    injected.swap(s.injected);
    for (const Injected& i : injected) {
        if (i.down) {
            PointerDown(i.id, i.position);
        } else {
            PointerUp(i.id, i.position);
        }
    }
}

void Input::PointerDown(int id, Vec2 position) {
    for (Pointer& p : s.pointers) {
        if (p.id == id) {
            // A press before the release was seen: start over.
            p = Pointer{id, position, {}, PointerPhase::BEGAN};
            return;
        }
    }
    s.pointers.push_back(Pointer{id, position, {}, PointerPhase::BEGAN});
}

void Input::PointerMove(int id, Vec2 position) {
    for (Pointer& p : s.pointers) {
        if (p.id == id && p.phase != PointerPhase::ENDED) {
            // Sums all moves of the frame: x going 10, 13, 18 gives a delta of 8.
            p.delta += position - p.position;
            p.position = position;
            // A press that also moves in its first frame still reads as BEGAN.
            if (p.phase != PointerPhase::BEGAN) {
                p.phase = PointerPhase::MOVED;
            }
            return;
        }
    }
}

void Input::PointerUp(int id, Vec2 position) {
    for (Pointer& p : s.pointers) {
        if (p.id == id) {
            p.delta += position - p.position;
            p.position = position;
            p.phase = PointerPhase::ENDED;
            return;
        }
    }
}

void Input::Combine() {
    if (s.injectedSteering.SqrLength() > 0) {
        s.steering = ClampUnit(s.injectedSteering);
        return;
    }
    // Sources are not added up: any key steering hides the pad.
    Vec2 v = s.keySteering.SqrLength() > 0 ? s.keySteering : s.padSteering;
    s.steering = ClampUnit(v);
}

} // namespace engine
