#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/CanvasLayout.h"

namespace engine::ui {

WC_REGISTER_COMPONENT(Canvas);

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> list;
    return list;
}
// Grows whenever a canvas joins or leaves the registry: with the parenting version it says when a
// canvas's root status must be looked at again.
uint64_t g_registryVersion = 0;

// Solves p = x * r + y * u for (x, y), least squares for vectors off the plane.
bool SolveInPlane(const Vec3& r, const Vec3& u, const Vec3& p, Vec2& out) {
    float rr = Vec3::Dot(r, r), ru = Vec3::Dot(r, u), uu = Vec3::Dot(u, u);
    // The determinant is zero when r and u are parallel or either is zero, and then no unique
    // answer exists. Example: r = (2,0,0), u = (0,2,0), p = (6,4,0) gives det 16, pr 12, pu 8,
    // hence x = 48/16 = 3 and y = 32/16 = 2.
    float det = rr * uu - ru * ru;
    if (std::fabs(det) < 1e-20f) {
        return false;
    }
    float pr = Vec3::Dot(p, r), pu = Vec3::Dot(p, u);
    out = {(pr * uu - pu * ru) / det, (pu * rr - pr * ru) / det};
    return true;
}
} // namespace

Canvas::~Canvas() {
    Unregister();
}

void Canvas::Fields(FieldSet& f) {
    f.Field("m_renderMode", m_renderMode);
    f.Field("m_sortingOrder", m_sortingOrder);
    f.Field("m_faceCamera", m_faceCamera);
}

void Canvas::OnEnable() {
    auto& r = Registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) {
        r.push_back(this);
        ++g_registryVersion;
    }
}

void Canvas::OnDisable() {
    Unregister();
    m_laidOut = false;
}

void Canvas::Unregister() {
    auto& r = Registry();
    auto it = std::remove(r.begin(), r.end(), this);
    if (it != r.end()) {
        r.erase(it, r.end());
        ++g_registryVersion;
    }
}

const std::vector<Canvas*>& Canvas::ActiveCanvases() {
    return Registry();
}

bool Canvas::IsRootCanvas() const {
    // Only a new parent somewhere or a canvas switched on or off can change the answer.
    const uint64_t parenting = Transform::ParentingVersion();
    if (m_rootCheckedAt.parenting == parenting && m_rootCheckedAt.registry == g_registryVersion) {
        return m_isRoot;
    }
    m_rootCheckedAt = {parenting, g_registryVersion};
    bool root = true;
    for (Transform* t = GetTransform()->GetParent(); t && root; t = t->GetParent()) {
        if (auto* c = t->GetGameObject()->GetComponent<Canvas>(); c && c->IsEnabled()) {
            root = false;
        }
    }
    if (!root) {
        // Laid out by the outer canvas now: its own nodes are no longer kept up to date.
        m_laidOut = false;
    }
    m_isRoot = root;
    return root;
}

Canvas* Canvas::GetRootCanvas() {
    Canvas* root = this;
    for (Transform* t = GetTransform()->GetParent(); t; t = t->GetParent()) {
        if (auto* c = t->GetGameObject()->GetComponent<Canvas>(); c && c->IsEnabled()) {
            // Keeps climbing after a match, so the outermost enabled canvas wins; disabled ones in
            // between are passed over.
            root = c;
        }
    }
    return root;
}

bool Canvas::ScreenToCanvas(Vec2 screen, Vec2& out) const {
    if (!IsWorldSpace()) {
        return SolveInPlane(m_right, m_up, Vec3{screen.x, screen.y, 0} - m_origin, out);
    }
    Ray ray = m_camera.ScreenPointToRay(screen);
    Vec3 n = Vec3::Cross(m_right, m_up);
    float den = Vec3::Dot(ray.direction, n);
    // The ray runs along the plane, or the axes have collapsed and the normal is zero; dividing by
    // this would give no usable distance.
    if (std::fabs(den) < 1e-9f) {
        return false;
    }
    float t = Vec3::Dot(m_origin - ray.origin, n) / den;
    if (t < 0 || !std::isfinite(t)) {
        return false;
    }
    return SolveInPlane(m_right, m_up, ray.GetPoint(t) - m_origin, out);
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
    // On failure the point stays (0, 0), which looks the same as a real hit on the pivot; callers
    // that must tell them apart need the bool overload.
    Vec2 p{0, 0};
    ScreenToCanvas(screen, p);
    return p;
}

