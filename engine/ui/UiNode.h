#pragma once
// One interface element as the canvas walk found it this pass: its parts, its rectangle, where it
// lands on the batch and what its ancestors impose (alpha, raycast blocking, clipping). Rebuilt
// on every pass; the pointers are valid until the next one.
#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Affine2.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class RectTransform;
class Graphic;
class CanvasGroup;
class LayoutGroup;
class LayoutElement;
class ScrollRect;

struct UiNode {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr; // may be absent: the object then spans its parent's rectangle
    Graphic* graphic = nullptr;    // enabled parts only
    CanvasGroup* group = nullptr;
    bool mask = false; // a RectMask clips the descendants
    LayoutGroup* layout = nullptr;
    ScrollRect* scroll = nullptr;

    int parent = -1;
    int end = 0; // one past this node's last descendant

    RectF localRect;  // in the element's own space, relative to its pivot
    Affine2 toCanvas; // element space to canvas space
    // The element's plane on the batch: element point (x, y) lands at origin + right * x + up * y
    // (screen pixels with z = 0 for screen canvases, world units for world canvases).
    Vec3 origin, right, up;

    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool clipped = false;
    RectF clip;    // screen pixels: the intersection of the masks above this element
    RectF maskBox; // screen pixels: the box this element clips its descendants to (mask set)
};

} // namespace engine::ui
