#pragma once
// Walks a canvas's tree top down: sizes and places every active element (layout groups and scroll
// views first arrange their children), composes each element's map to canvas space and onto the
// batch, and carries alpha, raycast blocking, interactability and mask clipping down the tree.
#include <vector>

#include "engine/render/RenderTypes.h"
#include "engine/ui/UiNode.h"

namespace engine::ui {

class Canvas;

namespace CanvasLayout {
void Build(Canvas& canvas, const RectF& rootRect, std::vector<UiNode>& nodes);
// Lays out again only the subtrees under the canvas that were marked themselves, in place, when that
// cannot move anything around them (no layout group or scroll view above them, the same elements
// shown); clears the canvas's marks. False, with the marks left as they were, when the whole canvas
// must be laid out instead.
bool Update(Canvas& canvas, std::vector<UiNode>& nodes);
// Puts laid-out nodes on the canvas's current plane (a world canvas that moved or turned, nothing
// under it changed; no masks).
void Replane(const Canvas& canvas, std::vector<UiNode>& nodes);
// Axis-aligned screen box of an element rectangle (pixels).
RectF ScreenBounds(const Canvas& canvas, const UiNode& node, const RectF& rect);
} // namespace CanvasLayout

} // namespace engine::ui
