/*
 * Defines key, shirt and hat icons as shader snippets that return a signed distance, and registers
 * them by name during static initialisation. In the snippets min joins shapes, and max with a
 * negated distance cuts one out.
 */
#include "game/meta/rewards/RewardIcons.h"

#include "engine/render/IconShapes.h"

namespace {
// Silhouettes in -1..1, y up, negative inside (see engine/render/IconShapes.h).
constexpr const char* KEY_SILHOUETTE = R"(
    float bow = abs(length(p - vec2(-0.48, 0.0)) - 0.3) - 0.13;
    float shaft = sdBox(p - vec2(0.28, 0.0), vec2(0.52, 0.11), 0.04);
    float bitA = sdBox(p - vec2(0.66, -0.2), vec2(0.09, 0.16), 0.03);
    float bitB = sdBox(p - vec2(0.38, -0.17), vec2(0.07, 0.12), 0.03);
    return min(min(bow, shaft), min(bitA, bitB));)";
constexpr const char* KEY_DETAIL = R"(
    return length(p - vec2(-0.48, 0.0)) - 0.09;)";
constexpr const char* SHIRT_SILHOUETTE = R"(
    float body = sdBox(p - vec2(0.0, -0.18), vec2(0.5, 0.72), 0.1);
    float sleeveL = sdBox(rot(p - vec2(-0.64, 0.34), 0.55), vec2(0.3, 0.2), 0.07);
    float sleeveR = sdBox(rot(p - vec2(0.64, 0.34), -0.55), vec2(0.3, 0.2), 0.07);
    float neck = length(p - vec2(0.0, 0.66)) - 0.22;
    return max(min(body, min(sleeveL, sleeveR)), -neck);)";
// This ring spans radius 0.22 to 0.32 around the neck cut-out's centre, so it starts exactly at
// the cut edge; move or resize both together.
constexpr const char* SHIRT_DETAIL = R"(
    return abs(length(p - vec2(0.0, 0.66)) - 0.27) - 0.05;)";
constexpr const char* HAT_SILHOUETTE = R"(
    float brim = sdBox(p - vec2(0.0, -0.42), vec2(0.95, 0.11), 0.11);
    float crown = sdBox(p - vec2(0.0, 0.02), vec2(0.52, 0.45), 0.22);
    return min(brim, crown);)";
// A band from y -0.24 to -0.08, as wide as the crown's half-width of 0.52.
constexpr const char* HAT_DETAIL = R"(
    return max(abs(p.y + 0.16) - 0.08, abs(p.x) - 0.52);)";

// Before main, so the shapes are there before any renderer starts.
const bool g_shapesRegistered = (RewardIcons::RegisterShapes(), true);
} // namespace

// Runs before main, which works because the snippets are constexpr and need no initialisation of
// their own.
void RewardIcons::RegisterShapes() {
    engine::IconShapes::Register(KEY, "Key", KEY_SILHOUETTE, KEY_DETAIL);
    engine::IconShapes::Register(SHIRT, "Shirt", SHIRT_SILHOUETTE, SHIRT_DETAIL);
    engine::IconShapes::Register(HAT, "Hat", HAT_SILHOUETTE, HAT_DETAIL);
}
