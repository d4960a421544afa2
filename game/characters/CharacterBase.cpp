/*
 * Connects a character's bag, animator and body in Awake and puts resource items that touch it
 * into the bag. Both trigger callbacks end in TryPickUp, which applies the pick-up conditions. The
 * OnEnter methods set velocity, holding type or animation for the state being entered. Parts are
 * reached through handles tested at each use, so a missing one skips its step.
 */
#include "game/characters/CharacterBase.h"

#include "engine/core/DataKeyFields.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/animation/CharacterAnimator.h"
#include "game/characters/bag/CharacterBag.h"
#include "game/core/data/GameTagsLayers.h"
#include "game/purchasing/TextBubbleAnimator.h"
#include "game/resources/ResourceItem.h"

// Saved under this ID + level number: the bag's record.
WC_DATA_KEY_FIELDS(CharacterBase, "m_playerSavingID");

void CharacterBase::Fields(engine::FieldSet& f) {
    f.Field("m_model", m_model);
    f.Field("m_bag", m_bag);
    f.Field("m_playerSavingID", m_playerSavingID);
    f.Field("m_textBubbleBag", m_textBubbleBag);
}

CharacterBag* CharacterBase::GetBag() const {
    return m_bag.Get();
}

CharacterAnimator* CharacterBase::GetAnimator() const {
    return m_characterAnimator.Get();
}

engine::Rigidbody* CharacterBase::GetRigidbody() const {
    return m_rigidbody.Get();
}

void CharacterBase::SetParts(CharacterBag* bag, engine::Transform* model) {
    m_bag = bag;
    m_model = model;
}

void CharacterBase::Awake() {
    m_characterAnimator = GetGameObject()->GetComponentInChildren<CharacterAnimator>(true);
    m_rigidbody = GetComponent<engine::Rigidbody>();
    if (CharacterBag* bag = m_bag.Get()) {
        // The bag receives the saving ID only here, so SetParts and SetPlayerSavingID must come
        // before Awake to have an effect on it.
        bag->Config(m_playerSavingID);
    }
}

void CharacterBase::StartOnEnter() {
    // Empties the hands first, so a later MovementOnEnter does not pick a pipe run from an earlier
    // round.
    m_holdingType = GameEnums::CharacterHoldingType::NOTHING;
    if (CharacterAnimator* animator = m_characterAnimator.Get()) {
        animator->PlayIdle(GameEnums::CharacterHoldingType::NOTHING, m_movementType);
    }
}

void CharacterBase::IdleOnEnter() {
    if (engine::Rigidbody* body = m_rigidbody.Get()) {
        body->SetVelocity(engine::Vec3());
    }
}

void CharacterBase::MovementOnEnter() {
    if (CharacterAnimator* animator = m_characterAnimator.Get()) {
        animator->PlayRun(m_holdingType, m_movementType);
    }
}

void CharacterBase::OnTriggerEnter(engine::Collider* other) {
    // Goes through the virtual hook so that subclasses can react to entering. The stay callback
    // calls TryPickUp directly and skips those reactions.
    OnCharacterTriggerEnter(other);
}

void CharacterBase::OnTriggerStay(engine::Collider* other) {
    TryPickUp(other);
}

void CharacterBase::OnCharacterTriggerEnter(engine::Collider* other) {
    TryPickUp(other);
}

void CharacterBase::TryPickUp(engine::Collider* other) {
    if (!other) {
        return;
    }
    // The layer number is looked up on the first call and then shared by all characters.
    static const int resourceLayer = engine::Layers::NameToLayer(GameTagsLayers::LAYER_RESOURCE_ITEM);
    engine::GameObject* go = other->GetGameObject();
    if (go->GetLayer() != resourceLayer) {
        return;
    }
    ResourceItem* item = go->GetComponent<ResourceItem>();
    CharacterBag* bag = m_bag.Get();
    // The null tests must stay in front, since the later conditions use item and bag.
    if (!item || !bag || !CanPickupAsset(item->GetResourceType()) || bag->IsBagFull() || !item->CanPickup()) {
        return;
    }
    bag->AddItem(item);
    // Tested again after adding, so the warning comes with the item that fills the bag: with one
    // slot left, that item plays it, and the next one is turned away silently above.
    if (bag->IsBagFull()) {
        if (TextBubbleAnimator* bubble = m_textBubbleBag.Get()) {
            bubble->PlayWarning();
        }
    }
}
