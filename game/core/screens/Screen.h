#pragma once
// The base of every full-screen screen on the screen stack.
#include "engine/core/Component.h"

namespace TQUserInterface {

class Screen : public engine::Component {
    WC_TYPE_NAME(Screen)
public:
    // Both pop the top screen, never the bottom one: the game always keeps a screen.
    virtual void OnBackPressed();
    virtual void OnBlackClicked();
};

} // namespace TQUserInterface
