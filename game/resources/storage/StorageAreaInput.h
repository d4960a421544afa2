#pragma once
// A machine's input: characters unload into it, the machine consumes from the top of the pile.
#include "game/characters/IPlayerInteractionInterface.h"
#include "game/characters/IPlayerResourceTransationInterface.h"
#include "game/resources/storage/StorageAreaBase.h"

namespace engine {
class Collider;
}
struct ResourceItemData;
class SpeechBubbleAnimator;
class SpeechBubbleFraction;

class StorageAreaInput : public StorageAreaBase,
                         public IPlayerInteractionInterface,
                         public IPlayerResourceTransationInterface {
    WC_TYPE_NAME(StorageAreaInput)
public:
    static constexpr float WORKER_TARGET_DISTANCE_OFFSET = 2.0f;
    static constexpr const char* STORAGE_AREA_INPUT_KEY = "input";

    void Fields(engine::FieldSet& f) override;
    void Start() override;

    std::string GetStoredDataKey() const override;

    // The machine takes one item of the accepted type from the top of the pile.
    void TryUseItem();
    bool HasResource() const;
    bool HasItemOfType(GameEnums::ResourceType type) const;
    // The filled slot with the highest index, selected; null when empty.
    ResourceItem* GetLastItem();
    GameEnums::ResourceType GetAcceptedResourceType() const;
    void EnableTrigger();
    void EnableSpeechBubble(bool enable);
    void UpdateCurrentAmountUI(bool playPulse);
    void TryDepositItem(ResourceItem* item);
    // The trigger's bounds point nearest referencePos, moved towards the area's centre; workers walk there.
    engine::Vec3 GetClosestPointOnBounds(engine::Vec3 referencePos) const;

    // What the count bubble shows (current / maximum), and how often it has pulsed.
    int GetBubbleCurrent() const { return m_bubbleCurrent; }
    int GetBubbleMaximum() const { return m_bubbleMaximum; }
    bool IsBubbleShown() const { return m_bubbleShown; }
    int GetBubblePulses() const { return m_bubblePulses; }

    // IPlayerInteractionInterface
    bool TryInteract(CharacterBase* player) override;
    bool CanInteractWhenMoving() override { return false; }
    void OnPlayerEnter(CharacterBase*) override {}
    void OnPlayerExit() override {}

    // IPlayerResourceTransationInterface
    bool CanTransactionHappen() override;
    bool CheckResourceNeeded(GameEnums::ResourceType resourceType) override;
    void PreReceiveItem(ResourceItem* item) override;
    engine::Transform* GetTransform() const override { return engine::Component::GetTransform(); }
    engine::Vec3 GetLocalLandPos() override { return SelectedLocalPosition(); }
    void ReceiveItem(ResourceItem* item) override;
    std::string GetMachineID() const override;
    int GetMaxRequiredResourceOfType(GameEnums::ResourceType resourceType) override;

    void SetAcceptedItem(const ResourceItemData* accepted) { m_acceptedItem = accepted; }
    // The zone a character stands in to unload here.
    const engine::Collider* GetTrigger() const;

protected:
    void HandleItemLoaded(ResourceItem* loadedItem) override;
    void OnCapacityChanged(bool purchasedFromSavedData) override;

private:
    // The type the count bubble counts: its own resource when it has one, else the accepted type.
    GameEnums::ResourceType BubbleResourceType() const;

    const ResourceItemData* m_acceptedItem = nullptr;
    engine::Handle<SpeechBubbleAnimator> m_speechBubbleAnimator;
    engine::Handle<SpeechBubbleFraction> m_speechBubbleFraction;
    engine::Handle<engine::Collider> m_trigger;
    int m_bubbleCurrent = 0;
    int m_bubbleMaximum = 0;
    bool m_bubbleShown = false;
    int m_bubblePulses = 0;
};
