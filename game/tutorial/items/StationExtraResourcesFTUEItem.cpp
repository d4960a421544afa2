/*
 * Takes the step's key from a string in the save store, read again at each call, with an empty
 * default.
 */
#include "game/tutorial/items/StationExtraResourcesFTUEItem.h"

#include "engine/core/ComponentRegistry.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/store/SaveKeys.h"

WC_REGISTER_COMPONENT(StationExtraResourcesFTUEItem);

std::string StationExtraResourcesFTUEItem::GetFTUEKeyFor(int /*stepIndex*/) const {
    return Corvane::GetString(SaveKeys::FTUE_EXTRA_RESOURCES_RV, "");
}
