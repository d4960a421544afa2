/*
 * Maps the authored fields of a line style onto a LineStyle, with the alignment enum travelling as
 * text.
 */
#include "engine/render/detail/LineStyleFields.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace engine {

void LineStyleFields::Read(FieldSet& f, LineStyle& style, const std::string& owner) {
    f.Field("m_startWidth", style.startWidth);
    f.Field("m_endWidth", style.endWidth);
    f.Field("m_startColor", style.startColor);
    f.Field("m_endColor", style.endColor);
    // Seeded from the current alignment, so if the field call leaves the string alone, the style
    // keeps its value. Matching is exact: "flat" in lower case counts as unknown.
    std::string alignment = style.alignment == LineAlignment::Flat ? "Flat" : "View";
    f.Field("m_alignment", alignment);
    if (alignment == "Flat") {
        style.alignment = LineAlignment::Flat;
    } else if (alignment == "View") {
        style.alignment = LineAlignment::View;
    } else {
        Log(owner + ": unknown line alignment \"" + alignment + "\" (View or Flat)");
    }
    f.Field("m_flatNormal", style.flatNormal);
    f.Field("m_loop", style.loop);
}

} // namespace engine
