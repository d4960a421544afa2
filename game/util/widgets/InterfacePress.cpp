/*
 * Finds the button pressed in the current frame and remembers the answer for that frame. The first
 * call raycasts from the pointers that have just gone down, and later calls in the same frame
 * reuse the result. The control is kept as a weak handle, so a repeated call gives null if it has
 * been destroyed in between.
 */
#include "game/util/widgets/InterfacePress.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace {
// Frame -1 marks that nothing has been asked yet.
struct Answer {
    int64_t frame = -1;
    engine::Handle<engine::GameObject> control;
};
} // namespace

engine::GameObject* InterfacePress::PressedControlThisFrame() {
    // Asked more than once a frame: the raycast runs once.
    static Answer answer;
    const int64_t frame = engine::Time::FrameCount();
    if (answer.frame == frame) {
        return answer.control.Get();
    }
    // Stored before the search, so a frame without an interface or a hit is remembered as null
    // too.
    answer = Answer{frame, {}};
    engine::ui::UiSystem* ui = engine::ui::UiSystem::Current();
    if (!ui) {
        return nullptr;
    }
    for (const engine::Pointer& p : engine::Input::GetPointers()) {
        if (p.phase != engine::PointerPhase::BEGAN) {
            continue;
        }
        engine::GameObject* hit = ui->Raycast(p.position).object;
        auto* button = hit ? hit->GetComponentInParent<engine::ui::Button>() : nullptr;
        if (button && button->IsInteractable()) {
            answer.control = button->GetGameObject();
            // The first pointer that hits a usable button wins; one that misses lets the search go
            // on to the next.
            break;
        }
    }
    return answer.control.Get();
}
