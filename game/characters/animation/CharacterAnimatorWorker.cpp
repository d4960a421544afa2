#include "game/characters/animation/CharacterAnimatorWorker.h"

#include "engine/core/ComponentRegistry.h"

WC_REGISTER_COMPONENT(CharacterAnimatorWorker);
