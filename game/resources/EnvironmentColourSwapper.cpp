/*
 * Waits for the level-generated event, then fetches the environment colour set and passes it to
 * each listed material swapper that still exists.
 */
#include "game/resources/EnvironmentColourSwapper.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/core/events/GameplayEvents.h"
#include "game/resources/LevelPalette.h"
#include "game/resources/MaterialSwapper.h"

WC_REGISTER_COMPONENT(EnvironmentColourSwapper);

using GE = GameplayEvents;

void EnvironmentColourSwapper::Fields(engine::FieldSet& f) {
    f.Field("m_materialSwappers", m_materialSwappers);
}

void EnvironmentColourSwapper::Awake() {
    GE::SubscribeLevelGeneratedEvent(
        GE::BasicDelegate::Bind(this, &EnvironmentColourSwapper::GameplayEvents_LevelGeneratedEvent));
}

void EnvironmentColourSwapper::OnDestroy() {
    // Binds the same object and method as Awake, because the delegate itself is not kept; a
    // subscription left behind would point at a destroyed component.
    GE::UnsubscribeLevelGeneratedEvent(
        GE::BasicDelegate::Bind(this, &EnvironmentColourSwapper::GameplayEvents_LevelGeneratedEvent));
}

void EnvironmentColourSwapper::GameplayEvents_LevelGeneratedEvent() {
    // Null when no colours are authored; MaterialSwapper::Config then returns without tinting.
    m_colourData = LevelPalette::EnvironmentColours();
    for (const engine::Handle<MaterialSwapper>& swapper : m_materialSwappers) {
        if (MaterialSwapper* s = swapper.Get()) {
            s->Config(m_colourData);
        }
    }
}
