#pragma once
// A "MAX" sign over the stack while the bag is full, so a worker who picks up nothing more can see why.
// It rides just above the top item, whatever the stack's height.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class CharacterBag;

class BagMaxSign : public engine::Component {
    WC_TYPE_NAME(BagMaxSign)
public:
    // Authored: "m_bag", "m_sign" (the object shown) and "m_height" (above the top item).
    void Fields(engine::FieldSet& f) override;
    void Start() override;
    void LateUpdate() override;

    bool IsShown() const;
    // For signs built in code (tests).
    void SetParts(CharacterBag* bag, engine::GameObject* sign) {
        m_bag = bag;
        m_sign = sign;
    }

private:
    engine::Handle<CharacterBag> m_bag;
    engine::Handle<engine::GameObject> m_sign;
    float m_height = 0.6f;
};
