/*
 * Turns three authored vectors by the root's rotation each time they are asked for, and hands the
 * root to the scene handler on waking. The transform's position is not added, so the results are
 * offsets from the root.
 */
#include "game/core/scenes/SceneRoot.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "game/core/scenes/SceneHandler.h"

namespace TQGameplay {

WC_REGISTER_COMPONENT(SceneRoot);

void SceneRoot::Fields(engine::FieldSet& f) {
    f.Field("m_startPosition", m_startPosition);
    f.Field("m_endPosition", m_endPosition);
    f.Field("m_endPointForward", m_endPointForward);
}

engine::Vec3 SceneRoot::StartPoint() const {
    return GetTransform()->GetRotation() * m_startPosition;
}

engine::Vec3 SceneRoot::EndPoint() const {
    return GetTransform()->GetRotation() * m_endPosition;
}

engine::Vec3 SceneRoot::EndPointForward() const {
    return GetTransform()->GetRotation() * m_endPointForward;
}

void SceneRoot::Awake() {
    // Without a handler at this moment the root stays unregistered, as nothing here tries again.
    if (SceneHandler::Exist()) {
        SceneHandler::Instance()->RegisterRoot(this);
    }
}

} // namespace TQGameplay
