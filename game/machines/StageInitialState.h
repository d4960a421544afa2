#pragma once
// The stage's authored opening state: which hidden machines and extensions can be bought from the
// start and which oil deposits show their crack, so a stage is playable without the tutorial that
// would otherwise open them one by one. Put one on a stage scene; with m_openAllHidden every hidden,
// unbought machine and extension of the loaded scenes is opened, otherwise only the listed ones.
// Drilled deposits are remembered per level, so a reload shows them drilled. Once one of them
// stands, its purchase area is opened again for each next level it sells, and so are the capacity
// areas of its storage, as the tutorial's repeated purchase steps would. Whatever a tutorial step
// guards (a machine's or extension's purchase, a deposit's crack, a capacity area) is the
// tutorial's to open: this state leaves it alone, and with it a guarded machine's later levels.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

class MachineBase;
class MachineExtensionBase;
class OilPipeExtension;
class PurchaseArea;

class StageInitialState : public engine::Component {
    WC_TYPE_NAME(StageInitialState)
public:
    static constexpr const char* DRILLED_SUFFIX = "_drilled";
    // Machines and extensions enter their first state and replay saved purchases in the first frames.
    static constexpr int SETTLE_FRAMES = 2;

    void Fields(engine::FieldSet& f) override;
    void Start() override;
    void Update() override;

    // The bool sub key that records a drilled deposit of the current level.
    static std::string DrilledSubKey(const std::string& extensionID);
    // Opens what the state names now (normally SETTLE_FRAMES after the stage starts).
    void Apply();
    bool HasApplied() const { return m_applied; }

    void SetOpenAllHidden(bool openAll) { m_openAllHidden = openAll; }
    // Whether bought machines, extensions and storages are offered their next levels.
    bool OpensUpgrades() const { return m_openUpgrades; }

private:
    engine::Routine ApplyWhenSettled();
    void OpenMachine(MachineBase* machine);
    void OpenExtension(MachineExtensionBase* extension);
    void ShowDeposit(OilPipeExtension* pipe);
    // Opens the area for its next level once its owner stands and a level is left to sell.
    void OpenNextLevel(PurchaseArea* area, bool ownerStands);

    // An area this state opens for upgrades, with the purchase level it was last opened at.
    struct UpgradeArea {
        engine::Handle<PurchaseArea> area;
        int openedAt = -1;
    };
    UpgradeArea& Tracked(PurchaseArea* area);

    bool m_openAllHidden = true;
    bool m_openUpgrades = true;
    std::vector<engine::Handle<MachineBase>> m_machines;
    std::vector<engine::Handle<MachineExtensionBase>> m_extensions;
    bool m_applied = false;
    std::vector<engine::Handle<MachineBase>> m_opened;
    std::vector<engine::Handle<MachineExtensionBase>> m_openedExtensions;
    std::vector<UpgradeArea> m_upgradeAreas;
};
