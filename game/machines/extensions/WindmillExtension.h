#pragma once
// The windmill: an extension whose model blows a wind effect while plugged in, and again on its new
// model when it is upgraded while plugged in.
#include "game/machines/extensions/MachineExtensionBase.h"

class MachineExtensionContainerWindmill;

class WindmillExtension : public MachineExtensionBase {
    WC_TYPE_NAME(WindmillExtension)
public:
    MachineExtensionContainerWindmill* GetTypedContainer() const;

protected:
    void OnModelChanged() override;
    void ConnectedOnEnter() override;
};
