/*
 * Holds the GLSL for lit meshes, depth-only meshes and quads. The sources have no version line
 * because GlProgram::Build puts one in front. Attribute locations are fixed here and must agree
 * with the C++ side: 0 and 1 with GlMeshStore, 2 to 11 with GlInstanceBuffer for meshes, and 0 to
 * 6 with GlQuadPass::Init for quads. Uniforms are found by name, so a rename has to be made in the
 * calling code too. All but the quad fragment shader are used as they stand; that one is a
 * template completed by QuadFragment.
 */
#include "engine/render/detail/GlShaders.h"

#include "engine/render/IconShapes.h"

namespace engine::GlShaders {

// Places one mesh vertex for its instance. The four vec4 attributes are the columns of the model
// matrix, so MeshInstance::model has to be column-major. Normals have their own matrix, as the
// model matrix would tilt them under uneven scale. The shadow position is passed on before its
// perspective divide, which the fragment shader does. Colours and flags are flat because they are
// the same across an instance; the normal is interpolated, loses unit length on the way and is
// normalised again per pixel.
const char* const LIT_VERTEX = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
// Per instance: model matrix, normal matrix, colours, flags (unlit, receives shadows).
layout(location = 2) in vec4 i_model0;
layout(location = 3) in vec4 i_model1;
layout(location = 4) in vec4 i_model2;
layout(location = 5) in vec4 i_model3;
layout(location = 6) in vec3 i_normal0;
layout(location = 7) in vec3 i_normal1;
layout(location = 8) in vec3 i_normal2;
layout(location = 9) in vec4 i_albedo;
layout(location = 10) in vec3 i_emission;
layout(location = 11) in vec2 i_flags;
uniform mat4 u_viewProj;
uniform mat4 u_lightViewProj;
out vec3 v_normal;
out vec4 v_shadowPos;
flat out vec4 v_albedo;
flat out vec3 v_emission;
flat out vec2 v_flags;
void main() {
    mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
    vec4 world = model * vec4(a_position, 1.0);
    v_normal = mat3(i_normal0, i_normal1, i_normal2) * a_normal;
    v_shadowPos = u_lightViewProj * world;
    v_albedo = i_albedo;
    v_emission = i_emission;
    v_flags = i_flags;
    gl_Position = u_viewProj * world;
}
)";

// Unlit instances return early with albedo plus emission. Otherwise back faces flip their normal,
// so both sides light properly. Ambient blends by n.y: sky at 1, ground at -1, an even mix at 0.
// Shadows dim only the direct light, and the map is read only where the surface faces the light;
// points outside the map count as lit. The bias grows with the angle to stop surfaces shadowing
// themselves: once the base facing the light, 2.5 times at a dot of 0.5, four times edge-on. With
// strength 0.6, a visibility of 0.25 becomes 0.55.
const char* const LIT_FRAGMENT = R"(
#ifdef GL_ES
precision highp float;
precision highp sampler2DShadow;
#endif
in vec3 v_normal;
in vec4 v_shadowPos;
flat in vec4 v_albedo;
flat in vec3 v_emission;
flat in vec2 v_flags;
uniform int u_shadowed;
uniform vec3 u_toLight;
uniform vec3 u_lightColor;
uniform vec3 u_skyColor;
uniform vec3 u_groundColor;
uniform float u_shadowStrength;
uniform float u_shadowBias;
uniform float u_shadowTexel;
uniform sampler2DShadow u_shadowMap;
layout(location = 0) out vec4 o_color;

float Visibility(vec3 n) {
    vec3 p = v_shadowPos.xyz / v_shadowPos.w * 0.5 + 0.5;
    if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) {
        return 1.0;
    }
    float slope = 1.0 - clamp(dot(n, u_toLight), 0.0, 1.0);
    float ref = p.z - u_shadowBias * (1.0 + 3.0 * slope);
    // Four taps of the hardware 2x2 filter, a texel apart: a soft 3x3-texel edge at a quarter
    // of the cost of a full kernel (this is the main cost of the frame on software GL).
    vec2 t = vec2(u_shadowTexel);
    float sum = texture(u_shadowMap, vec3(p.xy + vec2(-0.75, -0.75) * t, ref));
    sum += texture(u_shadowMap, vec3(p.xy + vec2(0.75, -0.75) * t, ref));
    sum += texture(u_shadowMap, vec3(p.xy + vec2(-0.75, 0.75) * t, ref));
    sum += texture(u_shadowMap, vec3(p.xy + vec2(0.75, 0.75) * t, ref));
    return sum * 0.25;
}

