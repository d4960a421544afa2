#include "engine/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/render/Window.h"
#include "engine/render/detail/GlShaders.h"
#include "engine/render/detail/RenderLog.h"

namespace engine {

namespace {

// Inverse transpose of the upper 3x3, column-major, for normals under non-uniform scale.
void NormalMatrix(const Mat4& m, float out[9]) {
    float a = m.At(0, 0), b = m.At(0, 1), c = m.At(0, 2);
    float d = m.At(1, 0), e = m.At(1, 1), f = m.At(1, 2);
    float g = m.At(2, 0), h = m.At(2, 1), i = m.At(2, 2);
    // Signed cofactors, named by position. A scale of (2, 1, 1) gives A = 1, E = 2, I = 2 and det
    // = 2, so the diagonal comes out as 0.5, 1, 1.
    float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    float D = -(b * i - c * h), E = a * i - c * g, F = -(a * h - b * g);
    float G = b * f - c * e, H = -(a * f - c * d), I = a * e - b * d;
    float det = a * A + b * B + c * C;
    // A mesh flattened to zero scale has no inverse; zero here avoids a division that would fill
    // the matrix with infinities.
    float s = std::fabs(det) > 1e-12f ? 1.0f / det : 0.0f;
    // The inverse is the transposed cofactor matrix over det, so its transpose is the cofactor
    // matrix itself; stored column by column.
    const float cof[9] = {A, D, G, B, E, H, C, F, I};
    for (int k = 0; k < 9; ++k) {
        out[k] = cof[k] * s;
    }
}

// The longest column is the largest stretch along a mesh axis. Scale (1, 3, 2) gives 3, so a
// sphere of radius 2 is tested with radius 6.
float MaxScale(const Mat4& m) {
    auto col = [&](int c) { return Vec3{m.At(0, c), m.At(1, c), m.At(2, c)}.SqrLength(); };
    return std::sqrt(std::max({col(0), col(1), col(2)}));
}

// A light-space box around the part of the camera's view that gets shadows, snapped to texels so
// shadows do not crawl while the camera moves.
Mat4 FitLight(const Camera& cam, const SceneLighting& l, int mapSize) {
    // std::clamp needs its low bound not above its high one, hence the inner max. With near 0.3
    // and far 1000, a shadow distance of 50 stays 50 and one of 0 becomes 0.4.
    float farZ =
        std::clamp(l.shadowDistance, cam.nearClip + 0.1f, std::max(cam.farClip, cam.nearClip + 0.1f));
    Vec3 corners[8];
    int k = 0;
    for (float z : {cam.nearClip, farZ}) {
        for (float x : {0.0f, 1.0f}) {
            for (float y : {0.0f, 1.0f}) {
                corners[k++] = cam.ViewportToWorldPoint({x, y, z});
            }
        }
    }
    Vec3 centre;
    for (const Vec3& c : corners) {
        centre += c * 0.125f;
    }
    Vec3 dir = l.sunDirection.Normalized();
    // Without a usable sun direction the light view would have no axis, so light falls straight
    // down.
    if (dir.SqrLength() < EPSILON) {
        dir = {0, -1, 0};
    }
    // An up vector nearly parallel to the view direction leaves LookAt without a sideways axis, so
    // a steep sun switches to Z.
    Vec3 up = std::fabs(dir.y) > 0.99f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
    Mat4 view = Mat4::LookAt(centre - dir * 100.0f, centre, up);
    Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (const Vec3& c : corners) {
        Vec3 p = view.MultiplyPoint(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    // The longer side is used for both axes, which keeps the box square like the map's texels.
    float extent = std::ceil(std::max(hi.x - lo.x, hi.y - lo.y));
    float texel = extent / static_cast<float>(mapSize);
    float x0 = std::floor(lo.x / texel) * texel, y0 = std::floor(lo.y / texel) * texel;
    // Casters up to 60 units towards the sun still land in the map.
    float nearZ = -hi.z - 60.0f, farD = -lo.z + 5.0f;
    // View z is negative in front of the light, so hi.z is the nearest corner. With hi.z = -60 and
    // lo.z = -140, the planes are 0 and 145. The view is applied first, then the projection.
    return Mat4::Ortho(x0, x0 + extent, y0, y0 + extent, nearZ, farD) * view;
}

} // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create(Window& window, RenderResources& resources, int samples) {
    // The constructor is private, so std::make_unique cannot reach it. On the failure returns
    // below, the pointer frees the half-built renderer.
    std::unique_ptr<GlRenderer> r(new GlRenderer(window, resources));
    r->m_samples = samples;
    if (!r->m_lit.Build("lit", GlShaders::LIT_VERTEX, GlShaders::LIT_FRAGMENT) ||
        !r->m_depth.Build("depth", GlShaders::DEPTH_VERTEX, GlShaders::DEPTH_FRAGMENT) ||
        !r->m_quads.Init()) {
        return nullptr;
    }
    Vec2 size = r->ScreenSize();
    if (!r->m_surface.Ensure(static_cast<int>(size.x), static_cast<int>(size.y), samples)) {
        return nullptr;
    }
    return r;
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::SetQuality(GraphicsQuality quality) {
    const GraphicsQualityLevel level = LevelOf(quality);
    m_samples = level.samples;
    m_maxShadowMapSize = level.maxShadowMapSize;
}

void GlRenderer::Finish() {
    glFinish();
}

// A fixed size wins when both sides are at least 1. Otherwise the game rectangle is raised to at
// least 1 by 1, so the surface is never asked for an empty size.
Vec2 GlRenderer::ScreenSize() const {
    if (m_fixedSize.x >= 1 && m_fixedSize.y >= 1) {
        return m_fixedSize;
    }
    RectF g = m_window.GameRect();
    return {std::max(1.0f, g.w), std::max(1.0f, g.h)};
}

void GlRenderer::Prepare(const RenderFrame& frame, const Camera& camera) {
    m_draws.clear();
    m_scratch.clear();
    Frustum frustum = Frustum::FromMatrix(camera.ViewProjection());
    Vec3 fwd = camera.Forward();
    static const Material DEFAULT_MATERIAL("default");
    for (const MeshDrawItem& item : frame.meshes.Items()) {
        const GpuMesh* mesh = m_meshes.Get(m_resources.meshes, item.mesh);
        if (mesh == nullptr) {
            continue;
        }
        const Material* mat = m_resources.materials.Get(item.material);
        if (mat == nullptr) {
            mat = &DEFAULT_MATERIAL;
        }
        const Color* albedoOverride = item.properties.Find(mat->MainProperty());
        Color albedo = albedoOverride != nullptr ? *albedoOverride : mat->MainColor();
        const Color* emissionOverride = item.properties.Find(EmissionProperty());
        Color emission = emissionOverride != nullptr ? *emissionOverride
                                                     : mat->GetColor(EmissionProperty(), Color::Black());

        PreparedDraw d{};
        d.mesh = mesh;
        d.transparent = mat->transparent || albedo.a < 0.999f;
        d.castShadows = item.castShadows && mat->castShadows && !d.transparent;
        Vec3 centre = item.world.MultiplyPoint(mesh->centre);
        d.depth = Vec3::Dot(centre - camera.position, fwd);
        d.visible = frustum.IntersectsSphere(centre, mesh->radius * MaxScale(item.world));
        if (!d.visible && !d.castShadows) {
            continue;
        }
        MeshInstance inst{};
        std::copy(std::begin(item.world.m), std::end(item.world.m), inst.model);
        NormalMatrix(item.world, inst.normal);
        inst.albedo[0] = albedo.r;
        inst.albedo[1] = albedo.g;
        inst.albedo[2] = albedo.b;
        inst.albedo[3] = albedo.a;
        inst.emission[0] = emission.r;
        inst.emission[1] = emission.g;
        inst.emission[2] = emission.b;
        inst.flags[0] = mat->unlit ? 1.0f : 0.0f;
        inst.flags[1] = item.receiveShadows && mat->receiveShadows ? 1.0f : 0.0f;
        d.xrayOwner = item.xray.a > 0 && d.visible && !d.transparent;
        d.instance = static_cast<uint32_t>(m_scratch.size());
        m_scratch.push_back(inst);
        m_draws.push_back(d);
        if (d.xrayOwner) {
            PreparedDraw outline = d;
            outline.xrayOwner = false;
            outline.silhouette = true;
            outline.transparent = true;
            outline.castShadows = false;
            inst.albedo[0] = item.xray.r;
            inst.albedo[1] = item.xray.g;
            inst.albedo[2] = item.xray.b;
            inst.albedo[3] = item.xray.a;
            inst.emission[0] = inst.emission[1] = inst.emission[2] = 0;
            inst.flags[0] = 1.0f;
            inst.flags[1] = 0.0f;
            outline.instance = static_cast<uint32_t>(m_scratch.size());
            m_scratch.push_back(inst);
            m_draws.push_back(outline);
        }
    }
}

// Sorts order in place and appends its instances to m_instances, which the caller clears
// beforehand. Two calls can thus share one upload, the second list's runs starting where the first
// ended.
void GlRenderer::BuildRuns(std::vector<uint32_t>& order, std::vector<Run>& runs) {
    // Opaque grouped by mesh, so each mesh is one instanced draw; transparent back to front.
    std::sort(order.begin(), order.end(), [&](uint32_t ia, uint32_t ib) {
        const PreparedDraw& a = m_draws[ia];
        const PreparedDraw& b = m_draws[ib];
        if (a.transparent != b.transparent) {
            return !a.transparent;
        }
        if (a.transparent) {
            return a.depth > b.depth;
        }
        // The address order means nothing in itself; it only brings equal meshes together.
        return a.mesh < b.mesh;
    });
    runs.clear();
    for (uint32_t idx : order) {
        const PreparedDraw& d = m_draws[idx];
        auto at = static_cast<uint32_t>(m_instances.size());
        m_instances.push_back(m_scratch[d.instance]);
        // Meshes A, A, B from an empty array give runs (A, first 0, count 2) and (B, first 2,
        // count 1). Transparent items merge only when neighbours in depth order share a mesh,
        // which keeps back to front intact.
        if (!runs.empty() && runs.back().mesh == d.mesh && runs.back().transparent == d.transparent &&
            runs.back().first + runs.back().count == at) {
            ++runs.back().count;
        } else {
            runs.push_back({d.mesh, at, 1, d.transparent});
        }
    }
}

void GlRenderer::DrawRuns(const std::vector<Run>& runs, bool depthOnly, bool transparent, bool opaque) {
    bool blending = false;
    for (const Run& r : runs) {
        if ((r.transparent && !transparent) || (!r.transparent && !opaque)) {
            continue;
        }
        if (!depthOnly && r.transparent && !blending) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            blending = true;
        }
        glBindVertexArray(r.mesh->vao);
        m_instanceBuffer.Attach(r.first);
        glDrawElementsInstanced(GL_TRIANGLES, r.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(r.count));
        ++m_stats.meshDrawCalls;
    }
    glBindVertexArray(0);
    if (blending) {
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
}

void GlRenderer::DrawMeshes(const RenderFrame& frame, const Camera& camera) {
    const SceneLighting& l = frame.lighting;
    m_lit.Use();
    m_lit.Set("u_viewProj", camera.ViewProjection());
    m_lit.Set("u_lightViewProj", m_lightViewProj);
    m_lit.Set("u_toLight", -l.sunDirection.Normalized());
    m_lit.Set("u_lightColor", l.sunColor * l.sunIntensity);
    m_lit.Set("u_skyColor", l.skyAmbient * l.ambientIntensity);
    m_lit.Set("u_groundColor", l.groundAmbient * l.ambientIntensity);
    m_lit.Set("u_shadowStrength", Clamp01(l.shadowStrength));
    m_lit.Set("u_shadowBias", l.shadowBias);
    m_lit.Set("u_shadowTexel", m_shadowMap.Size() > 0 ? 1.0f / static_cast<float>(m_shadowMap.Size()) : 0.0f);
    m_lit.Set("u_shadowMap", 1);
    m_lit.Set("u_shadowed", m_shadowsValid ? 1 : 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, m_shadowsValid ? m_shadowMap.Texture() : 0);
    glActiveTexture(GL_TEXTURE0);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The view keeps +X on the right, which mirrors a right-handed world: front faces turn clockwise.
    glFrontFace(GL_CW);
    // Opaque first; then the outlines of x-ray meshes wherever that hides them (they write no depth),
    // then those meshes themselves, covering their own outlines where they show; see-through last.
    DrawRuns(m_visibleRuns, false, false, true);
    if (!m_silhouetteRuns.empty()) {
        glDepthFunc(GL_GREATER);
        DrawRuns(m_silhouetteRuns, false);
        glDepthFunc(GL_LEQUAL);
    }
    DrawRuns(m_ownerRuns, false);
    DrawRuns(m_visibleRuns, false, true, false);
    for (const std::vector<Run>* runs : {&m_visibleRuns, &m_ownerRuns}) {
        for (const Run& r : *runs) {
            m_stats.meshesDrawn += static_cast<int>(r.count);
        }
    }
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}

// A frame, in the order the GPU sees it:
//   1. prepare: every submitted mesh becomes a draw (material, world matrix, visibility to the camera);
//   2. order: the visible draws and the light's shadow casters are grouped into instanced runs and
//      their instance data uploaded once;
//   3. shadow pass: the casters' depth into the shadow map, seen from the sun;
//   4. scene pass: the lit meshes, then world-space quads (particles, lines, world canvases) blended
//      over them with depth test but no depth write;
//   5. interface pass: the screen-space quads (canvases) over everything, then the multisampled
//      surface is resolved for Present() or ReadPixels().
void GlRenderer::Render(const RenderFrame& frame) {
    m_stats = {};
    Vec2 size = ScreenSize();
    if (!m_surface.Ensure(static_cast<int>(size.x), static_cast<int>(size.y), m_samples)) {
        return;
    }
    Camera camera = frame.camera;
    camera.screenSize = size;
    m_stats.meshesSubmitted = static_cast<int>(frame.meshes.Size());

    m_shadowsValid = false;
    if (frame.drawScene) {
        Prepare(frame, camera);
        const SceneLighting& l = frame.lighting;
        const bool shadows = l.shadows && m_shadowMap.Ensure(std::min(l.shadowMapSize, m_maxShadowMapSize));
        OrderDraws(camera, l, shadows);
        if (shadows) {
            DrawShadowPass();
        }
    }
    m_surface.BindForDrawing();
    const Color& bg = frame.lighting.clearColor;
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (frame.drawScene) {
        DrawScenePass(frame, camera);
    }
    DrawInterfacePass(frame, size);
    m_surface.Resolve();
    m_hasFrame = true;
}

void GlRenderer::OrderDraws(const Camera& camera, const SceneLighting& lighting, bool shadows) {
    m_visibleOrder.clear();
    m_casterOrder.clear();
    Frustum lightFrustum{};
    if (shadows) {
        // The light's box is fitted to what the camera sees, so the map's texels go where they show.
        m_lightViewProj = FitLight(camera, lighting, m_shadowMap.Size());
        lightFrustum = Frustum::FromMatrix(m_lightViewProj);
    }
    m_silhouetteOrder.clear();
    m_ownerOrder.clear();
    for (uint32_t i = 0; i < m_draws.size(); ++i) {
        const PreparedDraw& d = m_draws[i];
        if (d.silhouette) {
            m_silhouetteOrder.push_back(i);
        } else if (d.xrayOwner) {
            m_ownerOrder.push_back(i);
        } else if (d.visible) {
            m_visibleOrder.push_back(i);
        }
        // A caster outside the camera's view still throws a shadow into it: test it against the
        // light's frustum, not the camera's.
        if (shadows && d.castShadows) {
            const MeshInstance& inst = m_scratch[d.instance];
            Mat4 world;
            std::copy(std::begin(inst.model), std::end(inst.model), world.m);
            if (lightFrustum.IntersectsSphere(world.MultiplyPoint(d.mesh->centre),
                                              d.mesh->radius * MaxScale(world))) {
                m_casterOrder.push_back(i);
            }
        }
    }
    // Both passes draw from one instance buffer, uploaded once a frame.
    m_instances.clear();
    BuildRuns(m_visibleOrder, m_visibleRuns);
    BuildRuns(m_silhouetteOrder, m_silhouetteRuns);
    BuildRuns(m_ownerOrder, m_ownerRuns);
    BuildRuns(m_casterOrder, m_casterRuns);
    m_instanceBuffer.Upload(m_instances);
}

void GlRenderer::DrawShadowPass() {
    m_shadowMap.BindForDrawing();
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Both faces go into the map, with a slope-scaled offset against shadow acne.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    m_depth.Use();
    m_depth.Set("u_viewProj", m_lightViewProj);
    DrawRuns(m_casterRuns, true);
    glDisable(GL_POLYGON_OFFSET_FILL);
    m_stats.shadowCasters = static_cast<int>(m_casterOrder.size());
    m_shadowsValid = true;
}

void GlRenderer::DrawScenePass(const RenderFrame& frame, const Camera& camera) {
    RectF px = camera.PixelRect();
    glViewport(static_cast<GLint>(px.x), static_cast<GLint>(px.y), static_cast<GLsizei>(px.w),
               static_cast<GLsizei>(px.h));
    DrawMeshes(frame, camera);
    // World quads are see-through: tested against the meshes' depth, never writing their own.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_stats.quadDrawCalls += m_quads.Draw(frame.world, camera.ViewProjection());
    glDepthMask(GL_TRUE);
}

void GlRenderer::DrawInterfacePass(const RenderFrame& frame, Vec2 size) {
    // The interface covers the whole surface, bars included, in pixels with y up.
    glViewport(0, 0, m_surface.Width(), m_surface.Height());
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_stats.quadDrawCalls += m_quads.Draw(frame.ui, Mat4::Ortho(0, size.x, 0, size.y, -1, 1));
    glDisable(GL_BLEND);
}

// Clears the whole window to black, then stretches the last resolved frame into the game
// rectangle, so any margins stay black. Linear filtering matters when a fixed size differs from
// that rectangle.
void GlRenderer::Present() {
    int dw = m_window.DrawableWidth(), dh = m_window.DrawableHeight();
    RectF g = m_window.GameRect();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, dw, dh);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (m_hasFrame) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_surface.ResolvedFramebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, m_surface.Width(), m_surface.Height(), static_cast<GLint>(g.x),
                          static_cast<GLint>(g.y), static_cast<GLint>(g.x + g.w),
                          static_cast<GLint>(g.y + g.h), GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    m_window.SwapBuffers();
}

bool GlRenderer::ReadPixels(Bitmap& out) {
    return m_hasFrame && m_surface.Read(out);
}

} // namespace engine
