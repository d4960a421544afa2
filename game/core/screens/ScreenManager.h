#pragma once
// The stack of full-screen screens on the root canvas. Every screen is created from its template
// under the canvas; screens taken off the stack go inactive at once and are freed at the end of the frame.
#include "game/core/SceneSingleton.h"

#include <string>
#include <vector>

namespace TQUserInterface {

class Screen;

class ScreenManager : public SceneSingleton<ScreenManager> {
    WC_TYPE_NAME(ScreenManager)
public:
    // The root canvas object; screens are created under its transform (none: at the scene's root).
    void SetRootCanvas(engine::GameObject* canvas);
    engine::GameObject* GetCanvas() const { return m_canvas.Get(); }

    // None when the template is missing or has no screen; the stack is then unchanged.
    Screen* PushScreen(const std::string& screenDir, bool pushBehind, bool disablePreviousScreen);
    // None, changing nothing, on an empty stack.
    Screen* ReplaceScreen(const std::string& screenDir, bool pushBehind);
    // Never pops the bottom screen: with one screen or none it answers none and changes nothing.
    Screen* PopScreen();
    Screen* ReplaceAllScreens(const std::string& screenDir);
    Screen* ReplaceScreenAtStackLevel(const std::string& screenDir, int stackLevel);

    std::vector<Screen*> GetScreenStack() const;
    int GetScreenStackCount() const { return static_cast<int>(GetScreenStack().size()); }
    Screen* GetCurrentScreen() const;

protected:
    void Init() override {}

private:
    Screen* CreateScreen(const std::string& screenDir) const;
    void Prune();
    // Pops (and marks) screens down to stackLevel, then pushes the new one over them.
    Screen* ReplaceDownTo(const std::string& screenDir, int stackLevel, bool pushBehind);
    void Swap(Screen* previous, Screen* next, bool disablePrevious);

    engine::Handle<engine::GameObject> m_canvas;
    std::vector<engine::Handle<Screen>> m_screenStack;
    std::vector<engine::Handle<Screen>> m_screensToDestory;
};

} // namespace TQUserInterface
