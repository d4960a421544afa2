#pragma once
// What the player and the workers share: the bag, the animator, the physics body and the rule by
// which items touching the character go into its bag.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/data/GameEnums.h"

#include <functional>
#include <string>

namespace engine {
class Collider;
class Rigidbody;
} // namespace engine
class CharacterAnimator;
class CharacterBag;
class TextBubbleAnimator;

class CharacterBase : public engine::Component {
public:
    using Callback = std::function<void()>;

    void Fields(engine::FieldSet& f) override;
    // The creation step: animator, body, then the bag's Config with the saving ID.
    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;
    // Items the character already stands over are taken too, once it has room for them and they may
    // be taken: products landing at its feet, or a pile it stood on with a full bag.
    void OnTriggerStay(engine::Collider* other) override;

    CharacterBag* GetBag() const;
    GameEnums::CharacterHoldingType GetHoldingType() const { return m_holdingType; }
    GameEnums::CharacterMovementType GetCharacterMovementType() const { return m_movementType; }
    void SetCharacterMovementType(GameEnums::CharacterMovementType movementType) {
        m_movementType = movementType;
    }
    CharacterAnimator* GetAnimator() const;
    engine::Rigidbody* GetRigidbody() const;
    const std::string& GetPlayerSavingID() const { return m_playerSavingID; }
    // Workers get theirs from the spawner before they are activated.
    void SetPlayerSavingID(std::string id) { m_playerSavingID = std::move(id); }
    // For characters built in code, before their first activation.
    void SetParts(CharacterBag* bag, engine::Transform* model);

    virtual void StartOnEnter();
    virtual void IdleOnEnter();
    virtual void IdleOnUpdate() = 0;
    virtual void MovementOnEnter();
    virtual void MovementOnUpdate() = 0;
    virtual void MovementOnFixedUpdate() = 0;
    // Run for every collider that enters the character's trigger: the pick-up rule, and whatever the
    // character adds.
    virtual void OnCharacterTriggerEnter(engine::Collider* other);
    // The pick-up rule: a resource item that may be taken goes into the bag when it has room.
    void TryPickUp(engine::Collider* other);
    virtual bool CanPickupAsset(GameEnums::ResourceType /*type*/) { return true; }
    virtual void StartDrilling(engine::Transform* /*drillingPoint*/, Callback /*enablePostDrillFxCallback*/,
                               Callback /*playerMovedCallback*/) {}
    virtual bool IsDrilling() const { return false; }

protected:
    engine::Transform* Model() const { return m_model.Get(); }

    engine::Handle<engine::Transform> m_model;
    engine::Handle<CharacterBag> m_bag;
    std::string m_playerSavingID;
    engine::Handle<CharacterAnimator> m_characterAnimator;
    engine::Handle<engine::Rigidbody> m_rigidbody;
    engine::Handle<TextBubbleAnimator> m_textBubbleBag;
    GameEnums::CharacterHoldingType m_holdingType = GameEnums::CharacterHoldingType::NOTHING;
    GameEnums::CharacterMovementType m_movementType = GameEnums::CharacterMovementType::FOOT;
    float m_additionalSpeed = 0;
};
