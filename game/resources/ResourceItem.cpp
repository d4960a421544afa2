/*
 * Moves a carried good between holders and keeps its link to the storage slot it lies in. PickUp
 * and Deliver run MovementLinear in the parent's local space, Land runs MovementParabola in world
 * space, and one handle per kind tells whether that flight is still under way. SetStorageArea or
 * Land records the area and slot, and a pick-up gives the slot back through LeaveStorageArea.
 * m_taken keeps the trigger off from pick-up until OnReturnedToPool, so the pool must call that
 * before the item is used again.
 */
#include "game/resources/ResourceItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/DataKeyFields.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/core/data/ResourceItemData.h"
#include "game/core/events/GameplayEvents.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/settings/GameSettings.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/resources/ResourceAnimator.h"
#include "game/resources/ResourcePools.h"
#include "game/resources/storage/StorageAreaBase.h"
#include "game/services/Trellis.h"

#include <cmath>

WC_REGISTER_COMPONENT(ResourceItem);

using engine::Vec3;

// Saved under this ID + level number: the flag of a hand-placed item that was taken.
WC_DATA_KEY_FIELDS(ResourceItem, "m_preSpawnedID");

void ResourceItem::Fields(engine::FieldSet& f) {
    f.Field("m_data", m_data);
    f.Field("m_preSpawnedID", m_preSpawnedID);
    f.Field("m_pickUpMovementTimer", m_pickUpMovementTimer);
    f.Field("m_pickUpEndScale", m_pickUpEndScale);
    f.Field("m_pickUpEndRotation", m_pickUpEndRotation);
    f.Field("m_deliverMovementTimer", m_deliverMovementTimer);
    f.Field("m_deliverEndScale", m_deliverEndScale);
    f.Field("m_landMovementTimer", m_landMovementTimer);
    f.Field("m_landEndRotation", m_landEndRotation);
    f.Field("m_landArcHeight", m_landArcHeight);
    f.Field("m_model", m_model);
    f.Field("m_modelStatic", m_modelStatic);
    f.Field("m_modelAnimated", m_modelAnimated);
}

// Only an item with a pre-spawned ID starts out open to pick-up; others wait for
// SetInteractable(true). If the saved flag for this level says it was already taken, it leaves for
// the pool at once.
void ResourceItem::Awake() {
    m_trigger = GetComponent<engine::Collider>();
    m_animator = GetGameObject()->GetComponentInChildren<ResourceAnimator>(true);
    if (!m_preSpawnedID.empty()) {
        m_interactable = true;
        if (Corvane::GetBool(SaveKeys::BOOL_VALUE, false,
                             UsedSubKey(m_preSpawnedID, Trellis::CurrentLevel()))) {
            ResourcePools::ReturnToPool(this);
        }
    }
}

void ResourceItem::OnEnable() {
    // A landing cut short may have left the animated model showing, so an activation begins with
    // the static one.
    SwitchModel(ModelType::STATIC);
    // An item restored into a bag under a parent that was not yet active is only now coming alive; it
    // must not become touchable in the bag.
    SetTriggerEnabled(!m_taken);
    GameplayEvents::SubscribeStageComplete(
        GameplayEvents::BasicDelegate::Bind(this, &ResourceItem::GameplayEvents_StageComplete));
}

void ResourceItem::OnDisable() {
    // Going inactive closes the item to pick-up, and OnEnable does not open it again: whoever
    // brings it back calls SetInteractable when it may be taken.
    m_interactable = false;
    GameplayEvents::UnsubscribeStageComplete(
        GameplayEvents::BasicDelegate::Bind(this, &ResourceItem::GameplayEvents_StageComplete));
}

void ResourceItem::OnDestroy() {
    StopLinearMovementRoutine();
    StopParabolaMovementRoutine();
}

void ResourceItem::GameplayEvents_StageComplete() {
    // An item a listener earlier in this raise already pooled must not be pooled twice.
    if (GetGameObject()->IsActiveInHierarchy()) {
        ResourcePools::ReturnToPool(this);
    }
}

GameEnums::ResourceType ResourceItem::GetResourceType() const {
    return m_data ? m_data->type : GameEnums::ResourceType::COUNT;
}

StorageAreaBase* ResourceItem::GetStorageArea() const {
    return m_storageArea.Get();
}

// Sets only the item's side of the link. The area must hold the item in the same slot, or
// LeaveStorageArea finds a mismatch and frees nothing.
void ResourceItem::SetStorageArea(StorageAreaBase* storageArea, int id) {
    m_storageArea = storageArea;
    m_landID = id;
}

std::string ResourceItem::UsedSubKey(const std::string& preSpawnedID, int level) {
    // ID and level are joined without a separator, so "yard_a" in level 12 ends in "yard_a12". IDs
    // need a non-digit at the end to stay apart.
    return std::string(SaveKeys::SUB_RESOURCES_USED) + preSpawnedID + std::to_string(level);
}

