#pragma once
// The authored fields of a line style, shared by the line and path components:
// m_startWidth, m_endWidth, m_startColor, m_endColor, m_alignment ("View" or "Flat"), m_flatNormal, m_loop.
#include <string>

#include "engine/render/LineRenderer.h"

namespace engine {

class FieldSet;

struct LineStyleFields {
    // Reads into style; an unknown alignment name is logged under owner and leaves it as it was.
    static void Read(FieldSet& f, LineStyle& style, const std::string& owner);
};

} // namespace engine
