#pragma once
// One carried object: an oil barrel, a jerry can or a gas canister. It flies between holders (a
// machine output, a bag, a receiver) and goes back to its pool when the stage ends.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/data/GameEnums.h"

#include <functional>
#include <string>

namespace engine {
class Collider;
}
class ResourceAnimator;
struct ResourceItemData;
class StorageAreaBase;

class ResourceItem : public engine::Component {
    WC_TYPE_NAME(ResourceItem)
public:
    using Callback = std::function<void()>;

    enum class ModelType { ANIMATED = 0, STATIC = 1 };

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    GameEnums::ResourceType GetResourceType() const;
    bool CanPickup() const { return m_interactable; }
    void SetInteractable(bool isInteractable) { m_interactable = isInteractable; }
    void SetStorageArea(StorageAreaBase* storageArea, int id);
    StorageAreaBase* GetStorageArea() const;
    int GetLandID() const { return m_landID; }

    // Into a bag slot: a straight flight to the local position endPos under parent.
    void PickUp(engine::Transform* parent, engine::Vec3 endPos);
    // Into a bag slot at once (a bag restored from the save); hand-placed items are not marked used.
    void InstantPickup(engine::Transform* parent, engine::Vec3 endPos);
    // From a bag to a receiver: a straight flight to landPosition under parent, then callBack.
    void Deliver(engine::Transform* parent, engine::Vec3 landPosition, Callback callBack);
    // An arc into a storage area slot at world position endPos.
    void Land(engine::Vec3 endPos, int id, StorageAreaBase* storageArea);

    // Called by the pool as the item goes back in: it no longer belongs to any storage area, so a
    // later pick-up cannot empty a slot that another item has taken since.
    void OnReturnedToPool();

    void SwitchModel(ModelType modelType);
    void StopLinearMovementRoutine();
    void StopParabolaMovementRoutine();
    bool IsMovingLinear() const { return static_cast<bool>(m_movementLinearRoutine); }
    bool IsMovingParabola() const { return static_cast<bool>(m_movementParabolaRoutine); }

    engine::Vec3 GetPickupEndScale() const { return m_pickUpEndScale; }
    // Experience a purchase area grants for this item, from the remote settings.
    int GetXPAmount() const;

    const std::string& GetPreSpawnedID() const { return m_preSpawnedID; }
    // "_resources_used" + id + level: the bool sub key marking a hand-placed item as taken.
    static std::string UsedSubKey(const std::string& preSpawnedID, int level);

    // For items built in code (tests); authored items set these in their template.
    void SetData(const ResourceItemData* data) { m_data = data; }
    // Before the item's first activation, which reads it.
    void SetPreSpawnedID(std::string id) { m_preSpawnedID = std::move(id); }
    void SetArc(float arcHeight, engine::Vec3 landEndRotation) {
        m_landArcHeight = arcHeight;
        m_landEndRotation = landEndRotation;
    }
    void SetTimings(float pickUp, float deliver, float land);

private:
    void StartLinear(engine::Vec3 endPos, engine::Vec3 endRotation, engine::Vec3 endScale, float duration,
                     Callback callBack);
    void StartParabola(engine::Vec3 endPos, engine::Vec3 endRotation, float duration, Callback callBack);
    engine::Routine MovementLinear(engine::Vec3 endPos, engine::Vec3 endRotation, engine::Vec3 endScale,
                                   float duration, Callback callBack, unsigned serial);
    engine::Routine MovementParabola(engine::Vec3 endPos, engine::Vec3 endRotation, float duration,
                                     Callback callBack, unsigned serial);
    void SetTriggerEnabled(bool enabled);
    void LeaveStorageArea();
    engine::Transform* Model() const;
    void GameplayEvents_StageComplete();

    const ResourceItemData* m_data = nullptr;
    std::string m_preSpawnedID;
    float m_pickUpMovementTimer = 0.2f;
    engine::Vec3 m_pickUpEndScale{1, 1, 1};
    engine::Vec3 m_pickUpEndRotation{};
    float m_deliverMovementTimer = 0.25f;
    engine::Vec3 m_deliverEndScale{1, 1, 1};
    float m_landMovementTimer = 0.4f;
    engine::Vec3 m_landEndRotation{};
    float m_landArcHeight = 1.5f;
    int m_landID = -1;
    engine::Handle<StorageAreaBase> m_storageArea;
    engine::Handle<engine::Transform> m_model;
    engine::Handle<engine::GameObject> m_modelStatic;
    engine::Handle<engine::GameObject> m_modelAnimated;
    engine::RoutineHandle m_movementLinearRoutine;
    engine::RoutineHandle m_movementParabolaRoutine;
    // Bumped by each start, so a move that ends inside its own start is not remembered as running.
    unsigned m_linearSerial = 0;
    unsigned m_parabolaSerial = 0;
    engine::Handle<ResourceAnimator> m_animator;
    engine::Handle<engine::Collider> m_trigger;
    bool m_interactable = false;
    // In a bag or handed to a receiver; cleared when the pool takes it back.
    bool m_taken = false;
};
