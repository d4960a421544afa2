/*
 * Marks an element's transform tree as changed when a layout value changes, and casts components
 * to UiComponent through a table that remembers the answer per type name address.
 */
#include "engine/ui/UiComponent.h"

#include <cstdint>

#include "engine/core/Transform.h"

namespace engine::ui {

void UiComponent::MarkLayoutChanged() {
    if (Transform* t = GetTransform()) {
        t->MarkTreeChanged();
    }
}

UiComponent* UiComponent::From(Component* c) {
    constexpr size_t SLOTS = 1024;
    static const char* s_names[SLOTS] = {};
    static bool s_isUi[SLOTS] = {};
    if (!c) {
        return nullptr;
    }
    const char* name = c->GetTypeName();
    size_t h = (reinterpret_cast<uintptr_t>(name) >> 3) % SLOTS;
    // Linear probing: entries are never removed, so the first empty slot proves the name is new.
    for (size_t i = 0; i < SLOTS; ++i) {
        size_t k = (h + i) % SLOTS;
        if (s_names[k] == name) {
            return s_isUi[k] ? static_cast<UiComponent*>(c) : nullptr;
        }
        if (!s_names[k]) {
            auto* u = dynamic_cast<UiComponent*>(c);
            s_names[k] = name;
            s_isUi[k] = u != nullptr;
            return u;
        }
    }
    return dynamic_cast<UiComponent*>(c);
}

} // namespace engine::ui
