/*
 * Keeps a stack of screen handles with the current screen last, and creates, shows and destroys
 * the screens on it. Push, pop and replace first drop dead handles, then change the stack, and end
 * in Swap, which sets the active states and destroys the screens that were taken off. Removed
 * screens wait in a separate list until then.
 */
#include "game/core/screens/ScreenManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Resources.h"
#include "game/core/GameLog.h"
#include "game/core/screens/Screen.h"

#include <algorithm>

namespace TQUserInterface {

WC_REGISTER_COMPONENT(ScreenManager);

void ScreenManager::SetRootCanvas(engine::GameObject* canvas) {
    m_canvas = canvas;
}

Screen* ScreenManager::CreateScreen(const std::string& screenDir) const {
    engine::GameObject* canvas = m_canvas.Get();
    engine::GameObject* go = engine::Instantiate(screenDir, canvas ? canvas->GetTransform() : nullptr);
    if (!go) {
        GameLog("screen template \"" + screenDir + "\" not found");
        return nullptr;
    }
    Screen* screen = go->GetComponent<Screen>();
    if (!screen) {
        GameLog("template \"" + screenDir + "\" has no screen");
        engine::Destroy(go);
    }
    // Null when the template had no screen; its object has been given up for destruction by then,
    // so no stray stays under the canvas.
    return screen;
}

void ScreenManager::Prune() {
    // Screens can also be destroyed from elsewhere, and the stack's size is used as a count of
    // live ones. With one live and one dead entry the size would be 2, and PopScreen could take
    // the last live screen.
    std::erase_if(m_screenStack, [](const engine::Handle<Screen>& s) { return !s || s->IsDestroyQueued(); });
}

Screen* ScreenManager::GetCurrentScreen() const {
    // Walks from the top and skips dead or dying screens, since this const method cannot prune
    // them.
    for (auto it = m_screenStack.rbegin(); it != m_screenStack.rend(); ++it) {
        if (*it && !(*it)->IsDestroyQueued()) {
            return it->Get();
        }
    }
    return nullptr;
}

std::vector<Screen*> ScreenManager::GetScreenStack() const {
    std::vector<Screen*> out;
    for (const auto& s : m_screenStack) {
        if (s && !s->IsDestroyQueued()) {
            out.push_back(s.Get());
        }
    }
    return out;
}

Screen* ScreenManager::PushScreen(const std::string& screenDir, bool pushBehind, bool disablePreviousScreen) {
    Prune();
    // Read before the new screen joins the stack, or it would be its own predecessor.
    Screen* previous = GetCurrentScreen();
    Screen* screen = CreateScreen(screenDir);
    if (!screen) {
        return nullptr;
    }
    m_screenStack.emplace_back(screen);
    if (pushBehind && previous) {
        // Taking over the previous screen's place among its siblings is what puts the new one
        // behind it.
        screen->GetTransform()->SetSiblingIndex(previous->GetTransform()->GetSiblingIndex());
    }
    Swap(previous, screen, disablePreviousScreen);
    return screen;
}

Screen* ScreenManager::ReplaceScreen(const std::string& screenDir, bool pushBehind) {
    Prune();
    // Size minus one takes off just the top: with three screens the level is 2, so one goes and
    // two stay. An empty stack gives -1, but ReplaceDownTo returns null before using it.
    return ReplaceDownTo(screenDir, static_cast<int>(m_screenStack.size()) - 1, pushBehind);
}

Screen* ScreenManager::PopScreen() {
    Prune();
    if (m_screenStack.size() <= 1) {
        return nullptr;
    }
    Screen* popped = m_screenStack.back().Get();
    m_screenStack.pop_back();
    // Queued, not destroyed here, so that Swap can switch it off first.
    m_screensToDestory.emplace_back(popped);
    Screen* top = GetCurrentScreen();
    Swap(popped, top, true);
    return top;
}

Screen* ScreenManager::ReplaceAllScreens(const std::string& screenDir) {
    return ReplaceScreenAtStackLevel(screenDir, 0);
}

Screen* ScreenManager::ReplaceScreenAtStackLevel(const std::string& screenDir, int stackLevel) {
    return ReplaceDownTo(screenDir, stackLevel, false);
}

Screen* ScreenManager::ReplaceDownTo(const std::string& screenDir, int stackLevel, bool pushBehind) {
    Prune();
    Screen* previous = GetCurrentScreen();
    // With nothing to replace, no screen is created; the first one has to come through PushScreen.
    if (!previous) {
        return nullptr;
    }
    // Created first, so a missing template leaves the stack as it was.
    Screen* screen = CreateScreen(screenDir);
    if (!screen) {
        return nullptr;
    }
    const int previousIndex = previous->GetTransform()->GetSiblingIndex();
    // The level is the number of entries kept: with four screens and level 1, three are queued and
    // the new one becomes the second. A negative level counts as 0, and a level at or above the
    // size removes nothing, so the new screen lands on top.
    while (static_cast<int>(m_screenStack.size()) > std::max(stackLevel, 0)) {
        m_screensToDestory.push_back(m_screenStack.back());
        m_screenStack.pop_back();
    }
    m_screenStack.emplace_back(screen);
    if (pushBehind) {
        screen->GetTransform()->SetSiblingIndex(previousIndex);
    }
    Swap(previous, screen, true);
    return screen;
}

void ScreenManager::Swap(Screen* previous, Screen* next, bool disablePrevious) {
    if (previous) {
        // Sets the state both ways: when the previous screen is not to be disabled, it is switched
        // on, even if it was off.
        previous->GetGameObject()->SetActive(!disablePrevious);
    }
    if (next) {
        next->GetGameObject()->SetActive(true);
    }
    std::vector<engine::Handle<Screen>> doomed;
    // The list is emptied before anything is destroyed, so a destruction that calls back into this
    // manager cannot change the list being walked.
    doomed.swap(m_screensToDestory);
    for (const auto& s : doomed) {
        if (s) {
            engine::Destroy(s->GetGameObject());
        }
    }
}

} // namespace TQUserInterface
