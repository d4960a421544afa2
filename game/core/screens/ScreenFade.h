#pragma once
// The full-screen fade of the start and level-complete screens: shows the widget object and tweens the
// alpha of its interface group; a fade out hides it at the end. Without a group (or when the group goes
// away mid-fade) it still takes its time and ends, so the flow waiting on it goes on.
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/util/tweens/TQEase.h"

namespace TQUserInterface {

enum class FadeAction { FADE_IN = 1, FADE_OUT = 2 };

engine::Routine FadeWidgetRoutine(engine::Handle<engine::GameObject> widget, FadeAction action, float seconds,
                                  TQCore::TQEase::Type ease);

} // namespace TQUserInterface