void main() {
    if (v_flags.x > 0.5) {
        o_color = vec4(v_albedo.rgb + v_emission, v_albedo.a);
        return;
    }
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) {
        n = -n;
    }
    float ndl = max(dot(n, u_toLight), 0.0);
    float vis = 1.0;
    if (u_shadowed != 0 && v_flags.y > 0.5 && ndl > 0.0) {
        vis = mix(1.0, Visibility(n), u_shadowStrength);
    }
    vec3 ambient = mix(u_groundColor, u_skyColor, n.y * 0.5 + 0.5);
    vec3 lit = v_albedo.rgb * (ambient + u_lightColor * (ndl * vis)) + v_emission;
    o_color = vec4(lit, v_albedo.a);
}
)";

// Position only, for passes that need just depth. It reads the same locations as LIT_VERTEX, so
// the same vertex arrays and instance buffer serve both. When it fills a shadow map, u_viewProj
// must be the matrix LIT_VERTEX gets as u_lightViewProj, or the lookups land in the wrong place.
const char* const DEPTH_VERTEX = R"(
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec4 i_model0;
layout(location = 3) in vec4 i_model1;
layout(location = 4) in vec4 i_model2;
layout(location = 5) in vec4 i_model3;
uniform mat4 u_viewProj;
void main() {
    gl_Position = u_viewProj * mat4(i_model0, i_model1, i_model2, i_model3) * vec4(a_position, 1.0);
}
)";

// The colour is a constant; depth comes from the rasteriser, so no inputs are needed from the
// vertex stage.
const char* const DEPTH_FRAGMENT = R"(
#ifdef GL_ES
precision mediump float;
#endif
layout(location = 0) out vec4 o_color;
void main() {
    o_color = vec4(1.0);
}
)";

// Passes the quad's data through and only transforms the position. v_modes is flat because it
// carries ids that must not be blended. GL takes a flat value from the last vertex of each
// triangle by default, here corners 2 and 3, so the corners of a quad should agree on it. Colours
// are interpolated, so different corner colours give a gradient.
const char* const QUAD_VERTEX = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_outlineColor;
layout(location = 4) in vec4 a_shape;
layout(location = 5) in vec4 a_modes;
layout(location = 6) in vec2 a_fill;
uniform mat4 u_viewProj;
out vec2 v_uv;
out vec2 v_atlas;
out vec4 v_color;
out vec4 v_outlineColor;
out vec4 v_shape;
flat out vec4 v_modes;
out vec2 v_fill;
void main() {
    v_uv = a_uv.xy;
    v_atlas = a_uv.zw;
    v_color = a_color;
    v_outlineColor = a_outlineColor;
    v_shape = a_shape;
    v_modes = a_modes;
    v_fill = a_fill;
    gl_Position = u_viewProj * vec4(a_position, 1.0);
}
)";

