/*
 * At start, hands the current level's two particle colours to the particle system on the same
 * object.
 */
#include "game/resources/BuildParticleRecolor.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/components/ParticleSystemComponent.h"
#include "game/core/data/LevelPaletteData.h"
#include "game/core/levels/ClientLevelData.h"

WC_REGISTER_COMPONENT(BuildParticleRecolor);

void BuildParticleRecolor::Start() {
    const ClientLevelData* level = ClientLevelData::ForCurrentLevel();
    // No current level is treated like a level without a palette, so the check below covers both.
    const LevelPaletteData* palette = level ? level->GetPaletteData() : nullptr;
    auto* particles = GetComponent<engine::ParticleSystemComponent>();
    // Without a palette the authored colours stay.
    if (palette && particles) {
        particles->SetStartColor(palette->particleColor1, palette->particleColor2);
    }
}
