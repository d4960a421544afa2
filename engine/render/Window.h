#pragma once
// The SDL window with its OpenGL 3.3 core context. The game keeps a 9:16 area; where the window's
// shape differs, bars fill the rest. F11 toggles fullscreen.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string title; // the program names its window
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    bool hidden = false; // tests and screenshots draw without showing a window
    bool vsync = true;
    float aspect = 9.0f / 16.0f; // width over height of the game area
};

// The largest rectangle of the given aspect centred in a drawable of w x h (origin bottom-left).
RectF LetterboxRect(int drawableWidth, int drawableHeight, float aspect);

class Window {
public:
    // Null (with a log line) when there is no display or no OpenGL 3.3 core context.
    static std::unique_ptr<Window> Create(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles F11 and size changes. True when the event was the window's own (the caller may
    // still pass it on).
    bool HandleEvent(const SDL_Event& event);
    void ToggleFullscreen();
    bool IsFullscreen() const { return m_fullscreen; }

    void SwapBuffers();
    // In drawable pixels (which may differ from window points on high-density screens).
    int DrawableWidth() const;
    int DrawableHeight() const;
    // The game area inside the drawable, origin bottom-left.
    RectF GameRect() const;
    // A mouse or touch position in window points (origin top-left) as a screen point of the game
    // surface (pixels, origin bottom-left), given the surface's size.
    Vec2 WindowToScreen(Vec2 windowPoint, Vec2 screenSize) const;

    SDL_Window* Handle() const { return m_window; }
    float Aspect() const { return m_settings.aspect; }

private:
    Window() = default;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    WindowSettings m_settings;
    bool m_fullscreen = false;
};

} // namespace engine
