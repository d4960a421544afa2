#pragma once
// The stage's pool of flying experience icons: copies of one template handed out active and taken
// back inactive instead of being created and destroyed. It holds them by their objects, so whatever
// component the template carries (the rank bar's icon) is the caller's to look up. Registers itself
// as the game manager's general pool when it is created.
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/resources/Pool.h"

class GeneralPoolController : public engine::Component {
    WC_TYPE_NAME(GeneralPoolController)
public:
    static constexpr int POOL_SIZE_VISUAL_XP = 50;

    // Authored: "m_levelVisualXP", the icon's template. Without one the pool hands out nothing.
    void Fields(engine::FieldSet& f) override;
    void Awake() override;

    // An active copy under this controller, or null without a template.
    engine::GameObject* EnableVisualXP();
    template <class T> T* EnableVisualXP() {
        engine::GameObject* go = EnableVisualXP();
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Back into the pool, inactive under this controller.
    void DisableResource(engine::GameObject* xp);
    template <class T> void DisableResource(T* xp) { DisableResource(xp ? xp->GetGameObject() : nullptr); }

    int QueuedCount() const { return m_poolLevelVisualXP.QueuedCount(); }
    // For pools set up in code (tests): the template and how many copies are made up front.
    void SetVisualXP(engine::TemplateRef levelVisualXP, int initialSize);

private:
    engine::TemplateRef m_levelVisualXP;
    int m_initialSize = POOL_SIZE_VISUAL_XP;
    TQGameplay::Pool<engine::Transform> m_poolLevelVisualXP;
};
