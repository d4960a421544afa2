/*
 * Creates the save bucket before the manager's object exists, then passes on the badges, and
 * caches the house settings last, only if the manager is not active by then.
 */
#include "game/devtools/showcase/pieces/ShowcaseTournament.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

WC_REGISTER_COMPONENT(ShowcaseTournament);

ShowcaseTournament* ShowcaseTournament::Create(const TQGameSettings::TournamentSettings& house,
                                               std::vector<std::string> badges) {
    CreateSaveBucket();
    engine::GameObject* go = engine::GameObject::Create(TYPE_NAME);
    auto* manager = go->AddComponent<ShowcaseTournament>();
    manager->SetTournamentBadges(std::move(badges));
    if (!manager->IsActive()) {
        manager->CacheSettings(house);
    }
    return manager;
}
