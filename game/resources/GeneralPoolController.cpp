/*
 * Hands out and takes back experience icons by forwarding to a pool keyed on their transforms,
 * which it builds in Awake from the icon template.
 */
#include "game/resources/GeneralPoolController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/core/GameManager.h"

WC_REGISTER_COMPONENT(GeneralPoolController);

void GeneralPoolController::Fields(engine::FieldSet& f) {
    f.Field("m_levelVisualXP", m_levelVisualXP);
}

void GeneralPoolController::SetVisualXP(engine::TemplateRef levelVisualXP, int initialSize) {
    m_levelVisualXP = std::move(levelVisualXP);
    m_initialSize = initialSize;
}

void GeneralPoolController::Awake() {
    if (GameManager::Exist()) {
        GameManager::Instance()->SetGeneralPoolController(this);
    }
    // The pool copies the template and size here, so SetVisualXP has to run before Awake to shape
    // it.
    if (m_levelVisualXP.IsSet()) {
        m_poolLevelVisualXP =
            TQGameplay::Pool<engine::Transform>(true, m_levelVisualXP, m_initialSize, GetTransform());
    }
}

engine::GameObject* GeneralPoolController::EnableVisualXP() {
    if (!m_levelVisualXP.IsSet()) {
        return nullptr;
    }
    // Awake makes the pool dynamic: with 50 icons queued and all 50 out, the next request creates
    // another copy.
    engine::Transform* t = m_poolLevelVisualXP.GetElement();
    return t ? t->GetGameObject() : nullptr;
}

void GeneralPoolController::DisableResource(engine::GameObject* xp) {
    if (xp) {
        m_poolLevelVisualXP.ReturnElement(xp->GetTransform());
    }
}
