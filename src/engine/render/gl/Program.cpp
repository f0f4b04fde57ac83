/*
 * Builds a GL program from two shader bodies and finds its uniforms by name. The constructor
 * compiles and attaches both stages before it links them, and throws with the driver's log at the
 * first step that fails.
 */
#include "engine/render/gl/Program.h"

#include <fmt/core.h>

#include <stdexcept>

namespace {

constexpr GLsizei kLogSize = 1024;

void AttachShader(GLuint program, GLenum stage, std::string_view option, const char* body) {
    // The version has to be the first line, so the bodies bring none. The macro lets one body
    // serve several programs, each built with another option.
    const std::string source = fmt::format("#version 300 es\n#define {}\nprecision highp float;\n{}", option, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it goes with the program

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char log[kLogSize] = "";
    glGetShaderInfoLog(shader, kLogSize, nullptr, log);
    throw std::runtime_error(fmt::format("a shader does not compile: {}", log));
}

}  // namespace

Program::Program(const ProgramSource& source, std::string_view option) : _id(glCreateProgram()) {
    AttachShader(_id, GL_VERTEX_SHADER, option, source.vertex);
    AttachShader(_id, GL_FRAGMENT_SHADER, option, source.fragment);
    glLinkProgram(_id);

    GLint linked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[kLogSize] = "";
    glGetProgramInfoLog(_id, kLogSize, nullptr, log);
    throw std::runtime_error(fmt::format("the shaders do not link: {}", log));
}

Program::~Program() {
    glDeleteProgram(_id);
}

GLint Program::Locate(const char* name) {
    auto found = _locations.find(std::string_view(name));
    // A name that the program lacks is kept as -1, which glUniform ignores, so the driver is asked
    // only once for each name.
    if (found == _locations.end()) found = _locations.emplace(name, glGetUniformLocation(_id, name)).first;
    return found->second;
}
