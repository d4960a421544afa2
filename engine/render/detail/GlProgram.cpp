/*
 * Compiles and links a vertex and fragment shader pair and sets its uniforms by name. Build must
 * succeed before Use, and Use must come before the Set calls, because glUniform writes to the
 * program in use. Location asks the driver once per name and then answers from the map.
 */
#include "engine/render/detail/GlProgram.h"

#include <epoxy/gl.h>

#include <string>

#include "engine/render/detail/RenderLog.h"

namespace engine {

// A GLSL ES 3.00 build would say "#version 300 es"; the sources guard their precision lines.
const char* GlProgram::VERSION_LINE = "#version 330 core\n";

namespace {

GLuint Compile(const char* name, GLenum type, const char* source) {
    GLuint s = glCreateShader(type);
    // GLSL wants the version directive first, so it is passed as a separate leading string and the
    // sources must not carry their own.
    const char* parts[2] = {GlProgram::VERSION_LINE, source};
    glShaderSource(s, 2, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        RenderLog("shader '%s' (%s) failed: %s", name, type == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

} // namespace

GlProgram::~GlProgram() {
    if (m_program != 0) {
        glDeleteProgram(m_program);
    }
}

bool GlProgram::Build(const char* name, const char* vs, const char* fs) {
    GLuint v = Compile(name, GL_VERTEX_SHADER, vs);
    GLuint f = Compile(name, GL_FRAGMENT_SHADER, fs);
    // Both stages are compiled before this test, so one run logs the errors of both. Deleting
    // shader 0 is ignored by GL.
    if (v == 0 || f == 0) {
        glDeleteShader(v);
        glDeleteShader(f);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // The shaders stay attached, so GL only flags them here and frees them along with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        char log[2048];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        RenderLog("shader '%s' failed to link: %s", name, log);
        glDeleteProgram(p);
        return false;
    }
    // Stored only after a successful link, so a failed first Build leaves IsValid false. Locations
    // belong to one program, hence the cleared map.
    m_program = p;
    m_locations.clear();
    return true;
}

void GlProgram::Use() const {
    glUseProgram(m_program);
}

int GlProgram::Location(const char* uniform) {
    auto it = m_locations.find(uniform);
    if (it != m_locations.end()) {
        return it->second;
    }
    int loc = glGetUniformLocation(m_program, uniform);
    // A name the program lacks is cached as -1, which glUniform ignores, so setting an unused
    // uniform does nothing.
    m_locations.emplace(uniform, loc);
    return loc;
}

void GlProgram::Set(const char* u, int v) {
    glUniform1i(Location(u), v);
}
void GlProgram::Set(const char* u, float v) {
    glUniform1f(Location(u), v);
}
void GlProgram::Set(const char* u, const Vec3& v) {
    glUniform3f(Location(u), v.x, v.y, v.z);
}
void GlProgram::Set(const char* u, const Color& c) {
    glUniform3f(Location(u), c.r, c.g, c.b);
}
void GlProgram::Set(const char* u, const Vec4& v) {
    glUniform4f(Location(u), v.x, v.y, v.z, v.w);
}
void GlProgram::Set(const char* u, const Mat4& m) {
    // Not transposed: m.m must be column-major.
    glUniformMatrix4fv(Location(u), 1, GL_FALSE, m.m);
}
void GlProgram::SetMat3(const char* u, const float* m9) {
    glUniformMatrix3fv(Location(u), 1, GL_FALSE, m9);
}

} // namespace engine
