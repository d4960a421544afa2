/*
 * Copies the arrow's current target into the marker list each frame, as one entry that is replaced
 * only when the target changes.
 */
#include "game/tutorial/guide/FTUETargetIndicator.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/tutorial/guide/OnScreenIndicators.h"
#include "game/tutorial/guide/PlayerFTUEArrow.h"

WC_REGISTER_COMPONENT(FTUETargetIndicator);

void FTUETargetIndicator::Update() {
    OnScreenIndicators* indicators = GetComponent<OnScreenIndicators>();
    if (!indicators) {
        return;
    }
    const PlayerFTUEArrow* arrow = PlayerFTUEArrow::Current();
    engine::Transform* target = arrow ? arrow->GetCurrentTarget() : nullptr;
    // Null while the arrow is off or hidden, which drops the entry below.
    engine::GameObject* wanted = target ? target->GetGameObject() : nullptr;
    // The tracked object may have gone with its stage; its entry goes too.
    if (m_tracking && wanted == m_tracked.Get() && m_tracked) {
        return;
    }
    if (m_tracking) {
        // If the object is gone this passes null, which matches the first entry whose own target
        // no longer resolves.
        indicators->RemoveTarget(m_tracked.Get());
        m_tracking = false;
    }
    if (wanted) {
        indicators->AddTarget(wanted);
        m_tracked = wanted;
        m_tracking = true;
    }
}

void FTUETargetIndicator::OnDestroy() {
    m_tracking = false;
}
