#pragma once
// Placed at the root of every loadable stage scene: where the scene starts and ends, so the scene
// handler can line successive scenes up end to end.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace TQGameplay {

class SceneRoot : public engine::Component {
    WC_TYPE_NAME(SceneRoot)
public:
    // The authored points turned by the root's rotation.
    engine::Vec3 StartPoint() const;
    engine::Vec3 EndPoint() const;
    engine::Vec3 EndPointForward() const;

    // Registers with the scene handler, when there is one.
    void Awake() override;
    void Fields(engine::FieldSet& f) override;

private:
    engine::Vec3 m_startPosition;
    engine::Vec3 m_endPosition;
    engine::Vec3 m_endPointForward = engine::Vec3::Forward();
};

} // namespace TQGameplay
