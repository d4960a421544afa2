/*
 * Stands in for the objects that animations drive, so that the tests need no scene. FakeTarget
 * answers each accepted binding with an index into its entries, and later reads and writes go
 * through that index, which lets a test look up what was written and how often. EventRecorder and
 * LogCapture do the same for fired events and log lines: they store them in public vectors.
 * MakeController turns JSON text into a shared controller for the code under test.
 */
#pragma once
// Fakes shared by the animation tests: a target that stores values per binding, an event recorder,
// and a log capture.
#include "engine/anim/AnimatorController.h"
#include "engine/anim/IAnimationEventSink.h"
#include "engine/anim/IAnimationTarget.h"
#include "engine/anim/detail/AnimationLog.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::test {

// Presets and refusals are looked at only while a binding is being resolved, so they must be set
// before the code under test resolves its bindings.
class FakeTarget : public IAnimationTarget {
public:
    struct Entry {
        AnimationBindingKey key;
        AnimationValue value;
        int writes = 0;
    };

    // Value a property holds before any animation; preset ones win.
    void Preset(const std::string& path, AnimatedProperty property, AnimationValue value) {
        // The key carries an empty channel, as a preset has no way to name one.
        m_presets.push_back({{path, property, ""}, value, 0});
    }
    // Refuses the whole path, whatever property is asked for.
    void Refuse(const std::string& path) { m_refused.push_back(path); }

    // Returns -1 for a refused path, otherwise the index of a new entry. Resolving the same key
    // twice makes two entries, and Find returns the first.
    int ResolveBinding(const AnimationBindingKey& key) override {
        for (const std::string& p : m_refused) {
            if (p == key.path) {
                return -1;
            }
        }
        Entry e{key, Default(key.property), 0};
        // There is no early exit, so the last matching preset wins.
        for (const Entry& p : m_presets) {
            if (p.key == key) {
                e.value = p.value;
            }
        }
        entries.push_back(e);
        return static_cast<int>(entries.size()) - 1;
    }
    // The index must come from a successful ResolveBinding; it is not checked here.
    AnimationValue ReadValue(int binding) const override { return entries[binding].value; }
    void WriteValue(int binding, const AnimationValue& value) override {
        entries[binding].value = value;
        // Counts the call even when the value stays the same, so a test can detect redundant
        // writes.
        ++entries[binding].writes;
    }

    // The pointer goes stale when another binding is resolved, since the vector may then move its
    // entries.
    const Entry* Find(const std::string& path, AnimatedProperty property,
                      const std::string& channel = "") const {
        for (const Entry& e : entries) {
            if (e.key == AnimationBindingKey{path, property, channel}) {
                return &e;
            }
        }
        return nullptr;
    }
    // A binding that was never resolved gives a default value instead of failing; use Find to tell
    // the two apart.
    AnimationValue Value(const std::string& path, AnimatedProperty property) const {
        const Entry* e = Find(path, property);
        return e ? e->value : AnimationValue{};
    }
    int TotalWrites() const {
        int n = 0;
        for (const Entry& e : entries) {
            n += e.writes;
        }
        return n;
    }

    std::vector<Entry> entries;

private:
    // The neutral state of an object: unit scale, no rotation, white, opaque and active. Other
    // properties start from an empty value.
    static AnimationValue Default(AnimatedProperty property) {
        switch (property) {
        case AnimatedProperty::LocalScale:
            return AnimationValue::FromVec3(Vec3::One());
        case AnimatedProperty::LocalRotation:
            return AnimationValue::FromQuat(Quat::Identity());
        case AnimatedProperty::Color:
            return AnimationValue::FromColor(Color::White());
        case AnimatedProperty::Alpha:
        case AnimatedProperty::Active:
            return AnimationValue::FromFloat(1);
        default:
            return {};
        }
    }
    std::vector<Entry> m_presets;
    std::vector<std::string> m_refused;
};

class EventRecorder : public IAnimationEventSink {
public:
    void OnAnimationEvent(const AnimationEvent& e) override {
        // The name is stored before the callback runs, so a callback that reads `names` finds the
        // current event already there.
        names.emplace_back(e.functionName);
        if (onEvent) {
            onEvent(e);
        }
    }
    std::vector<std::string> names;
    std::function<void(const AnimationEvent&)> onEvent;
};

// Collects log lines for the life of the object.
class LogCapture {
public:
    LogCapture() {
        // The sink keeps the address of this object, so a capture must stay where it was built.
        SetAnimationLogSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    // Clears the sink instead of restoring an earlier one, so captures must not overlap: the end
    // of an inner one would silence the outer one too.
    ~LogCapture() { SetAnimationLogSink(nullptr); }
    bool Contains(const std::string& text) const {
        for (const std::string& l : lines) {
            if (l.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::string> lines;
};

inline std::shared_ptr<const AnimatorController> MakeController(const std::string& json) {
    return std::make_shared<const AnimatorController>(
        AnimatorController::FromJsonText(json, nullptr, "test"));
}

} // namespace engine::test
