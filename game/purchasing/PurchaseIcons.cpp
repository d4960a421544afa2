#include "game/purchasing/PurchaseIcons.h"

#include "engine/render/IconShapes.h"

namespace {
// Silhouettes in -1..1, y up, negative inside (see engine/render/IconShapes.h).
// A tank and a stack on a slab.
constexpr const char* MACHINE_SILHOUETTE = R"(
    float slab = sdBox(p - vec2(0.0, -0.78), vec2(0.9, 0.14), 0.05);
    float tank = sdBox(p - vec2(-0.32, -0.2), vec2(0.46, 0.5), 0.2);
    float stack = sdBox(p - vec2(0.5, 0.05), vec2(0.14, 0.75), 0.04);
    float cap = sdBox(p - vec2(0.5, 0.82), vec2(0.22, 0.08), 0.03);
    return min(min(slab, tank), min(stack, cap));)";
constexpr const char* MACHINE_DETAIL = R"(
    return max(abs(p.y + 0.15) - 0.05, abs(p.x + 0.32) - 0.46);)";
// A walking beam on a post, its horse head over the well.
constexpr const char* PUMP_JACK_SILHOUETTE = R"(
    float base = sdBox(p - vec2(0.0, -0.82), vec2(0.92, 0.1), 0.04);
    float post = sdTriangle(p, vec2(-0.42, -0.74), vec2(0.14, -0.74), vec2(-0.14, 0.3));
    float beam = sdBox(rot(p - vec2(-0.05, 0.36), 0.18), vec2(0.78, 0.09), 0.04);
    float head = sdBox(rot(p - vec2(0.74, 0.22), 0.18), vec2(0.12, 0.3), 0.08);
    float rod = sdSegment(p, vec2(0.82, -0.05), vec2(0.82, -0.74)) - 0.04;
    return min(min(base, post), min(min(beam, head), rod));)";
// Three blades round a hub.
constexpr const char* TURBINE_SILHOUETTE = R"(
    float d = length(p) - 0.2;
    for (int i = 0; i < 3; ++i) {
        vec2 q = rot(p, float(i) * 2.0944);
        d = min(d, sdBox(q - vec2(0.0, 0.5), vec2(0.15, 0.42), 0.14));
    }
    return d;)";
constexpr const char* TURBINE_DETAIL = R"(
    return length(p) - 0.09;)";
// A hard hat over shoulders.
constexpr const char* WORKER_SILHOUETTE = R"(
    float head = length(p - vec2(0.0, 0.22)) - 0.32;
    float hat = max(length(p - vec2(0.0, 0.34)) - 0.42, -(p.y - 0.3));
    float brim = sdBox(p - vec2(0.0, 0.3), vec2(0.5, 0.06), 0.03);
    float body = sdBox(p - vec2(0.0, -0.62), vec2(0.62, 0.34), 0.3);
    return min(min(head, hat), min(brim, body));)";
constexpr const char* WORKER_DETAIL = R"(
    return max(length(p - vec2(0.0, 0.34)) - 0.42, -(p.y - 0.3));)";
// Three layers stacked: more room on a pile.
constexpr const char* STACK_SILHOUETTE = R"(
    float d = 1e9;
    for (int i = 0; i < 3; ++i) {
        d = min(d, sdBox(p - vec2(0.0, -0.62 + float(i) * 0.6), vec2(0.78 - float(i) * 0.12, 0.22), 0.08));
    }
    return d;)";

// Before main, so the shapes are there before any renderer starts.
const bool g_shapesRegistered = (PurchaseIcons::RegisterShapes(), true);
} // namespace

void PurchaseIcons::RegisterShapes() {
    engine::IconShapes::Register(MACHINE, "Machine", MACHINE_SILHOUETTE, MACHINE_DETAIL);
    engine::IconShapes::Register(PUMP_JACK, "PumpJack", PUMP_JACK_SILHOUETTE);
    engine::IconShapes::Register(TURBINE, "Turbine", TURBINE_SILHOUETTE, TURBINE_DETAIL);
    engine::IconShapes::Register(WORKER, "Worker", WORKER_SILHOUETTE, WORKER_DETAIL);
    engine::IconShapes::Register(STACK, "Stack", STACK_SILHOUETTE);
}
