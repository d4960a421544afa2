#pragma once
// Names of the icon shapes and the silhouettes of the custom slots.
//
// The built-in shapes (circle, star, arrow, coin...) are drawn by the quad shader as they are. A
// program draws its own icons in the custom slots: at start-up, before the first renderer is created,
// it registers each slot with a name and the GLSL that draws it. The renderer splices every
// registration into its quad shader when it starts, so a slot registered later only reaches renderers
// started afterwards. Authored files name shapes by these names (particles) or by slot number (images).
#include "engine/render/RenderTypes.h"

#include <string>
#include <string_view>

namespace engine {

class IconShapes {
public:
    // `silhouette` is the body of `float f(vec2 p)`: the signed distance of the shape at p in -1..1
    // (y up), negative inside; it may call the shader's sdBox, sdSegment, sdTriangle, sdStar and rot.
    // `detail`, if given, is the body of another such function whose inside is painted darker (bands,
    // emboss). False (and nothing changes) for a slot that is not custom, a slot another name holds,
    // or a name already taken by another slot; registering a slot again under its name replaces it.
    static bool Register(IconShape slot, std::string_view name, std::string silhouette,
                         std::string detail = {});

    // The shape with this name, built-in or registered; `fallback` for an unknown name.
    static IconShape Find(std::string_view name, IconShape fallback);
    // The name of a shape; "" for an unregistered custom slot.
    static std::string_view NameOf(IconShape shape);
    static bool IsCustom(IconShape shape);

    // Splices every registered slot into a shader template at its "// @CUSTOM_FUNCTIONS",
    // "// @CUSTOM_SILHOUETTES" and "// @CUSTOM_DETAILS" lines.
    static std::string Splice(std::string_view shaderTemplate);
};

} // namespace engine
