/*
 * Opens an SDL window with an OpenGL 3.3 core context and maps between window coordinates,
 * drawable pixels and a letterboxed game area. Create returns a window with a working context, or
 * logs the reason and returns null. GameRect and WindowToScreen query SDL for sizes on each call,
 * so they follow resizes and high-DPI scaling without cached state.
 */
#include "engine/render/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include "engine/render/detail/RenderLog.h"

namespace engine {

// Fits the width first and falls back to the height when that is too tall. A 1000 x 1000 window
// with aspect 0.5625 gives 563 x 1000 at x = 218. Without a usable size or aspect, the whole area
// is returned with negatives raised to 0.
RectF LetterboxRect(int w, int h, float aspect) {
    if (w <= 0 || h <= 0 || !(aspect > 0)) {
        return {0, 0, static_cast<float>(std::max(w, 0)), static_cast<float>(std::max(h, 0))};
    }
    float fw = static_cast<float>(w), fh = static_cast<float>(h);
    float gw = fw, gh = fw / aspect;
    if (gh > fh) {
        gh = fh;
        gw = fh * aspect;
    }
    // Whole pixels, so the game surface maps 1:1 onto the window.
    gw = std::max(1.0f, std::round(gw));
    gh = std::max(1.0f, std::round(gh));
    return {std::floor((fw - gw) * 0.5f), std::floor((fh - gh) * 0.5f), gw, gh};
}

std::unique_ptr<Window> Window::Create(const WindowSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        RenderLog("window: no video (%s)", SDL_GetError());
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // we draw into our own framebuffers
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (settings.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    std::unique_ptr<Window> win(new Window());
    win->m_settings = settings;
    win->m_fullscreen = settings.fullscreen;
    win->m_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     std::max(1, settings.width), std::max(1, settings.height), flags);
    if (win->m_window == nullptr) {
        RenderLog("window: cannot create (%s)", SDL_GetError());
        // The destructor leaves the video subsystem alone when there is no window, so this path
        // balances the init itself.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    win->m_context = SDL_GL_CreateContext(win->m_window);
    if (win->m_context == nullptr) {
        RenderLog("window: no OpenGL 3.3 core context (%s)", SDL_GetError());
        return nullptr; // the destructor closes the window
    }
    // Epoxy reports major * 10 + minor and needs a current context, which SDL_GL_CreateContext has
    // just provided.
    if (epoxy_gl_version() < 33) {
        RenderLog("window: OpenGL %d.%d is too old, 3.3 needed", epoxy_gl_version() / 10,
                  epoxy_gl_version() % 10);
        return nullptr;
    }
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    return win;
}

Window::~Window() {
    if (m_context != nullptr) {
        // The context goes before the window it was created for.
        SDL_GL_DeleteContext(m_context);
    }
    if (m_window != nullptr) {
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool Window::HandleEvent(const SDL_Event& e) {
    // Key repeats are skipped, so holding F11 switches once.
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && e.key.repeat == 0) {
        ToggleFullscreen();
        return true;
    }
    if (e.type == SDL_WINDOWEVENT && e.window.windowID == SDL_GetWindowID(m_window)) {
        return e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED;
    }
    return false;
}

void Window::ToggleFullscreen() {
    m_fullscreen = !m_fullscreen;
    if (SDL_SetWindowFullscreen(m_window, m_fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        RenderLog("window: fullscreen switch failed (%s)", SDL_GetError());
        // Restores the flag so it keeps matching the window's real state.
        m_fullscreen = !m_fullscreen;
    }
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(m_window);
}

int Window::DrawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    return w;
}

int Window::DrawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    return h;
}

RectF Window::GameRect() const {
    return LetterboxRect(DrawableWidth(), DrawableHeight(), m_settings.aspect);
}

// SDL's y runs down from the top in window units. For a 400 x 800 window with an 800 x 1600
// drawable and aspect 0.5, (100, 200) becomes pixel (200, 1200), then (135, 720) on a 540 x 960
// screen. Points on the bars fall outside the screen range, as nothing is clamped.
Vec2 Window::WindowToScreen(Vec2 p, Vec2 screenSize) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(m_window, &ww, &wh);
    float sx = ww > 0 ? static_cast<float>(DrawableWidth()) / static_cast<float>(ww) : 1.0f;
    float sy = wh > 0 ? static_cast<float>(DrawableHeight()) / static_cast<float>(wh) : 1.0f;
    RectF g = GameRect();
    // Drawable pixels with a bottom-left origin, then into the game area, then to surface pixels.
    float dx = p.x * sx, dy = static_cast<float>(DrawableHeight()) - p.y * sy;
    float u = g.w > 0 ? (dx - g.x) / g.w : 0.0f, v = g.h > 0 ? (dy - g.y) / g.h : 0.0f;
    return {u * screenSize.x, v * screenSize.y};
}

} // namespace engine
