/*
 * Registers the train's animator component; its behaviour is in the header.
 */
#include "game/vehicles/TrainAnimator.h"

#include "engine/core/ComponentRegistry.h"

WC_REGISTER_COMPONENT(TrainAnimator);
