#pragma once
// Runs the interface: each frame it lays out every active root canvas at the screen's size, routes
// the frame's pointers (OnInput, after the input system), and draws the canvases into the frame
// (Contribute, late in the render order): screen canvases into the UI batch by sorting order,
// world canvases into the world batch, far ones first. The newest one is Current().
//
// Usage: UiSystem ui; world.AddSystem(&ui); (it adds itself to the render contributors).
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/components/RenderContributor.h"
#include "engine/ui/detail/PointerRouter.h"

namespace engine {
class Font;
struct RenderFrame;
} // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;

struct RaycastHit {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    Vec2 localPoint; // in the hit element's space
    explicit operator bool() const { return object != nullptr; }
};

class UiSystem final : public ISystem, public IRenderContributor, public IUiRaycaster {
public:
    static constexpr int RENDER_ORDER = 1000;

    UiSystem();
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;
    static UiSystem* Current();

    int RenderOrder() const override { return RENDER_ORDER; }
    // Lays out at Input's screen size and routes Input's pointers.
    void OnInput() override;
    // Takes the frame's camera and screen size, lays out and draws (when the frame wants draws).
    void Contribute(RenderFrame& frame) override;
    // Forgets the layout once the frame's destroyed objects are gone; the next pass rebuilds it.
    void OnFrameEnd() override;

    // Texts draw with this font; without one, the default font is loaded on first use.
    void SetFont(Font* font) { m_font = font; }
    Font* GetFont();

    // The camera and screen of the last frame (world canvases and world-to-canvas use them).
    const Camera& GetCamera() const { return m_camera; }
    void SetCamera(const Camera& camera) { m_camera = camera; }
    Vec2 GetScreenSize() const { return m_screenSize; }
    void SetScreenSize(Vec2 size) { m_screenSize = size; }

    // Lays every active root canvas out now, at the current screen size and camera.
    void Layout();
    // Routes pointers against the current layout (OnInput does Layout and this).
    void DispatchPointers(const std::vector<Pointer>& pointers);
    // Draws the current layout into the frame's batches.
    void Draw(RenderFrame& frame);

    // The topmost raycast target under a screen point: screen canvases by descending sorting
    // order, then world canvases nearest first; within a canvas, the last drawn first.
    RaycastHit Raycast(Vec2 screen) const;
    GameObject* RaycastObject(Vec2 screen) const override { return Raycast(screen).object; }
    bool IsOverUi(Vec2 screen) const { return Raycast(screen).object != nullptr; }
    bool IsPointerOverUi(int pointerId) const { return m_router.IsPointerOverUi(pointerId); }
    bool IsAnyPointerOverUi() const { return m_router.IsAnyPointerOverUi(); }

    // Every press, move and release anywhere on the screen; remove before the listener dies.
    int AddPointerListener(PointerRouter::Listener listener) {
        return m_router.AddListener(std::move(listener));
    }
    void RemovePointerListener(int id) { m_router.RemoveListener(id); }
    PointerRouter& GetRouter() { return m_router; }

    // Root canvases of the last layout in drawing order.
    const std::vector<Canvas*>& GetCanvases() const { return m_canvases; }

private:
    void GatherCanvases();

    Camera m_camera;
    Vec2 m_screenSize{540, 960};
    Font* m_font = nullptr;
    std::unique_ptr<Font> m_ownFont;
    bool m_fontTried = false;
    PointerRouter m_router;
    std::vector<Canvas*> m_canvases;
    UiSystem* m_previous = nullptr;
};

} // namespace engine::ui
