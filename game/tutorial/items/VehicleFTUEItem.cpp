/*
 * Ties a tutorial step to a vehicle, which supplies both the guarded purchase area and the key.
 */
#include "game/tutorial/items/VehicleFTUEItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/vehicles/Vehicle.h"

WC_REGISTER_COMPONENT(VehicleFTUEItem);

void VehicleFTUEItem::Fields(engine::FieldSet& f) {
    GuardedAreaFTUEItem::Fields(f);
    f.Field("m_vehicle", m_vehicle);
}

// Replaces the guarded hide, which would close the purchase area. Here completion is recorded
// whichever way the step ends, and the area stays as it is.
void VehicleFTUEItem::HideFTUE(bool /*unlockedDuringGameplay*/) {
    CompleteFTUE();
}

PurchaseArea* VehicleFTUEItem::GetGuardedArea() const {
    const Vehicle* vehicle = m_vehicle.Get();
    return vehicle ? vehicle->GetPurchaseArea() : nullptr;
}

std::string VehicleFTUEItem::GetFTUEKeyFor(int /*stepIndex*/) const {
    const Vehicle* vehicle = m_vehicle.Get();
    return vehicle ? vehicle->GetID() : std::string();
}

void VehicleFTUEItem::SetVehicle(Vehicle* vehicle) {
    m_vehicle = vehicle;
}
