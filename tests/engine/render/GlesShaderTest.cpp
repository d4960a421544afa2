/*
 * Compiles the engine's GLSL sources as GLSL ES 3.00 in a hidden window and reports the driver's
 * log for a source that fails. The test first gets an ES 3 context and skips itself if SDL video
 * or the context is not to be had. It then registers a custom icon shape and only afterwards asks
 * for the quad fragment source, so the spliced-in shape is compiled too.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <string>

#include "engine/render/IconShapes.h"
#include "engine/render/detail/GlShaders.h"
#include "support/GlDriver.h"

using namespace engine;

namespace {

// An empty result means success, so the caller compares with an empty string and the driver's log
// lands in the failure message. A GL context must be current.
std::string CompileEs(GLenum type, const char* source) {
    GLuint s = glCreateShader(type);
    // GLSL accepts the version line only ahead of the code, so it goes in as a separate first
    // string and the sources must not bring one of their own.
    const char* parts[2] = {"#version 300 es\n", source};
    glShaderSource(s, 2, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    std::string log;
    if (ok == 0) {
        char buf[2048];
        glGetShaderInfoLog(s, sizeof buf, nullptr, buf);
        log = buf;
        // A driver may refuse a shader and say nothing. Without this text such a failure would
        // look like success.
        if (log.empty()) {
            log = "failed";
        }
    }
    glDeleteShader(s);
    return log;
}

} // namespace

// The shaders are meant to port to phones unchanged but for the version line: compile them as
// GLSL ES 3.00 where an ES 3 context can be had.
TEST(GlesShaders, CompileAsGlslEs300) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        GTEST_SKIP() << "no video";
    }
    // SDL applies these attributes to contexts created later, so they have to come before the
    // window and the context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* w = SDL_CreateWindow("es", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext ctx = w != nullptr ? SDL_GL_CreateContext(w) : nullptr;
    if (ctx == nullptr) {
        if (w != nullptr) {
            SDL_DestroyWindow(w);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << "no OpenGL ES 3 context";
    }
    testsupport::KeepGlDriverLoaded();
    // A program's own icon shape is compiled into the quad shader with the built-in ones.
    IconShapes::Register(IconShape::Custom5, "TestPill", "return sdBox(p, vec2(0.8, 0.4), 0.4);",
                         "return abs(p.x) - 0.05;");
    // Kept in a local because the table below holds only the c_str() pointer into it.
    const std::string quadFragment = GlShaders::QuadFragment();
    struct Case {
        const char* name;
        GLenum type;
        const char* source;
    } cases[] = {{"lit vertex", GL_VERTEX_SHADER, GlShaders::LIT_VERTEX},
                 {"lit fragment", GL_FRAGMENT_SHADER, GlShaders::LIT_FRAGMENT},
                 {"depth vertex", GL_VERTEX_SHADER, GlShaders::DEPTH_VERTEX},
                 {"depth fragment", GL_FRAGMENT_SHADER, GlShaders::DEPTH_FRAGMENT},
                 {"quad vertex", GL_VERTEX_SHADER, GlShaders::QUAD_VERTEX},
                 {"quad fragment", GL_FRAGMENT_SHADER, quadFragment.c_str()}};
    for (const Case& c : cases) {
        EXPECT_EQ(CompileEs(c.type, c.source), "") << c.name;
    }
    SDL_GL_DeleteContext(ctx);
    SDL_DestroyWindow(w);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
