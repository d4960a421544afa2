#pragma once
// A building that turns work into products. Hidden or broken until its purchase area is paid, then
// built with an animation, then an endless two-half processing cycle that blocks on an empty input or
// a full output and resumes by itself, until the stage is complete. Concrete machines decide when a
// cycle may run and how long it takes.
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/data/GameEnums.h"
#include "game/persistence/records/HybridSaveManager.h"
#include "game/purchasing/IPurchaseAreaInterface.h"
#include "game/resources/IResourceProducer.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class ParticleSystemComponent;
class Transform;
} // namespace engine
namespace TQGameplay {
class StateMachine;
}
struct ResourceItemData;
class CharacterBase;
class MachineBlockedAnimator;
class MachineBuildAnimator;
class MachineContainer;
class MachineExtensionBase;
class MachineExtensionConnectorArea;
class MachineProcessAnimator;
class PurchaseArea;
class StorageAreaOutput;

class MachineBase : public engine::Component,
                    public IPurchaseAreaInterface,
                    public IRegisteredMachine,
                    public IResourceProducer {
public:
    static constexpr float PLAYER_MOVE_TIME = 0.4f;

    enum class InitialState { DEFAULT = 0, BROKEN = 1, PRE_BUILD = 2 };
    enum class States {
        HIDDEN = 0,
        BROKEN = 1,
        PRE_BUILD = 2,
        APPEAR = 3,
        PROCESSING = 4,
        PROCESSED = 5,
        BLOCK_INPUT = 6,
        BLOCK_OUTPUT = 7,
        LEVEL_OVER = 8,
        COUNT = 9
    };

    MachineBase();
    ~MachineBase() override;

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // IPurchaseAreaInterface. purchaseLevel indexes m_purchaseMachines; a reload passes saved - 1.
    void OnPurchased(int purchaseLevel, CharacterBase* buyer, bool purchasedFromSavedData) override;
    std::string GetConnectedClientID() override { return m_machineID; }
    int GetLevelOverrideIndex() override { return -1; }

    // IRegisteredMachine
    std::string GetMachineID() const override { return m_machineID; }
    const engine::Object* GetRegistryOwner() const override { return this; }

    // IResourceProducer
    const ResourceItemData* GetProducedResourceData() const override { return m_resourceData; }

    // Plugs an extension's rope end into a free socket: the one nearest the rope end, or with
    // overrideIndex >= 0 (a reload) that socket when free, else the free one nearest it. connectedPos
    // is the socket's position. False, changing nothing, for a connected or unacceptable extension,
    // a model without sockets, or no free socket.
    virtual bool TryConnectExtension(MachineExtensionBase* extension, engine::Vec3& connectedPos,
                                     int overrideIndex, bool loadFromSaveData);
    // A connected extension was upgraded: one more step of power.
    void OnExtensionUpgraded();
    virtual void ApplyTemporarySpeedIncrease();
    virtual void OnTempIncreaseFinished();

    GameEnums::MachineType GetMachineType() const { return m_machineType; }
    InitialState GetInitialState() const { return m_stateInitial; }
    GameEnums::ExtensionType GetExtensionAcceptedType() const { return m_extensionAcceptedType; }
    StorageAreaOutput* GetStorageOutput() const;
    const ResourceItemData* GetResourceData() const { return m_resourceData; }
    PurchaseArea* GetPurchaseArea() const;
    // The tutorial item that guards the purchase area (an IFTUEItem), when a tutorial step opens it.
    engine::Component* GetFtuePurchase() const { return m_ftuePurchase.Get(); }
    void SetFtuePurchase(engine::Component* item) { m_ftuePurchase = item; }
    MachineContainer* GetContainer() const;
    MachineExtensionConnectorArea* GetConnectorArea() const;
    // Purchase levels of the plugged extensions plus their upgrades; 0 without sockets.
    int GetConnectionCount() const;
    engine::GameObject* GetCurrentModel() const;
    // One model per purchase level: the levels this machine can be bought up to.
    int GetNumLevelModels() const { return static_cast<int>(m_purchaseMachines.size()); }
    float GetProcessingReduction() const { return m_processingReduction; }
    float GetTemporaryProcessingSpeedReduction() const { return m_temporaryProcessingSpeedReduction; }
    // The state entered last; HIDDEN before the first.
    States GetState() const;
    // Seconds of one full cycle with the current connections and reductions.
    virtual float GetProcessingTime() = 0;
    virtual bool CanProcess() = 0;

    // Particles start only when not playing and stop only when playing.
    static void PlayParticle(engine::ParticleSystemComponent* particle);
    static void StopParticle(engine::ParticleSystemComponent* particle, bool clear = false);

    // For machines built in code (tests); authored machines set these in their scene.
    void SetIdentity(std::string machineID, GameEnums::MachineType type, GameEnums::ExtensionType accepted,
                     InitialState initial);
    void SetParts(ResourceItemData* product, StorageAreaOutput* output, PurchaseArea* purchaseArea,
                  std::vector<engine::TemplateRef> levelModels, engine::Transform* modelParent);

protected:
    virtual void HiddenOnEnter();
    virtual void AppearOnEnter();
    virtual void PreBuildOnEnter();
    virtual void ProcessingOnEnter();
    virtual void ProcessedOnEnter();
    virtual void BlockInputOnEnter();
    virtual void BlockOutputOnEnter();
    // The second half of the cycle, with the class's choice of what follows at its end.
    virtual void PlaySecondHalf() {}
    // A new purchase-level model has been created and m_container set.
    virtual void OnModelChanged() {}
    // The current model belongs to this machine's own family; only then do its effects play.
    virtual bool HasFamilyContainer() const { return false; }

    void RequestState(States state);
    bool IsState(States state) const;
    // One product from the pool into the output.
    void ProduceItem();
    MachineProcessAnimator* GetProcessAnimator() const;
    // Time of a table indexed by the connection count, minus the reductions.
    float ProductionTime(const std::vector<std::int64_t>& tableMS) const;

private:
    void Subscribe(bool subscribe);
    void RegisterStates();
    void PlayFirstHalf(MachineProcessAnimator* animator);
    void AppearFinished();
    void BrokenOnEnter();
    void LevelOverOnEnter();
    void BlockedOnUpdate();
    void Register();
    void ReplaceModel(int purchaseLevel);
    void CarryConnectionsOver(MachineContainer* from, MachineContainer* to);
    void RestartCycleOnNewModel();
    void OnExtensionReachedSpot();
    void PlayProcessingEffects(bool play);

    void GameplayEvents_ExtensionGrabbedEvent(GameEnums::ExtensionType type);
    void GameplayEvents_LevelUpUpgradePurchasedEvent(GameEnums::LevelUpPurchaseType purchaseType,
                                                     float value);
    void GameplayEvents_StageComplete();
    void GameplayEvents_MysteryBoxRewardObtainedEvent(GameEnums::MysteryBoxType type);

    GameEnums::MachineType m_machineType = GameEnums::MachineType::CENTRAL_OIL_STATION;
    GameEnums::ExtensionType m_extensionAcceptedType = GameEnums::ExtensionType::NONE;
    std::string m_machineID;
    InitialState m_stateInitial = InitialState::DEFAULT;
    std::unique_ptr<TQGameplay::StateMachine> m_stateMachine;
    engine::Handle<MachineBuildAnimator> m_buildAnimator;
    engine::Handle<MachineBlockedAnimator> m_blockedOutputAnimator;
    ResourceItemData* m_resourceData = nullptr;
    engine::Handle<StorageAreaOutput> m_storageAreaOutput;
    engine::Handle<PurchaseArea> m_purchaseArea;
    std::vector<engine::TemplateRef> m_purchaseMachines;
    engine::TemplateRef m_brokenMachine;
    engine::Handle<engine::ParticleSystemComponent> m_particleBuild;
    engine::Handle<engine::Transform> m_modelParent;
    // Where the purchase area goes once the model stands on its first spot.
    engine::Handle<engine::Transform> m_upgradeSpot;
    engine::Handle<engine::GameObject> m_modelCurrent;
    engine::Handle<MachineContainer> m_container;
    engine::Handle<engine::Component> m_ftuePurchase;
    float m_processingReduction = 0;
    float m_temporaryProcessingSpeedReduction = 0;
    // Nothing leaves LEVEL_OVER, whatever a half or a delay asks for afterwards.
    bool m_levelOver = false;
    bool m_subscribed = false;
};
