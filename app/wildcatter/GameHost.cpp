#include "GameHost.h"

#include "CoreContent.h"
#include "FrameClock.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Font.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderResources.h"
#include "engine/render/Window.h"
#include "engine/render/components/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/core/FocusPause.h"
#include "game/core/events/GameplayEvents.h"
#include "game/devtools/DevCommands.h"
#include "game/devtools/pilot/Pilot.h"
#include "game/devtools/showcase/ShowcaseAutoplay.h"
#include "game/devtools/showcase/ShowcaseBook.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/settings/GameSettingsManager.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/services/Trellis.h"
#include "game/services/TrellisCore.h"
#include "game/util/math/GameRandom.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {
// The signal handler does nothing but set this flag, as little else is allowed there; Run reads it
// between frames, so a frame in progress is completed first.
std::atomic<bool> g_stopRequested{false};
void OnSignal(int) {
    g_stopRequested = true;
}

// Exit statuses: the run did not reach what was asked; bad arguments or content.
constexpr int EXIT_NOT_DONE = 1;
constexpr int EXIT_BAD_CONTENT = 2;

// What the texts of the first screen are made of; other glyphs are rasterised when first drawn.
constexpr std::u32string_view FIRST_SCREEN_GLYPHS = U" 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Without vsync (some drivers ignore it) a windowed frame still takes at least this long.
constexpr double MIN_WINDOWED_FRAME_SECONDS = 1.0 / 240.0;

// Without a window nothing reads devices, but the frame's pointers still age and injected presses
// (the autoplays' taps) still arrive, as they would with the input system.
class HeadlessInput final : public engine::ISystem {
public:
    void OnInput() override { engine::Input::BeginFrame(); }
};

std::string AssetsDir() {
    // An empty variable counts as unset and falls through to the built-in directory.
    if (const char* env = std::getenv("WILDCATTER_ASSETS"); env && *env) {
        return env;
    }
    return WC_ASSETS_DIR;
}
} // namespace

GameHost::GameHost(const Options& options) : m_options(options) {}

GameHost::~GameHost() {
    ShutDown();
    if (m_videoHeld) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

namespace {
// SDL falls back to drivers that draw nowhere when there is no display; those count as none unless
// asked for by name (SDL_VIDEODRIVER), e.g. to take screenshots on a machine without a screen. On
// success the video subsystem stays up for the window (the caller releases it), so it starts once.
bool HasDisplay(std::string& why) {
    auto set = [](const char* var) {
        const char* v = std::getenv(var);
        return v && *v;
    };
    const bool asked = set("SDL_VIDEODRIVER");
    if (!asked && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
        why = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = std::string("no video: ") + SDL_GetError();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string name = driver ? driver : "";
    if ((name == "offscreen" || name == "dummy") && !asked) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        why = "no display";
        return false;
    }
    return true;
}
} // namespace

bool GameHost::OpenWindow() {
    std::string noDisplay;
    if (!HasDisplay(noDisplay)) {
        std::fprintf(stderr, "wildcatter: cannot open a window (%s); use --headless to run without one\n",
                     noDisplay.c_str());
        return false;
    }
    m_videoHeld = true;
    engine::WindowSettings ws;
    ws.title = "Wildcatter";
    ws.width = m_options.windowWidth;
    ws.height = m_options.windowHeight;
    ws.fullscreen = m_options.fullscreen;
    ws.vsync = true;
    const engine::GraphicsQuality quality = ChooseQuality();
    // The reasons the window layer gives go into the one line printed here.
    std::vector<std::string> reasons;
    engine::SetLogSink([&reasons](const std::string& line) { reasons.push_back(line); });
    m_window = engine::Window::Create(ws);
    if (m_window) {
        m_renderer = engine::GlRenderer::Create(*m_window, *m_resources, engine::LevelOf(quality).samples);
        if (m_renderer) {
            m_renderer->SetQuality(quality);
        }
    }
    engine::SetLogSink({});
    if (m_window && m_renderer) {
        return true;
    }
    std::string why;
    for (const std::string& r : reasons) {
        why += (why.empty() ? "" : "; ") + r;
    }
    std::fprintf(stderr, "wildcatter: cannot open a window (%s); use --headless to run without one\n",
                 why.empty() ? "no display" : why.c_str());
    m_renderer.reset();
    m_window.reset();
    return false;
}

engine::GraphicsQuality GameHost::ChooseQuality() {
    const std::string& wanted = Trellis::GameSettings()->GetGameSettings().graphics.quality;
    if (std::optional<engine::GraphicsQuality> set = engine::ParseQuality(wanted)) {
        return *set;
    }
    if (wanted != "auto") {
        engine::Log("settings: graphics quality \"" + wanted +
                    "\" is none of auto, low, medium, high; using auto");
    }
    if (std::optional<engine::GraphicsQuality> measured =
            engine::QualityFromIndex(Corvane::GetInt(SaveKeys::GRAPHICS_QUALITY, -1))) {
        return *measured;
    }
    // Screenshot runs draw the same frames on any machine: no probe changes their quality midway.
    if (m_options.screenshot.empty()) {
        m_qualityProbe = std::make_unique<engine::QualityProbe>(engine::GraphicsQuality::HIGH);
    }
    return engine::GraphicsQuality::HIGH;
}

void GameHost::ProbeQuality(double frameSeconds) {
    if (m_qualityProbe->AddFrame(frameSeconds)) {
        m_renderer->SetQuality(m_qualityProbe->Current());
    }
    if (m_qualityProbe->Done()) {
        const engine::GraphicsQuality chosen = m_qualityProbe->Current();
        Corvane::SetInt(SaveKeys::GRAPHICS_QUALITY, static_cast<std::int32_t>(chosen));
        char line[96];
        std::snprintf(line, sizeof(line), "graphics: quality %s (median frame %.1f ms)",
                      engine::QualityName(chosen), m_qualityProbe->LastMedian() * 1000.0);
        engine::Log(line);
        m_qualityProbe.reset();
    }
}

void GameHost::WireInput() {
    m_input = std::make_unique<engine::InputSystem>();
    engine::Window* window = m_window.get();
    engine::IRenderer* renderer = m_renderer.get();
    engine::AudioSystem* audio = m_audio.get();
    // The game pauses, sound included, while the window is in the background.
    m_focusPause = std::make_unique<FocusPause>(*m_world, [audio](bool paused) { audio->SetPaused(paused); });
    FocusPause* pause = m_focusPause.get();
    m_input->AddListener([window, pause](const SDL_Event& e) {
        window->HandleEvent(e);
        if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                pause->SetFocused(e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_RESTORED:
                pause->SetMinimized(e.window.event == SDL_WINDOWEVENT_MINIMIZED);
                break;
            default:
                break;
            }
        }
        // Development key: completes the stage as its vehicle would.
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F9 && !e.key.repeat) {
            DevCommands::RequestCompleteStage();
        }
    });
    m_input->SetPointMapper([window, renderer](float x, float y) {
        return window->WindowToScreen({x, y}, renderer->ScreenSize());
    });
    m_world->AddSystem(m_input.get());
}

