#pragma once
// A linked GLSL program with cached uniform locations.
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"

namespace engine {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Prefixes both sources with the version line. False (logged) on a compile or link error.
    bool Build(const char* name, const char* vertexSource, const char* fragmentSource);
    void Use() const;
    bool IsValid() const { return m_program != 0; }

    int Location(const char* uniform);
    void Set(const char* uniform, int v);
    void Set(const char* uniform, float v);
    void Set(const char* uniform, const Vec3& v);
    void Set(const char* uniform, const Color& c); // rgb
    void Set(const char* uniform, const Vec4& v);
    void Set(const char* uniform, const Mat4& m);
    void SetMat3(const char* uniform, const float* m9);

    static const char* VERSION_LINE;

private:
    unsigned m_program = 0;
    std::unordered_map<std::string, int> m_locations;
};

} // namespace engine
