/*
 * Answers press, hold, release and position queries for a finger by its place in the engine's
 * current pointer list. An index outside that list reads as no finger.
 */
#include "game/characters/player/TQInput.h"

#include "engine/input/Input.h"

namespace TQCore {

namespace {
const engine::Pointer* Finger(int fingerIndex) {
    const auto& pointers = engine::Input::GetPointers();
    if (fingerIndex < 0 || fingerIndex >= static_cast<int>(pointers.size())) {
        return nullptr;
    }
    return &pointers[fingerIndex];
}
} // namespace

bool TQInput::GetMouseButtonDown(int fingerIndex) {
    const engine::Pointer* p = Finger(fingerIndex);
    return p && p->phase == engine::PointerPhase::BEGAN;
}

bool TQInput::GetMouseButton(int fingerIndex) {
    const engine::Pointer* p = Finger(fingerIndex);
    // A pointer still listed in its ENDED phase counts as up already, so for a listed finger
    // either this or GetMouseButtonUp is true, not both.
    return p && p->phase != engine::PointerPhase::ENDED;
}

bool TQInput::GetMouseButtonUp(int fingerIndex) {
    const engine::Pointer* p = Finger(fingerIndex);
    return p && p->phase == engine::PointerPhase::ENDED;
}

engine::Vec2 TQInput::GetPosition(int fingerIndex) {
    const engine::Pointer* p = Finger(fingerIndex);
    return p ? p->position : engine::Vec2();
}

engine::Vec2 InputExtension::UnescaledMousePosition() {
    const float width = engine::Input::GetScreenSize().x;
    if (width <= 0) {
        return {};
    }
    const engine::Vec2 p = TQInput::GetPosition(0);
    // On a 1000 by 2000 screen the point (500, 1000) gives (0.5, 1), so y can exceed 1.
    return {p.x / width, p.y / width};
}

} // namespace TQCore