Vec2 Canvas::CanvasToScreen(Vec2 p) const {
    Vec3 b = CanvasToBatch(p);
    if (!IsWorldSpace()) {
        return {b.x, b.y};
    }
    Vec3 s = m_camera.WorldToScreenPoint(b);
    return {s.x, s.y};
}

Vec3 Canvas::WorldToCanvas(const Vec3& world, const Camera& camera) const {
    if (!IsWorldSpace()) {
        Vec3 s = camera.WorldToScreenPoint(world);
        Vec2 p = ScreenToCanvas({s.x, s.y});
        return {p.x, p.y, s.z};
    }
    Vec2 p{0, 0};
    SolveInPlane(m_right, m_up, world - m_origin, p);
    Vec3 n = Vec3::Cross(m_right, m_up).Normalized();
    // The distance is signed: positive on the side that right × up points to.
    return {p.x, p.y, Vec3::Dot(world - m_origin, n)};
}

void Canvas::Refresh(Vec2 screenSize, const Camera& camera) {
    Transform* t = GetTransform();
    const uint32_t version = t->GetVersion();
    // Besides its tree, the layout depends on the screen, and a world canvas's plane on its pose and
    // on which way the camera faces.
    const bool samePlane =
        screenSize == m_screenSize &&
        (!IsWorldSpace() ||
         (version == m_laidOutVersion &&
          (!m_faceCamera || (camera.Right() == m_camera.Right() && camera.Up() == m_camera.Up()))));
    m_screenSize = screenSize;
    m_camera = camera;
    if (m_laidOut && !t->IsTreeChanged()) {
        if (samePlane) {
            return;
        }
        if (IsWorldSpace() && !m_clips) {
            // Only the plane moved: the same nodes, put on the new plane.
            PlaceFrame(screenSize, camera);
            CanvasLayout::Replane(*this, m_nodes);
            m_laidOutVersion = version;
            return;
        }
    }
    // Only some subtrees changed, and nothing around them depends on them: those alone.
    if (m_laidOut && samePlane && CanvasLayout::Update(*this, m_nodes)) {
        m_clips =
            std::any_of(m_nodes.begin(), m_nodes.end(), [](const UiNode& n) { return n.mask || n.clipped; });
        return;
    }
    // Cleared first: what the walk itself changes is laid out again on the next pass, until nothing moves.
    t->ClearTreeChanged();
    RectF root = PlaceFrame(screenSize, camera);
    if (auto* rt = GetComponent<RectTransform>()) {
        rt->LayoutAsRoot(root);
    }
    CanvasLayout::Build(*this, root, m_nodes);
    m_laidOut = true;
    m_laidOutVersion = version;
    m_clips =
        std::any_of(m_nodes.begin(), m_nodes.end(), [](const UiNode& n) { return n.mask || n.clipped; });
}

RectF Canvas::PlaceFrame(Vec2 screenSize, const Camera& camera) {
    auto* rt = GetComponent<RectTransform>();
    RectF root;
    if (!IsWorldSpace()) {
        auto* scaler = GetComponent<CanvasScaler>();
        m_scale = scaler && scaler->IsEnabled() ? scaler->ComputeScaleFactor(screenSize) : 1.0f;
        m_size = {screenSize.x / m_scale, screenSize.y / m_scale};
        m_origin = {screenSize.x * 0.5f, screenSize.y * 0.5f, 0};
        m_right = {m_scale, 0, 0};
        m_up = {0, m_scale, 0};
        root = {-m_size.x * 0.5f, -m_size.y * 0.5f, m_size.x, m_size.y};
    } else {
        m_scale = 1;
        Vec2 size = rt ? rt->GetSizeDelta() : Vec2{100, 100};
        Vec2 pivot = rt ? rt->GetPivot() : Vec2{0.5f, 0.5f};
        m_size = size;
        root = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
        const Mat4& m = GetTransform()->GetLocalToWorldMatrix();
        Vec3 c0{m.At(0, 0), m.At(1, 0), m.At(2, 0)};
        Vec3 c1{m.At(0, 1), m.At(1, 1), m.At(2, 1)};
        m_origin = {m.At(0, 3), m.At(1, 3), m.At(2, 3)};
        if (m_faceCamera) {
            m_right = camera.Right() * c0.Length();
            m_up = camera.Up() * c1.Length();
        } else {
            m_right = c0;
            m_up = c1;
        }
    }
    return root;
}

} // namespace engine::ui
