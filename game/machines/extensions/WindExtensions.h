#pragma once
// The windmill and the centrifugal pump: extensions whose models blow a wind effect while plugged in.
#include "game/machines/extensions/MachineExtensionBase.h"

class MachineExtensionContainerCentrifugalPump;
class MachineExtensionContainerWindmill;

class WindmillExtension : public MachineExtensionBase {
    WC_TYPE_NAME(WindmillExtension)
public:
    MachineExtensionContainerWindmill* GetTypedContainer() const;

protected:
    void OnModelChanged() override;
    void ConnectedOnEnter() override;
};

class CentrifugalPumpExtension : public MachineExtensionBase {
    WC_TYPE_NAME(CentrifugalPumpExtension)
public:
    MachineExtensionContainerCentrifugalPump* GetTypedContainer() const;

protected:
    void ConnectedOnEnter() override;
};
