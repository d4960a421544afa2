// Draws the sample site and writes a PNG; with --window it stays open (F11: fullscreen, Esc: quit).
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DemoScene.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Window.h"

int main(int argc, char** argv) {
    std::string out = "render-demo.png";
    int frames = 90;
    bool framesGiven = false;
    bool interactive = false;
    for (int i = 1; i < argc; ++i) {
        // An option given last without its value fails the bound check and ends up in the usage
        // branch.
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            out = argv[++i];
        } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            // Text that is not a number becomes 0 and is raised to 1, so the screenshot has at
            // least one rendered frame behind it.
            frames = std::max(1, std::atoi(argv[++i]));
            framesGiven = true;
        } else if (std::strcmp(argv[i], "--window") == 0) {
            interactive = true;
        } else {
            std::fprintf(stderr, "usage: %s [--out FILE.png] [--frames N] [--window]\n", argv[0]);
            return 2;
        }
    }
    engine::WindowSettings ws;
    ws.title = "Wildcatter render demo";
    // Without --window the window is still created, only hidden, because the renderer is built on
    // it.
    ws.hidden = !interactive;
    auto window = engine::Window::Create(ws);
    if (!window) {
        return 1;
    }
    // Declared after the window and before the renderer and scene, which both use it; locals are
    // destroyed in reverse order, so it outlives them.
    engine::RenderResources resources;
    auto renderer = engine::GlRenderer::Create(*window, resources);
    if (!renderer) {
        return 1;
    }
    if (!interactive) {
        // Fixes the picture size, so the PNG does not depend on the window.
        renderer->SetFixedScreenSize({540, 960});
    }
    demo::DemoScene scene(resources);
    engine::RenderFrame frame;
    bool running = true;
    // An interactive run without --frames lasts until quit; in the other cases the frame count
    // ends it, so --window --frames 10 closes after ten frames.
    for (int f = 0; running && ((interactive && !framesGiven) || f < frames); ++f) {
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) {
            if (window->HandleEvent(e) && e.type == SDL_WINDOWEVENT) {
                engine::RectF g = window->GameRect();
                std::printf("window %dx%d, game area %.0fx%.0f at (%.0f, %.0f)%s\n", window->DrawableWidth(),
                            window->DrawableHeight(), g.w, g.h, g.x, g.y,
                            window->IsFullscreen() ? ", fullscreen" : "");
            }
            if (e.type == SDL_QUIT || (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE)) {
                running = false;
            }
        }
        // A fixed step makes the particle age depend on the frame count alone: the default 90
        // frames show the scene at 1.5 seconds.
        scene.Update(1.0f / 60.0f);
        frame.Clear();
        scene.Build(frame, renderer->ScreenSize());
        renderer->Render(frame);
        if (interactive) {
            renderer->Present();
        }
    }
    const engine::RenderStats& st = renderer->LastStats();
    std::printf("meshes %d drawn %d shadow casters %d quad calls %d\n", st.meshesSubmitted, st.meshesDrawn,
                st.shadowCasters, st.quadDrawCalls);
    if (!renderer->SaveScreenshot(out)) {
        return 1;
    }
    std::printf("wrote %s\n", out.c_str());
    return 0;
}
