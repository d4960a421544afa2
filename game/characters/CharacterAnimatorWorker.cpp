/*
 * Registers the worker animator, whose own methods are inline in its header.
 */
#include "game/characters/CharacterAnimatorWorker.h"

#include "engine/core/ComponentRegistry.h"

WC_REGISTER_COMPONENT(CharacterAnimatorWorker);
