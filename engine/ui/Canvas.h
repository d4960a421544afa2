#pragma once
// The root of an interface tree. A screen canvas overlays the game surface at its scaler's size;
// a world canvas hangs in the scene at its object's transform (canvas units times the transform's
// scale), facing the camera when asked, and is drawn with depth among the scene's quads.
//
// Canvas points are in canvas units relative to the root rectangle's pivot, which for a screen
// canvas is its centre: a point at the screen's middle is (0, 0), its top-right corner half the
// canvas size. A canvas nested in another is only a container of the outer one.
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiNode.h"

namespace engine::ui {

class Canvas final : public UiComponent {
    WC_TYPE_NAME(Canvas)
public:
    enum class RenderMode : uint8_t { ScreenSpaceOverlay = 0, WorldSpace = 1 };

    ~Canvas() override;
    UiPart Part() const override { return UiPart::Canvas; }
    void Fields(FieldSet& f) override;
    void OnEnable() override;
    void OnDisable() override;

    RenderMode GetRenderMode() const { return m_renderMode; }
    void SetRenderMode(RenderMode m) {
        m_renderMode = m;
        MarkLayoutChanged();
    }
    bool IsWorldSpace() const { return m_renderMode == RenderMode::WorldSpace; }
    // Higher draws later and takes pointers first.
    int GetSortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    // World canvases: turn to face the camera (labels, speech bubbles) or keep the transform's turn.
    bool GetFaceCamera() const { return m_faceCamera; }
    void SetFaceCamera(bool face) {
        m_faceCamera = face;
        MarkLayoutChanged();
    }

    bool IsRootCanvas() const;
    Canvas* GetRootCanvas();

    // As of the last refresh: size of the root rectangle in canvas units, screen pixels per canvas
    // unit (screen canvases), and the screen and camera used.
    Vec2 GetSize() const { return m_size; }
    float GetScaleFactor() const { return m_scale; }
    Vec2 GetScreenSize() const { return m_screenSize; }
    const Camera& GetCamera() const { return m_camera; }

    // Conversions, with the screen and camera of the last refresh. Screen points are pixels of the
    // game surface, origin bottom-left. ScreenToCanvas fails only when a world canvas is seen
    // edge-on or lies behind the camera at that point.
    bool ScreenToCanvas(Vec2 screen, Vec2& canvasPoint) const;
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;
    Vec2 ViewportToCanvas(Vec2 viewport) const {
        return ScreenToCanvas({viewport.x * m_screenSize.x, viewport.y * m_screenSize.y});
    }
    // A world point as a canvas point through the camera (screen canvases) or dropped onto the
    // canvas plane (world canvases); z is the distance in front of the camera / off the plane.
    Vec3 WorldToCanvas(const Vec3& world, const Camera& camera) const;
    Vec3 WorldToCanvas(const Vec3& world) const { return WorldToCanvas(world, m_camera); }
    // Canvas point to batch space (screen pixels at z = 0, or world units).
    Vec3 CanvasToBatch(Vec2 p) const { return m_origin + m_right * p.x + m_up * p.y; }

    // Re-sizes for this screen and camera and lays the whole tree out (the interface system runs it);
    // nothing to do when neither the tree nor the plane changed since the last time.
    void Refresh(Vec2 screenSize, const Camera& camera);
    // The laid-out elements of the last refresh, parents before children in drawing order.
    const std::vector<UiNode>& Nodes() const { return m_nodes; }

    // Enabled canvases on active objects, in the order they were enabled.
    static const std::vector<Canvas*>& ActiveCanvases();

private:
    void Unregister();
    // Size, scale and plane for this screen and camera; the root rectangle.
    RectF PlaceFrame(Vec2 screenSize, const Camera& camera);

    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    int m_sortingOrder = 0;
    bool m_faceCamera = true;

    Vec2 m_screenSize{0, 0};
    Vec2 m_size{0, 0};
    float m_scale = 1;
    Camera m_camera;
    Vec3 m_origin{0, 0, 0}, m_right{1, 0, 0}, m_up{0, 1, 0};
    std::vector<UiNode> m_nodes;
    // The nodes stand for the tree as it is (nothing marked since), on the plane of this version.
    mutable bool m_laidOut = false;
    uint32_t m_laidOutVersion = 0;
    bool m_clips = false; // some node is masked: its clip box depends on the plane
    mutable bool m_isRoot = true;
    struct Versions {
        uint64_t parenting = ~0ull, registry = ~0ull;
    };
    mutable Versions m_rootCheckedAt;
};

} // namespace engine::ui
