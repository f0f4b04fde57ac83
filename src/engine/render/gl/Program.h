#pragma once

#include <GLES3/gl3.h>

#include <glm/ext/matrix_float3x3.hpp>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

struct ProgramSource {
    const char* vertex;
    const char* fragment;
};

// A linked pair of shaders. Like every object of the graphics device, it needs the device's context for all its life.
class Program {
public:
    // `option` is a macro to define in both shaders. Throws when they do not build.
    explicit Program(const ProgramSource& source, std::string_view option = "PLAIN");
    Program(const Program&) = delete;
    ~Program();

    void Use() const { glUseProgram(_id); }

    // For the program in use. A uniform that it does not have is passed over.
    void Set(const char* name, float value) { glUniform1f(Locate(name), value); }
    void Set(const char* name, Vec2 value) { glUniform2fv(Locate(name), 1, &value.x); }
    void Set(const char* name, Vec3 value) { glUniform3fv(Locate(name), 1, &value.x); }
    void Set(const char* name, Vec4 value) { glUniform4fv(Locate(name), 1, &value.x); }
    void Set(const char* name, Color value) { Set(name, value.ToVec4()); }
    void Set(const char* name, const glm::mat3& value) { glUniformMatrix3fv(Locate(name), 1, GL_FALSE, &value[0].x); }
    void Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0].x); }

private:
    GLint Locate(const char* name);

    GLuint _id;
    std::map<std::string, GLint, std::less<>> _locations;
};
