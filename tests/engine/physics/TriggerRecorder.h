#pragma once
// A component that writes down the trigger notices its object gets, frame by frame.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

#include <functional>
#include <string>

namespace physics_test {

// Lives outside the scene so it can be read after its object is gone.
struct Timeline {
    std::string frame;  // letters of the current frame
    std::string text;   // frames so far, space separated; '-' for a frame without notices
    std::string others; // names of the other colliders' objects, one per notice
    void EndFrame() {
        text += (text.empty() ? "" : " ") + (frame.empty() ? std::string("-") : frame);
        frame.clear();
    }
};

class TriggerRecorder : public engine::Component {
    WC_TYPE_NAME(TriggerRecorder)
public:
    Timeline* timeline = nullptr;
    std::function<void(engine::Collider*)> onEnter;

    void OnTriggerEnter(engine::Collider* other) override {
        Note('E', other);
        if (onEnter) {
            onEnter(other);
        }
    }
    void OnTriggerStay(engine::Collider* other) override { Note('S', other); }
    void OnTriggerExit(engine::Collider* other) override { Note('X', other); }

private:
    void Note(char kind, engine::Collider* other) {
        if (timeline) {
            timeline->frame += kind;
            // Reads the other object, so a notice about a freed one shows up under the sanitizers.
            timeline->others += other->GetGameObject()->GetName() + " ";
        }
    }
};

inline TriggerRecorder* Record(engine::GameObject* go, Timeline& t) {
    auto* r = go->AddComponent<TriggerRecorder>();
    r->timeline = &t;
    return r;
}

} // namespace physics_test
