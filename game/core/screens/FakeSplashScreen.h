#pragma once
// Covers the scene, fully opaque, until the first stage has been generated, then removes itself.
#include "engine/core/Component.h"

namespace TQGameplay {

class FakeSplashScreen : public engine::Component {
    WC_TYPE_NAME(FakeSplashScreen)
public:
    void Awake() override;
    void OnDestroy() override;
    void Fields(engine::FieldSet& f) override;

private:
    void GameplayEvents_LevelGeneratedEvent();

    engine::Handle<engine::GameObject> m_loadingText;
    engine::Handle<engine::GameObject> m_canvasGroup; // carries the interface group made opaque
};

} // namespace TQGameplay