int GameHost::SetUp() {
    engine::Resources::SetRoot(AssetsDir());
    const std::string bootScene = m_options.bootScene.empty() ? "Main" : m_options.bootScene;
    if (const std::string missing = CheckCoreContent(bootScene); !missing.empty()) {
        std::fprintf(stderr, "wildcatter: cannot start: %s\n", missing.c_str());
        return EXIT_BAD_CONTENT;
    }
    if (!Corvane::Init(m_options.dataDir, m_options.settingsFile)) {
        std::fprintf(stderr, "wildcatter: cannot start: %s\n", Corvane::InitError().c_str());
        return EXIT_NOT_DONE;
    }
    if (m_options.seed) {
        TQCore::GameRandom::Seed(*m_options.seed);
        TQCore::GameRandom::SetRunSeed(*m_options.seed);
    }
    m_resources = std::make_unique<engine::RenderResources>();
    if (m_options.headless) {
        m_renderer = std::make_unique<engine::NullRenderer>(
            *m_resources, engine::Vec2{static_cast<float>(m_options.windowWidth),
                                       static_cast<float>(m_options.windowHeight)});
    } else {
        // The first screen's glyphs (its texts are capitals and digits) are rasterised while the
        // window and its GL context come up; nothing else touches the font until the thread is joined.
        std::jthread glyphs([resources = m_resources.get()] {
            if (engine::Font* font = resources->DefaultFont()) {
                font->Prepare(FIRST_SCREEN_GLYPHS);
            }
        });
        const bool opened = OpenWindow();
        glyphs.join();
        if (!opened) {
            return EXIT_NOT_DONE;
        }
    }
    // Headless runs play into OpenAL's null output: no sound card, nothing heard.
    m_audio = std::make_unique<engine::AudioSystem>(m_options.headless ? engine::AudioSystem::Output::SILENT
                                                                       : engine::AudioSystem::Output::DEVICE);
    m_world = std::make_unique<engine::World>();
    m_world->AddSystem(m_audio.get());
    engine::Time::SetTimeScale(m_options.speed);
    engine::Input::Reset();
    if (!m_options.headless) {
        WireInput();
    } else {
        m_headlessInput = std::make_unique<HeadlessInput>();
        m_world->AddSystem(m_headlessInput.get());
    }
    m_physics = std::make_unique<engine::PhysicsSystem>(*m_world);
    m_nav = std::make_unique<engine::NavSystem>(*m_world);
    m_animation = std::make_unique<engine::AnimationSystem>();
    m_world->AddSystem(m_animation.get());
    m_ui = std::make_unique<engine::ui::UiSystem>();
    m_ui->SetFont(m_resources->DefaultFont());
    m_world->AddSystem(m_ui.get());
    m_renderSystem = std::make_unique<engine::RenderSystem>(*m_renderer);
    // Nothing looks at a headless frame: its draw lists are not built.
    m_renderSystem->SetBuildsDrawLists(!m_options.headless);
    m_world->AddSystem(m_renderSystem.get());
    m_tracker = std::make_unique<RunTracker>();
    m_tracker->SetDataFolder(Trellis::DataDir());
    if (!m_options.frameTrace.empty()) {
        m_frameTrace = std::make_unique<FrameTrace>(m_options.frameTrace);
        if (!m_frameTrace->IsOpen()) {
            std::fprintf(stderr, "wildcatter: cannot write the frame trace %s\n",
                         m_options.frameTrace.c_str());
            return EXIT_BAD_CONTENT;
        }
    }
    DevCommands::SetAutoCompleteStages(m_options.completeStages);
    DevCommands::SetShowOverview(m_options.overview);
    m_world->GetScenes().LoadSceneNow(bootScene);
    if (m_options.autoplay && m_world->FindObjectOfType<ShowcaseBook>()) {
        // The library showcase is walked page by page instead of played.
        ShowcaseAutoplay::Settings tour;
        tour.logSteps = !m_options.headless;
        tour.showCaption = !m_options.headless;
        ShowcaseAutoplay::Install(tour);
        m_showcase = true;
    } else if (m_options.autoplay) {
        Pilot::Settings pilot;
        pilot.logTasks = !m_options.headless; // what it is doing, for whoever watches
        pilot.showCaption = !m_options.headless;
        Pilot::Install(pilot);
    }
    return 0;
}

