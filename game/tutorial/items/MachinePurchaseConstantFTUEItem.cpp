/*
 * Registers the component, whose behaviour is written inline in the header.
 */
#include "game/tutorial/items/MachinePurchaseConstantFTUEItem.h"

#include "engine/core/ComponentRegistry.h"

WC_REGISTER_COMPONENT(MachinePurchaseConstantFTUEItem);
