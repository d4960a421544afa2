#pragma once
// Everything one frame draws. The owner keeps one, calls Clear() each frame and lets the
// components fill it; a renderer then draws it in one go.
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/SceneLighting.h"

namespace engine {

struct RenderFrame {
    Camera camera;
    SceneLighting lighting;
    bool drawScene = true; // false: only the UI over the clear colour
    // False for a frame nothing will look at (headless runs): contributors keep their own state up to
    // date (the interface its layout) but add no draws.
    bool buildDrawLists = true;
    DrawList meshes;
    QuadBatch world; // particles, lines, labels: depth tested, drawn after the meshes
    QuadBatch ui;    // screen pixels, origin bottom-left, drawn last in order

    // Empties the lists; camera and lighting stay as they were.
    void Clear() {
        meshes.Clear();
        world.Clear();
        ui.Clear();
    }
};

} // namespace engine
