#pragma once
// Shader sources. Written to the common subset of GLSL 3.30 core and GLSL ES 3.00: a port only
// swaps the version line given to GlProgram.

#include <string>

namespace engine::GlShaders {

extern const char* const LIT_VERTEX;
extern const char* const LIT_FRAGMENT;
extern const char* const DEPTH_VERTEX;
extern const char* const DEPTH_FRAGMENT;
extern const char* const QUAD_VERTEX;
// The quad fragment shader with the registered custom icon shapes spliced in (IconShapes.h).
std::string QuadFragment();

} // namespace engine::GlShaders