bool GameHost::TakeScreenshotIfDue(int& status) {
    if (m_options.screenshot.empty() || m_frames < std::max<int64_t>(1, m_options.screenshotFrame)) {
        return false;
    }
    if (m_renderer->SaveScreenshot(m_options.screenshot)) {
        std::printf("wrote %s (frame %lld)\n", m_options.screenshot.c_str(),
                    static_cast<long long>(m_frames));
        status = 0;
    } else {
        status = EXIT_NOT_DONE;
    }
    return true;
}

int GameHost::Run() {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    auto wallStart = std::chrono::steady_clock::now();
    if (int status = SetUp(); status != 0) {
        ShutDown();
        return status;
    }
    // Screenshots step the clock too, so frame N shows the same moment on any machine.
    FrameClock clock(m_options.headless || !m_options.screenshot.empty());
    int status = 0;
    while (!g_stopRequested && !engine::Input::QuitRequested()) {
        if (m_options.stages >= 0 && m_tracker->StagesCompleted() >= m_options.stages) {
            break;
        }
        if (m_options.frames >= 0 && m_frames >= m_options.frames) {
            if (m_options.stages >= 0) {
                engine::Log("stopped after " + std::to_string(m_frames) + " frames with " +
                            std::to_string(m_tracker->StagesCompleted()) + " of " +
                            std::to_string(m_options.stages) + " stages completed");
                status = EXIT_NOT_DONE;
            }
            break;
        }
        auto frameStart = std::chrono::steady_clock::now();
        engine::Input::SetScreenSize(m_renderer->ScreenSize());
        m_world->Frame(clock.NextDelta());
        if (m_qualityProbe) {
            // The whole frame, drawing included but not the wait for the screen's refresh.
            m_renderer->Finish();
            ProbeQuality(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count());
        }
        ++m_frames;
        if (m_frameTrace) {
            const double spent =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count();
            TQCore::TrellisCore* core = Trellis::Core();
            m_frameTrace->Record(m_frames, spent, static_cast<long long>(m_world->GetObjects().size()),
                                 core ? core->GetPreferences().GetWriterStats() : engine::FileWriterStats{});
        }
        if (!m_options.headless) {
            m_renderer->Present();
        }
        if (TakeScreenshotIfDue(status)) {
            break;
        }
        if (m_options.autoplay && (m_showcase ? ShowcaseAutoplay::HasGivenUp() : Pilot::HasGivenUp())) {
            status = EXIT_NOT_DONE;
            break;
        }
        // Headless, a walked showcase has nothing more to show; a window stays open for whoever watches.
        if (m_showcase && m_options.headless && ShowcaseAutoplay::IsFinished()) {
            break;
        }
        if (!clock.IsStepped()) {
            auto spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count();
            if (spent < MIN_WINDOWED_FRAME_SECONDS) {
                std::this_thread::sleep_for(
                    std::chrono::duration<double>(MIN_WINDOWED_FRAME_SECONDS - spent));
            }
        }
    }
    m_world->BroadcastApplicationQuit();
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    WriteReport(wall);
    Corvane::Shutdown();
    ShutDown();
    return status;
}

void GameHost::ShutDown() {
    // Objects go before the systems that watch them, and the systems (which unregister from the
    // world) before the world; GL objects before their context's window.
    if (m_world) {
        m_world->DestroyAllObjects();
        if (m_audio) {
            m_world->RemoveSystem(m_audio.get());
        }
    }
    m_audio.reset();
    m_ui.reset();
    m_animation.reset();
    m_nav.reset();
    m_physics.reset();
    m_renderSystem.reset();
    m_input.reset();
    m_headlessInput.reset();
    m_world.reset();
    m_renderer.reset();
    m_window.reset();
}

void GameHost::WriteReport(double wallSeconds) const {
    if (!m_options.report.empty() && m_tracker) {
        m_tracker->WriteReport(m_options.report, m_frames, wallSeconds);
    }
}