void ResourceItem::SetTimings(float pickUp, float deliver, float land) {
    m_pickUpMovementTimer = pickUp;
    m_deliverMovementTimer = deliver;
    m_landMovementTimer = land;
}

void ResourceItem::PickUp(engine::Transform* parent, Vec3 endPos) {
    if (!m_preSpawnedID.empty()) {
        // The flag is saved before the flight starts, so quitting while the item is in the air
        // does not bring it back in this level.
        Corvane::SetBool(SaveKeys::BOOL_VALUE, true, UsedSubKey(m_preSpawnedID, Trellis::CurrentLevel()));
        Corvane::Save();
    }
    StopParabolaMovementRoutine();
    m_taken = true;
    SetTriggerEnabled(false);
    // Reparented before StartLinear, because MovementLinear reads its start position and rotation
    // in the new parent's space, and endPos is given in that space too.
    GetTransform()->SetParent(parent, true);
    StopLinearMovementRoutine();
    StartLinear(endPos, m_pickUpEndRotation, m_pickUpEndScale, m_pickUpMovementTimer, nullptr);
    LeaveStorageArea();
}

void ResourceItem::InstantPickup(engine::Transform* parent, Vec3 endPos) {
    StopParabolaMovementRoutine();
    m_taken = true;
    SetTriggerEnabled(false);
    GetTransform()->SetParent(parent, true);
    StopLinearMovementRoutine();
    GetTransform()->SetLocalPosition(endPos);
    GetTransform()->SetLocalEulerAngles(m_pickUpEndRotation);
    if (engine::Transform* model = Model()) {
        model->SetLocalScale(m_pickUpEndScale);
    }
    LeaveStorageArea();
}

void ResourceItem::OnReturnedToPool() {
    // A flight cut short here does not reach its callback. A routine left running would go on
    // moving an item that the pool may already have handed out again.
    StopLinearMovementRoutine();
    StopParabolaMovementRoutine();
    m_storageArea = nullptr;
    m_landID = -1;
    m_taken = false;
}

void ResourceItem::LeaveStorageArea() {
    StorageAreaBase* area = m_storageArea.Get();
    m_storageArea = nullptr;
    // Only the slot that still holds this item is freed.
    if (area && area->GetStoredItemAt(m_landID) == this) {
        area->RemoveResourceFromArea(m_landID);
    }
    m_storageArea = nullptr;
    // Whatever it was taken from, a taken item can never be taken again: two characters touching a
    // hand-placed item in one physics step would otherwise both bag it.
    m_interactable = false;
}

void ResourceItem::Deliver(engine::Transform* parent, Vec3 landPosition, Callback callBack) {
    GetTransform()->SetParent(parent, true);
    StopLinearMovementRoutine();
    StartLinear(landPosition, m_landEndRotation, m_deliverEndScale, m_deliverMovementTimer,
                std::move(callBack));
}

void ResourceItem::Land(Vec3 endPos, int id, StorageAreaBase* storageArea) {
    if (storageArea) {
        m_storageArea = storageArea;
        m_landID = id;
        GetTransform()->SetParent(storageArea->GetTransform(), true);
    }
    SwitchModel(ModelType::ANIMATED);
    if (ResourceAnimator* animator = m_animator.Get()) {
        animator->PlayAir();
    }
    StopParabolaMovementRoutine();
    // The arc and the landing animation can both outlast this call, so their callbacks hold a
    // handle and look the item up again, doing nothing once it is gone. Without an animator the
    // static model returns as soon as the arc ends.
    engine::Handle<ResourceItem> self(this);
    StartParabola(endPos, m_landEndRotation, m_landMovementTimer, [self]() {
        ResourceItem* item = self.Get();
        if (!item) {
            return;
        }
        ResourceAnimator* animator = item->m_animator.Get();
        if (!animator) {
            item->SwitchModel(ModelType::STATIC);
            return;
        }
        animator->PlayLand([self]() {
            if (ResourceItem* landed = self.Get()) {
                landed->SwitchModel(ModelType::STATIC);
            }
        });
    });
}

void ResourceItem::SwitchModel(ModelType modelType) {
    engine::GameObject* staticModel = m_modelStatic.Get();
    engine::GameObject* animatedModel = m_modelAnimated.Get();
    // A swap needs both models; with one missing nothing changes, so the item is not left
    // invisible.
    if (!staticModel || !animatedModel) {
        return;
    }
    const bool showStatic = modelType == ModelType::STATIC;
    staticModel->SetActive(showStatic);
    animatedModel->SetActive(!showStatic);
}

void ResourceItem::StopLinearMovementRoutine() {
    if (m_movementLinearRoutine) {
        StopRoutine(m_movementLinearRoutine);
        m_movementLinearRoutine = {};
    }
}

void ResourceItem::StopParabolaMovementRoutine() {
    if (m_movementParabolaRoutine) {
        StopRoutine(m_movementParabolaRoutine);
        m_movementParabolaRoutine = {};
    }
}

