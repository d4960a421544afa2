/*
 * Draws the nodes in one forward pass that relies on parents coming before their children and on
 * each node's end being the index just past its subtree. That index lets the loop jump over a
 * subtree and tells it when to pop a mask's clip.
 */
#include "engine/ui/detail/CanvasPainter.h"

#include "engine/render/QuadBatch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/detail/CanvasLayout.h"

namespace engine::ui {

namespace {
bool Overlaps(const RectF& a, const RectF& b) {
    return a.x <= b.Right() && b.x <= a.Right() && a.y <= b.Top() && b.y <= a.Top();
}
} // namespace

void CanvasPainter::Draw(const Canvas& canvas, const std::vector<UiNode>& nodes, QuadBatch& batch,
                         const GraphicDrawContext& ctx) {
    std::vector<int> clipEnds; // node index where each pushed clip ends
    const int count = static_cast<int>(nodes.size());
    for (int i = 0; i < count; ++i) {
        while (!clipEnds.empty() && i >= clipEnds.back()) {
            batch.PopClip();
            clipEnds.pop_back();
        }
        const UiNode& n = nodes[static_cast<size_t>(i)];
        if (n.alpha <= 0) {
            // Alpha only falls down the tree: nothing below shows either.
            i = n.end - 1;
            // With i at 3 and end at 7, i becomes 6 and the loop's ++i resumes at 7.
            continue;
        }
        if (n.graphic) {
            // Overlaps counts touching edges, so a clip of zero width or height must be ruled out
            // first.
            bool visible =
                !n.clipped || (n.clip.w > 0 && n.clip.h > 0 &&
                               Overlaps(CanvasLayout::ScreenBounds(canvas, n, n.localRect), n.clip));
            if (visible) {
                batch.SetPlane(n.origin, n.right, n.up);
                n.graphic->Draw(batch, n.localRect, n.alpha, ctx);
            }
        }
        // Pushed after the mask's own graphic is drawn, so it clips only the descendants.
        if (n.mask && n.end > i + 1) {
            batch.PushClip(n.maskBox);
            clipEnds.push_back(n.end);
        }
    }
    while (!clipEnds.empty()) {
        batch.PopClip();
        clipEnds.pop_back();
    }
    batch.ResetPlane();
}

} // namespace engine::ui
