#pragma once
// Fakes and recorders shared by the tween tests.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/util/tweens/TweenTargets.h"

#include <cmath>
#include <functional>
#include <vector>

namespace tweentest {

// A colour target that outlives its owner, so writes after the owner's destruction can be counted.
struct FakeColourTarget : TQCore::IColourTarget {
    engine::GameObject* owner = nullptr;
    engine::Color colour{0.2f, 0.4f, 0.6f, 1.0f};
    int writes = 0;
    engine::Color GetColour() const override { return colour; }
    void SetColour(engine::Color c) override {
        colour = c;
        ++writes;
    }
    engine::Object* GetOwner() const override { return owner; }
};

struct FakeAlphaTarget : TQCore::IAlphaTarget {
    engine::GameObject* owner = nullptr;
    float alpha = 1.0f;
    int writes = 0;
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override {
        alpha = a;
        ++writes;
    }
    engine::Object* GetOwner() const override { return owner; }
};

// Every value a tween reports, flattened to floats, and when it finished.
struct Recorder {
    std::vector<std::vector<float>> values;
    int finishedCalls = 0;

    std::function<void(float)> Float() {
        return [this](float v) { values.push_back({v}); };
    }
    std::function<void(engine::Vec3)> Vector() {
        return [this](engine::Vec3 v) { values.push_back({v.x, v.y, v.z}); };
    }
    std::function<void(engine::Color)> Colour() {
        return [this](engine::Color c) { values.push_back({c.r, c.g, c.b, c.a}); };
    }
    std::function<void()> Finished() {
        return [this] { ++finishedCalls; };
    }
    bool AllFinite() const {
        for (const auto& v : values) {
            for (float f : v) {
                if (!std::isfinite(f)) {
                    return false;
                }
            }
        }
        return true;
    }
};

} // namespace tweentest
