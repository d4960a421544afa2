#pragma once
#include "FrameTrace.h"
#include "Options.h"
#include "RunTracker.h"

#include "engine/render/GraphicsQuality.h"

#include <memory>

namespace engine {
class ISystem;
class World;
class Window;
class IRenderer;
class InputSystem;
class RenderSystem;
class PhysicsSystem;
class NavSystem;
class AnimationSystem;
class AudioSystem;
namespace ui {
class UiSystem;
}
struct RenderResources;
} // namespace engine
class FocusPause;

// Owns the world for one run of the game: set-up (window, renderer, input or the headless stand-ins),
// the frame loop, screenshots, the report, shutdown.
class GameHost {
public:
    explicit GameHost(const Options& options);
    ~GameHost();
    // The process exit status.
    int Run();

private:
    // 0 when ready to run, else the exit status.
    int SetUp();
    bool OpenWindow();
    // The quality set in the settings, else the one measured on an earlier run, else high with a
    // probe that measures the first frames and settles on the best quality that holds 60 frames a second.
    engine::GraphicsQuality ChooseQuality();
    // Feeds the probe one frame's time; applies and, once it settles, remembers its answer.
    void ProbeQuality(double frameSeconds);
    void WireInput();
    // After frame `frame` was drawn: writes the screenshot when it is the one asked for.
    // True when the run should end, with status set.
    bool TakeScreenshotIfDue(int& status);
    void ShutDown();
    void WriteReport(double wallSeconds) const;

    Options m_options;
    std::unique_ptr<engine::RenderResources> m_resources;
    std::unique_ptr<engine::Window> m_window;
    std::unique_ptr<engine::IRenderer> m_renderer;
    std::unique_ptr<engine::World> m_world;
    std::unique_ptr<RunTracker> m_tracker;
    std::unique_ptr<FrameTrace> m_frameTrace;
    std::unique_ptr<engine::RenderSystem> m_renderSystem;
    std::unique_ptr<engine::InputSystem> m_input;
    std::unique_ptr<engine::ISystem> m_headlessInput;
    std::unique_ptr<engine::PhysicsSystem> m_physics;
    std::unique_ptr<engine::NavSystem> m_nav;
    std::unique_ptr<engine::AnimationSystem> m_animation;
    std::unique_ptr<engine::ui::UiSystem> m_ui;
    std::unique_ptr<engine::AudioSystem> m_audio;
    std::unique_ptr<FocusPause> m_focusPause;
    int64_t m_frames = 0;
    std::unique_ptr<engine::QualityProbe> m_qualityProbe;
    bool m_videoHeld = false; // the video subsystem, kept up from the display check to the end
    // The autoplay walks the library showcase instead of playing the game.
    bool m_showcase = false;
};