namespace {
// Holds the custom icon markers that QuadFragment() fills.
const char* const QUAD_FRAGMENT_TEMPLATE = R"(
#ifdef GL_ES
precision highp float;
#endif
in vec2 v_uv;
in vec2 v_atlas;
in vec4 v_color;
in vec4 v_outlineColor;
in vec4 v_shape;
flat in vec4 v_modes;
in vec2 v_fill;
uniform sampler2D u_atlas;
layout(location = 0) out vec4 o_color;

const float PI = 3.14159265;

float dot2(vec2 v) { return dot(v, v); }
float sdBox(vec2 p, vec2 b, float r) {
    vec2 q = abs(p) - b + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
float sdSegment(vec2 p, vec2 a, vec2 b) {
    vec2 pa = p - a, ba = b - a;
    float h = clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);
    return length(pa - ba * h);
}
float sdTriangle(vec2 p, vec2 p0, vec2 p1, vec2 p2) {
    vec2 e0 = p1 - p0, e1 = p2 - p1, e2 = p0 - p2;
    vec2 v0 = p - p0, v1 = p - p1, v2 = p - p2;
    vec2 pq0 = v0 - e0 * clamp(dot(v0, e0) / dot(e0, e0), 0.0, 1.0);
    vec2 pq1 = v1 - e1 * clamp(dot(v1, e1) / dot(e1, e1), 0.0, 1.0);
    vec2 pq2 = v2 - e2 * clamp(dot(v2, e2) / dot(e2, e2), 0.0, 1.0);
    float s = sign(e0.x * e2.y - e0.y * e2.x);
    vec2 d = min(min(vec2(dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                     vec2(dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
                     vec2(dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
    return -sqrt(d.x) * sign(d.y);
}
float sdStar(vec2 p, float r, float rf) {
    const vec2 k1 = vec2(0.809016994, -0.587785252);
    const vec2 k2 = vec2(-k1.x, k1.y);
    p.x = abs(p.x);
    p -= 2.0 * max(dot(k1, p), 0.0) * k1;
    p -= 2.0 * max(dot(k2, p), 0.0) * k2;
    p.x = abs(p.x);
    p.y -= r;
    vec2 ba = rf * vec2(-k1.y, k1.x) - vec2(0.0, 1.0);
    float h = clamp(dot(p, ba) / dot(ba, ba), 0.0, r);
    return length(p - ba * h) * sign(p.y * ba.x - p.x * ba.y);
}
float sdHeart(vec2 p) {
    p.x = abs(p.x);
    if (p.y + p.x > 1.0) {
        return sqrt(dot2(p - vec2(0.25, 0.75))) - 0.35355339;
    }
    return sqrt(min(dot2(p - vec2(0.0, 1.0)), dot2(p - 0.5 * max(p.x + p.y, 0.0)))) * sign(p.x - p.y);
}
vec2 rot(vec2 p, float a) {
    float c = cos(a), s = sin(a);
    return vec2(c * p.x - s * p.y, s * p.x + c * p.y);
}

// @CUSTOM_FUNCTIONS

// Silhouette of each icon in -1..1 (y up); negative inside.
float IconShape(int id, vec2 p) {
    if (id == 0) { return length(p) - 0.92; }
    if (id == 1) { return abs(length(p) - 0.72) - 0.2; }
    if (id == 2) { return sdStar(p + vec2(0.0, 0.06), 0.92, 0.48) - 0.04; }
    if (id == 3) { return sdHeart((p + vec2(0.0, 0.8)) * vec2(0.58, 0.6)) / 0.6; }
    if (id == 4) { return min(sdSegment(p, vec2(-0.68, 0.02), vec2(-0.22, -0.46)),
                              sdSegment(p, vec2(-0.22, -0.46), vec2(0.7, 0.5))) - 0.17; }
    if (id == 5) { return min(sdSegment(p, vec2(-0.6, -0.6), vec2(0.6, 0.6)),
                              sdSegment(p, vec2(-0.6, 0.6), vec2(0.6, -0.6))) - 0.18; }
    if (id == 6) { return min(sdBox(p - vec2(-0.32, 0.0), vec2(0.48, 0.2), 0.06),
                              sdTriangle(p, vec2(0.05, 0.68), vec2(0.05, -0.68), vec2(0.9, 0.0)) - 0.04); }
    if (id == 7) {
        float body = sdBox(p - vec2(0.0, -0.32), vec2(0.7, 0.56), 0.14);
        float shackle = abs(sdBox(p - vec2(0.0, 0.36), vec2(0.42, 0.5), 0.42)) - 0.12;
        shackle = max(shackle, -(p.y - 0.0));
        return min(body, shackle);
    }
    if (id == 8) { return min(sdBox(p, vec2(0.8, 0.22), 0.06), sdBox(p, vec2(0.22, 0.8), 0.06)); }
    // @CUSTOM_SILHOUETTES
    if (id == 12) { return sdTriangle(p, vec2(-0.9, -0.72), vec2(0.9, -0.72), vec2(0.0, 0.86)) - 0.05; }
    if (id == 13) { return (abs(p.x) * 0.95 + abs(p.y) * 0.75 - 0.72); }
    if (id == 14) { return length(p) - 0.92; }
    return length(p) - 1.0;
}

// Darker details painted inside some silhouettes (bands, emboss): 1 where the detail is.
float IconDetail(int id, vec2 p, float aa) {
    float d = 1e5;
    if (id == 7) { d = min(length(p - vec2(0.0, -0.24)) - 0.13, sdBox(p - vec2(0.0, -0.44), vec2(0.05, 0.17), 0.03)); }
    // @CUSTOM_DETAILS
    if (id == 14) { d = abs(length(p) - 0.66) - 0.07; }
    return 1.0 - smoothstep(-aa, aa, d);
}

float FillMask(vec2 uv) {
    int mode = int(v_modes.z + 0.5);
    if (mode == 0) {
        return 1.0;
    }
    float amount = v_fill.x;
    int origin = int(v_modes.w + 0.5);
    bool anticlockwise = origin >= 128;
    origin = origin - (anticlockwise ? 128 : 0);
    if (mode == 1) {
        float t = origin == 1 ? 1.0 - uv.x : uv.x;
        return 1.0 - step(amount, t);
    }
    if (mode == 2) {
        float t = origin == 2 ? 1.0 - uv.y : uv.y;
        return 1.0 - step(amount, t);
    }
    // Radial: the sweep starts at the origin side and turns clockwise on screen unless told.
    vec2 d = uv - 0.5;
    float start = origin == 0 ? -0.5 * PI : (origin == 1 ? 0.0 : (origin == 2 ? 0.5 * PI : PI));
    float a = atan(d.y, d.x) - start;
    if (!anticlockwise) {
        a = -a;
    }
    a = mod(a, 2.0 * PI) / (2.0 * PI);
    return amount >= 1.0 ? 1.0 : 1.0 - step(amount, a);
}

void main() {
    int mode = int(v_modes.x + 0.5);
    vec4 color = v_color;
    float alpha = 1.0;
    vec2 size = max(v_shape.xy, vec2(1e-4));
    float softness = v_fill.y;
    if (mode == 0) {
        vec2 p = (v_uv - 0.5) * size;
        float d = sdBox(p, size * 0.5, v_shape.z);
        float aa = max(fwidth(d), 1e-4) * 0.5;
        alpha = 1.0 - smoothstep(-aa - softness, aa, d);
        float ow = v_shape.w;
        if (ow > 0.0) {
            float t = smoothstep(-ow - aa * 0.5, -ow + aa * 0.5, d);
            color = mix(v_color, v_outlineColor, t);
        }
    } else if (mode == 1) {
        float sd = texture(u_atlas, v_atlas).r;
        float w = max(fwidth(sd) * 0.7, 1e-3);
        float fillA = smoothstep(0.5 - w, 0.5 + w, sd);
        float ow = v_shape.w;
        if (ow > 0.0) {
            float outA = smoothstep(0.5 - ow - w, 0.5 - ow + w, sd);
            color = mix(v_outlineColor, v_color, fillA);
            alpha = outA;
            color.a = mix(v_outlineColor.a, v_color.a, fillA);
        } else {
            alpha = fillA;
        }
    } else if (mode == 2) {
        vec2 p = v_uv * 2.0 - 1.0;
        p *= size / min(size.x, size.y);
        int id = int(v_modes.y + 0.5);
        if (id == 15) {
            float r = length(p);
            alpha = pow(clamp(1.0 - r, 0.0, 1.0), 1.5);
        } else {
            float d = IconShape(id, p);
            float aa = max(fwidth(d), 1e-4) * 0.75;
            alpha = 1.0 - smoothstep(-aa, aa, d);
            color.rgb *= 1.0 - 0.28 * IconDetail(id, p, aa);
        }
    } else {
        float dist = abs(v_uv.y - 0.5) * 2.0;
        float aa = max(fwidth(dist), 1e-4);
        alpha = 1.0 - smoothstep(1.0 - aa * 1.5, 1.0, dist);
    }
    alpha *= FillMask(v_uv);
    if (alpha <= 0.002) {
        discard;
    }
    o_color = vec4(color.rgb, color.a * alpha);
}
)";
} // namespace

std::string QuadFragment() {
    // The fill mask applies to whichever kind was drawn. v_modes.z selects none, horizontal,
    // vertical or radial, and v_modes.w holds the origin, plus 128 for anticlockwise, so 129 is
    // origin 1 turned anticlockwise. A horizontal fill of 0.25 from origin 0 keeps uv.x below
    // 0.25. A full radial fill skips the angle test, so rounding at the seam cannot drop pixels.
    // The markers are GLSL comments and must keep their places among the branches. The result is a
    // temporary string: a c_str() taken from it directly lasts only for that full expression,
    // which is enough for Build.
    return IconShapes::Splice(QUAD_FRAGMENT_TEMPLATE);
}

} // namespace engine::GlShaders
