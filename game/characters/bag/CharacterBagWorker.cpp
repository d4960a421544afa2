/*
 * Registers the worker's bag and takes its base capacity from the shared configuration.
 */
#include "game/characters/bag/CharacterBagWorker.h"

#include "engine/core/ComponentRegistry.h"
#include "game/characters/ConfigParams.h"

WC_REGISTER_COMPONENT(CharacterBagWorker);

int CharacterBagWorker::GetBagSlotsMin() const {
    return ConfigParams::Instance().bagSlotsMinWorker;
}
