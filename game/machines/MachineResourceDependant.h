#pragma once
// A machine that consumes one item of its input per cycle, taken when processing starts.
#include "game/machines/MachineBase.h"

class StorageAreaInput;

class MachineResourceDependant : public MachineBase {
public:
    void Fields(engine::FieldSet& f) override;

    void OnPurchased(int purchaseLevel, CharacterBase* buyer, bool purchasedFromSavedData) override;
    float GetProcessingTime() override { return 0; }
    // An item of the accepted type waits in the input and the output has room.
    bool CanProcess() override;
    StorageAreaInput* GetStorageInput() const;
    void SetStorageInput(StorageAreaInput* input);

protected:
    void HiddenOnEnter() override;
    void AppearOnEnter() override;
    void PreBuildOnEnter() override;
    void ProcessingOnEnter() override;
    void ProcessedOnEnter() override;
    void PlaySecondHalf() override;

private:
    void SetUpInput();
    void ChooseNextState();

    engine::Handle<StorageAreaInput> m_storageAreaInput;
};

// A machine driven by plugged-in extensions rather than input items.
class MachineExtensionDependant : public MachineBase {
public:
    // The output has room and at least one socket is plugged.
    bool CanProcess() override;

protected:
    void ProcessedOnEnter() override;
    void PlaySecondHalf() override;
};
