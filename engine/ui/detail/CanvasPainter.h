#pragma once
// Draws a laid-out canvas into a quad batch in tree order, each graphic on its element's plane,
// masks as nested clips; skips invisible subtrees and graphics wholly outside their clip.
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiNode.h"

namespace engine::ui {

class Canvas;

namespace CanvasPainter {
void Draw(const Canvas& canvas, const std::vector<UiNode>& nodes, QuadBatch& batch,
          const GraphicDrawContext& ctx);
}

} // namespace engine::ui
