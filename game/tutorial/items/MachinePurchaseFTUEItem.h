#pragma once
// Guards a machine's purchase area: shown, it opens the area (and, the first time ever for that
// machine when m_showArrowForFirstShow is set, sends the guide arrow to the area until the first item
// is paid in); the machine hides it when it is bought. Key: machine ID + step index, per level.
#include "game/persistence/store/SaveKeys.h"
#include "game/tutorial/items/GuardedAreaFTUEItem.h"

class MachineBase;

class MachinePurchaseFTUEItem : public GuardedAreaFTUEItem {
    WC_TYPE_NAME(MachinePurchaseFTUEItem)
public:
    static constexpr const char* SHOWN_ARROW_KEY = SaveKeys::SUB_ARROW_SHOWN_FIRST;

    void Fields(engine::FieldSet& f) override;
    void ShowFTUE(float delay, Callback delayCallback) override;
    void OnDestroy() override;

    PurchaseArea* GetGuardedArea() const override;
    MachineBase* GetMachine() const;
    std::string GetMachineID() const;
    void SetMachine(MachineBase* machine);
    void SetShowArrowForFirstShow(bool show) { m_showArrowForFirstShow = show; }

protected:
    std::string GetFTUEKeyFor(int stepIndex) const override;
    void OnCreated() override;
    // The guarded area without the one-time arrow (kinds that never send it).
    void ShowWithoutArrow(float delay, Callback delayCallback);

private:
    void ShowArrowOnce();
    void OnFirstResourcePaid();

    engine::Handle<MachineBase> m_machine;
    bool m_showArrowForFirstShow = false;
    // The area whose resource-received callback is this item's.
    engine::Handle<PurchaseArea> m_listeningArea;
};