int ResourceItem::GetXPAmount() const {
    const auto& xp = Corvane::GetGameSettings().gushwellSettings.upgradeLevelSettings.upgradeLevelXPSettings;
    switch (GetResourceType()) {
    case GameEnums::ResourceType::OIL_BARREL:
        return xp.oilBarrelXP;
    case GameEnums::ResourceType::JERRY_CAN:
        return xp.jerryCanXP;
    case GameEnums::ResourceType::CANISTER:
        return xp.canisterXP;
    default:
        return 0;
    }
}

void ResourceItem::SetTriggerEnabled(bool enabled) {
    if (engine::Collider* trigger = m_trigger.Get()) {
        trigger->SetEnabled(enabled);
    }
}

engine::Transform* ResourceItem::Model() const {
    return m_model.Get();
}

void ResourceItem::StartLinear(Vec3 endPos, Vec3 endRotation, Vec3 endScale, float duration,
                               Callback callBack) {
    // StartRoutine can run the move to its end before it returns, as a duration of 0 does. The
    // handle is kept only if the move still runs and no newer one began: if callBack starts move 6
    // from inside move 5, the inner call stores its own handle, and the outer one, finding 5
    // against 6, leaves it alone.
    const unsigned serial = ++m_linearSerial;
    engine::RoutineHandle h =
        StartRoutine(MovementLinear(endPos, endRotation, endScale, duration, std::move(callBack), serial));
    if (serial == m_linearSerial && engine::World::Current().GetScheduler().IsRunning(h)) {
        m_movementLinearRoutine = h;
    }
}

void ResourceItem::StartParabola(Vec3 endPos, Vec3 endRotation, float duration, Callback callBack) {
    const unsigned serial = ++m_parabolaSerial;
    engine::RoutineHandle h =
        StartRoutine(MovementParabola(endPos, endRotation, duration, std::move(callBack), serial));
    if (serial == m_parabolaSerial && engine::World::Current().GetScheduler().IsRunning(h)) {
        m_movementParabolaRoutine = h;
    }
}

engine::Routine ResourceItem::MovementLinear(Vec3 endPos, Vec3 endRotation, Vec3 endScale, float duration,
                                             Callback callBack, unsigned serial) {
    engine::Transform* t = GetTransform();
    float timer = 0;
    const Vec3 startPos = t->GetLocalPosition();
    const Vec3 startRotation = t->GetLocalEulerAngles();
    engine::Transform* model = Model();
    const Vec3 startScale = model ? model->GetLocalScale() : Vec3::One();
    SwitchModel(ModelType::STATIC);
    // Progress is taken before the timer advances: with a duration of 0.25 and frames of 0.1 the
    // steps are 0, 0.4 and 0.8, and the lines after the loop set the exact end. A duration of 0
    // skips the loop, so nothing is divided by zero.
    while (timer < duration) {
        const float progress = timer / duration;
        timer += engine::Time::DeltaTime();
        t->SetLocalPosition(Vec3::Lerp(startPos, endPos, progress));
        // Component by component, without wrapping: 350 to 10 degrees goes the long way.
        t->SetLocalEulerAngles(Vec3::Lerp(startRotation, endRotation, progress));
        if (model) {
            model->SetLocalScale(Vec3::Lerp(startScale, endScale, progress));
        }
        co_await engine::NextFrame{};
    }
    t->SetLocalPosition(endPos);
    t->SetLocalEulerAngles(endRotation);
    if (model) {
        model->SetLocalScale(endScale);
    }
    // The handle is dropped before callBack runs, so a callback that starts or stops a move does
    // not stop the routine it is running in. The serial keeps an older move from wiping the handle
    // of a newer one.
    if (serial == m_linearSerial) {
        m_movementLinearRoutine = {};
    }
    if (callBack) {
        callBack();
    }
}

engine::Routine ResourceItem::MovementParabola(Vec3 endPos, Vec3 endRotation, float duration,
                                               Callback callBack, unsigned serial) {
    engine::Transform* t = GetTransform();
    float timer = 0;
    // Position is followed in world space, unlike in MovementLinear, so the parent's own place
    // does not bend the path; rotation stays local.
    const Vec3 startPos = t->GetPosition();
    const Vec3 startRotation = t->GetLocalEulerAngles();
    while (timer < duration) {
        const float progress = timer / duration;
        Vec3 p = Vec3::Lerp(startPos, endPos, progress);
        // The arc is added to the straight line and is zero at both ends: with a height of 1.5 it
        // adds about 1.06 a quarter of the way along and 1.5 in the middle.
        p.y += std::sin(progress * engine::PI) * m_landArcHeight;
        t->SetPosition(p);
        t->SetLocalEulerAngles(Vec3::Lerp(startRotation, endRotation, progress));
        timer += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    t->SetPosition(endPos);
    t->SetLocalEulerAngles(endRotation);
    if (serial == m_parabolaSerial) {
        m_movementParabolaRoutine = {};
    }
    if (callBack) {
        callBack();
    }
}
