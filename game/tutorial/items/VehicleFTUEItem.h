#pragma once
// Gates the stage's vehicle: its purchase area stays closed until the step may show, then opens for
// good. Nothing completes it (the stage does); hiding only records completion. Key: vehicle ID.
#include "game/tutorial/items/GuardedAreaFTUEItem.h"

class Vehicle;

class VehicleFTUEItem : public GuardedAreaFTUEItem {
    WC_TYPE_NAME(VehicleFTUEItem)
public:
    void Fields(engine::FieldSet& f) override;
    void HideFTUE(bool unlockedDuringGameplay = true) override;
    PurchaseArea* GetGuardedArea() const override;
    void SetVehicle(Vehicle* vehicle);

protected:
    std::string GetFTUEKeyFor(int stepIndex) const override;

private:
    engine::Handle<Vehicle> m_vehicle;
};
