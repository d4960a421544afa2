#pragma once
// A "MAX" sign over the stack while the bag is full, so a worker who picks up nothing more can see why.
// It rides just above the top item, whatever the stack's height, and so does the bag's warning bubble
// ("m_warning"), whose flash as the bag fills then pops up where the sign stands.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class CharacterBag;

class BagMaxSign : public engine::Component {
    WC_TYPE_NAME(BagMaxSign)
public:
    // Authored: "m_bag", "m_sign" (the object shown), "m_warning" and "m_height" (above the top item).
    void Fields(engine::FieldSet& f) override;
    void Start() override;
    void LateUpdate() override;

    bool IsShown() const;
    // For signs built in code (tests).
    void SetParts(CharacterBag* bag, engine::GameObject* sign, engine::GameObject* warning = nullptr) {
        m_bag = bag;
        m_sign = sign;
        m_warning = warning;
    }

private:
    engine::Handle<CharacterBag> m_bag;
    engine::Handle<engine::GameObject> m_sign;
    engine::Handle<engine::GameObject> m_warning;
    float m_height = 0.6f;
};
