#pragma once
// A full-screen colour fade: the background image's colour between transparent and opaque and the
// object's interface group between alpha 0 and 1, in scaled time. A fade out hides the widget when it
// ends. When the widget first becomes active it runs its authored start action.
//
// Both tweens run on the shared runner, so a caller waiting on the callback is not stranded when
// something else deactivates the widget; destroying the widget stops them without a callback.
//
// Authored fields: "m_opaqueColor", "m_transparentColor", "m_backgroundImage" (image, may be absent),
// "m_fadeTimeMs", "m_fadeType" (ease), "m_fadeActionOnStart" (0 nothing, 1 fade in, 2 fade out).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/util/tweens/TQEase.h"

#include <functional>

namespace engine::ui {
class CanvasGroup;
class Image;
} // namespace engine::ui

namespace TQCore {

class FadeWidget : public engine::Component {
    WC_TYPE_NAME(FadeWidget)
public:
    enum class FadeAction { NOTHING = 0, FADE_IN = 1, FADE_OUT = 2 };
    using Callback = std::function<void()>;

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnDestroy() override;

    // easeType NONE uses the authored ease; a negative timeOverrideMs the authored duration. NOTHING
    // hides at once and calls back at once, as there is nothing to wait for.
    void Fade(FadeAction fadeAction, Callback fadeCompleteCallback = {},
              TQEase::Type easeType = TQEase::Type::NONE, int timeOverrideMs = -1);
    // Deactivates the widget with its group at alpha 0.
    void Hide();

    bool IsFading() const;
    void SetBackgroundImage(engine::ui::Image* image);
    void SetColours(engine::Color opaque, engine::Color transparent);
    void SetFadeTime(int fadeTimeMs, TQEase::Type ease);
    void SetFadeActionOnStart(FadeAction action) { m_fadeActionOnStart = action; }

private:
    void StopRoutines();

    engine::Color m_opaqueColor = engine::Color::Black();
    engine::Color m_transparentColor = engine::Color::Clear();
    engine::Handle<engine::ui::Image> m_backgroundImage;
    int m_fadeTimeMs = 500;
    TQEase::Type m_fadeType = TQEase::Type::LINEAR;
    FadeAction m_fadeActionOnStart = FadeAction::NOTHING;
    engine::Handle<engine::ui::CanvasGroup> m_canvasGroup;
    engine::RoutineHandle m_colourRoutine;
    engine::RoutineHandle m_alphaRoutine;
};

} // namespace TQCore
