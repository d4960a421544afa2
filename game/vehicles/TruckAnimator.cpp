/*
 * Registers the truck's animator component; its behaviour is in the header.
 */
#include "game/vehicles/TruckAnimator.h"

#include "engine/core/ComponentRegistry.h"

WC_REGISTER_COMPONENT(TruckAnimator);
