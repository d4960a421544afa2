#pragma once
// The centrifugal pump: an extension whose model blows a wind effect while plugged in.
#include "game/machines/extensions/MachineExtensionBase.h"

class MachineExtensionContainerCentrifugalPump;

class CentrifugalPumpExtension : public MachineExtensionBase {
    WC_TYPE_NAME(CentrifugalPumpExtension)
public:
    MachineExtensionContainerCentrifugalPump* GetTypedContainer() const;

protected:
    void ConnectedOnEnter() override;
};
