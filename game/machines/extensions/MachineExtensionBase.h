#pragma once
// A pump or windmill on the site, bought through its own purchase area, whose rope end the player
// carries to a machine and plugs in. A plugged extension adds its purchase level to the machine's
// connection count (and 1 per later upgrade) and stays plugged: nothing unplugs it. Which machine
// and socket it is plugged into is saved and restored when the stage loads again.
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/data/GameEnums.h"
#include "game/machines/extensions/MachineExtensionSaveData.h"
#include "game/purchasing/IPurchaseAreaInterface.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Collider;
class ParticleSystemComponent;
class Transform;
} // namespace engine
namespace TQGameplay {
class StateMachine;
}
class CharacterBase;
class MachineBase;
class MachineBuildAnimator;
class MachineExtensionContainer;
class PurchaseArea;
class RopeDraggingController;
class RopeSizePulser;

class MachineExtensionBase : public engine::Component, public IPurchaseAreaInterface {
public:
    using Callback = std::function<void()>;

    static constexpr float PLAYER_MOVE_TIME = 0.4f;
    static constexpr float CONNECTION_TIME = 0.1f;
    static constexpr float ATTACHMENT_EXTEND_OFFSET = 0.5f;
    static constexpr float SOLIDIFY_TIME = 0.25f;
    static constexpr const char* CONNECTED_SUFFIX = "_connected";
    static constexpr const char* EXTENDED_POINT_NAME = "ExtendedPoint";
    // How long a restored connection waits for its machine to be built before giving up (frames).
    static constexpr int MACHINE_WAIT_FRAMES = 120;

    enum class InitialState { DEFAULT = 0, PRE_BUILD = 1 };
    enum class States { HIDDEN = 0, PRE_BUILD = 1, APPEAR = 2, IDLE = 3, CONNECTED = 4, COUNT = 5 };

    MachineExtensionBase();
    ~MachineExtensionBase() override;

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // IPurchaseAreaInterface
    void OnPurchased(int purchaseLevel, CharacterBase* buyer, bool purchasedFromSaveData) override;
    std::string GetConnectedClientID() override { return m_extensionID; }
    int GetLevelOverrideIndex() override { return -1; }

    // The player walked into the grab trigger with empty hands; parent is its hold point. Refused
    // (false) while connected, not grabbable, or restoring a saved connection.
    bool Grab(engine::Transform* parent, Callback grabSuccessCallback);
    // Called by MachineBase::TryConnectExtension once a socket is reserved.
    void Connect(MachineBase* connectedTo, int connectionIndex, engine::Transform* parent, Callback callBack,
                 bool loadFromSave);

    int GetUpgradeLevel() const;
    bool IsConnected() const { return m_isConnected; }
    bool CanGrab() const { return m_canGrab && !m_isConnected && !m_waitingForMachine; }
    // Its rope end is in the player's hands: grabbed and not plugged in yet.
    bool IsHeld() const;
    const std::string& GetClientID() const { return m_extensionID; }
    GameEnums::ExtensionType GetExtensionType() const { return m_extensionType; }
    InitialState GetInitialState() const { return m_initialState; }
    // Where the free rope end is now (the extension's own position without a rope).
    engine::Vec3 GetRopeEndPosition() const;
    RopeDraggingController* GetDraggingController() const;
    MachineExtensionContainer* GetContainer() const;
    PurchaseArea* GetPurchaseArea() const;
    // The tutorial item (an IFTUEItem) that opens the purchase area, when a tutorial step does.
    engine::Component* GetFtuePurchase() const { return m_ftuePurchase.Get(); }
    void SetFtuePurchase(engine::Component* item) { m_ftuePurchase = item; }
    // One model per purchase level: the levels this extension can be bought up to.
    int GetNumLevelModels() const { return static_cast<int>(m_purchaseExtensions.size()); }
    engine::GameObject* GetCurrentModel() const;
    const std::optional<MachineExtensionSaveData>& GetActiveSaveData() const { return m_activeSaveData; }
    States GetState() const;
    bool IsLoadedFromSave() const { return m_loadedFromSave; }
    std::string GetSaveKey() const { return m_extensionID + CONNECTED_SUFFIX; }

    // For extensions built in code (tests).
    void SetIdentity(std::string extensionID, GameEnums::ExtensionType type, InitialState initial);
    void SetParts(PurchaseArea* purchaseArea, RopeDraggingController* rope,
                  std::vector<engine::TemplateRef> levelModels, engine::Transform* modelParent,
                  engine::Collider* trigger);
    void SetMachineConnectedTo(MachineBase* machine);

protected:
    virtual void HiddenOnEnter();
    virtual void PreBuildOnEnter();
    virtual void ConnectedOnEnter();
    virtual void OnModelChanged() {}

    void RequestState(States state);
    bool IsState(States state) const;
    void EnablePurchaseArea(bool enable);

private:
    void AppearOnEnter();
    void BuildFinished();
    void StartRope(bool loadedFromSave);
    // Connects to `machine` once it has been built and holds sockets; onFailed runs when it never does.
    void ConnectWhenMachineReady(engine::Handle<MachineBase> machine, int index, bool loadFromSave,
                                 Callback onFailed);
    engine::Routine WaitForMachine(engine::Handle<MachineBase> machine, int index, bool loadFromSave,
                                   Callback onFailed);
    bool TryConnectNow(MachineBase* machine, int index, bool loadFromSave);
    void MoveRopeEnd(engine::Transform* spot, Callback done);
    engine::Routine RopeEndMove(engine::Handle<engine::Transform> spot, Callback done);
    void OnReachedSpot(Callback callBack);

    InitialState m_initialState = InitialState::DEFAULT;
    std::unique_ptr<TQGameplay::StateMachine> m_stateMachine;
    GameEnums::ExtensionType m_extensionType = GameEnums::ExtensionType::OIL_PUMP;
    std::string m_extensionID;
    engine::Handle<engine::Collider> m_trigger;
    engine::Handle<RopeDraggingController> m_draggingController;
    engine::Handle<RopeSizePulser> m_ropeSizePulser;
    engine::Handle<MachineBuildAnimator> m_buildAnimator;
    engine::Handle<PurchaseArea> m_purchaseArea;
    std::vector<engine::TemplateRef> m_purchaseExtensions;
    engine::Handle<engine::Transform> m_modelParent;
    // Where the purchase area goes once the model stands on its first spot.
    engine::Handle<engine::Transform> m_upgradeSpot;
    engine::Handle<engine::GameObject> m_modelCurrent;
    engine::Handle<engine::ParticleSystemComponent> m_particleBuild;
    engine::Handle<MachineExtensionContainer> m_container;
    engine::Handle<engine::Component> m_ftuePurchase;
    engine::Handle<MachineBase> m_machineConnectedTo;
    std::optional<MachineExtensionSaveData> m_activeSaveData;
    engine::RoutineHandle m_movementRoutine;
    bool m_isConnected = false;
    bool m_canGrab = false;
    bool m_loadedFromSave = false;
    bool m_waitingForMachine = false;
};
